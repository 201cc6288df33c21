#pragma once

#include "platform/ControlList.h"
#include "platform/RichTextView.h"

#include <QPushButton>
#include <QWidget>

// The document comes first, so it is first in the tab order and has the focus.
// clang-format off
#define FORM11_CONTROLS(X)                                                                          \
    X(platform::RichTextView, RichTextBox1, {.kind = Kind::RichText, .place = {0, 120, 6495, 6735}, \
        .picture = ":/assets/Element.rtf", .wideLines = true})                                      \
    X(QPushButton, Command1, {.kind = Kind::Button, .place = {2760, 6960, 1455, 255}, .caption = "OK"})
// clang-format on

// Form11: the table of element data. "OK" only hides it.
class ElementDataWindow : public QWidget {
    Q_OBJECT
public:
    explicit ElementDataWindow(QWidget *parent = nullptr);

    void closeElementTable();

    struct Ui {
        DRILL_UI_MEMBERS(FORM11_CONTROLS)
    } ui;
};
