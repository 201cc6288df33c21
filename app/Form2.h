#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

// The about box "VIZITKA": the program's title card, the same every time it is shown.
class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(QWidget *parent = nullptr);

    struct Ui {
        QLabel *Image1 = nullptr;
        QLabel *Label1 = nullptr;
        QLabel *Label2 = nullptr;
        QLabel *Label3 = nullptr;
        QPushButton *bVok = nullptr;
    } ui;
};
