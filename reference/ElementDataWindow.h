#pragma once

#include "platform/RichTextView.h"

#include <QPushButton>
#include <QWidget>

// Form11: the table of element data. "OK" only hides it.
class ElementDataWindow : public QWidget {
    Q_OBJECT
public:
    explicit ElementDataWindow(QWidget *parent = nullptr);

    void closeElementTable();

private:
    struct {
        platform::RichTextView *RichTextBox1 = nullptr;
        QPushButton *Command1 = nullptr;
    } ui;
};
