#pragma once

#include "platform/ControlList.h"

#include <QLabel>
#include <QWidget>

// Each page's picture: `page` is the page's row in HelpPageWindow.cpp.
// clang-format off
#define HELP_PAGE_CONTROLS(X)                                                                       \
    X(QLabel, Image1, {.kind = Kind::Picture, .place = page.image, .picture = page.bitmap})
// clang-format on

enum class HelpPage { Interface, Results, Tasks, Database };

// Form7 to Form10: one annotated picture each, closed only by the close box.
class HelpPageWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpPageWindow(HelpPage page, QWidget *parent = nullptr);

    struct Ui {
        DRILL_UI_MEMBERS(HELP_PAGE_CONTROLS)
    } ui;
};
