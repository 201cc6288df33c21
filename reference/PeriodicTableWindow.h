/*
 * Declares a window with one picture and one button, whose controls are listed once in a macro.
 * That list is expanded twice, as table rows in the .cpp and as the members of ui, so a new entry
 * gives both the row and its pointer.
 */
#pragma once

#include "platform/ControlList.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

// clang-format off
#define FORM3_CONTROLS(X)                                                                           \
    X(QLabel, Picture1, {.kind = Kind::Picture, .place = {0, 0, 8535, 5175}, .back = grey,          \
        .picture = ":/assets/periodic-table.bmp"})                                                  \
    X(QPushButton, bPSEok, {.kind = Kind::Button, .place = {480, 5280, 7695, 255}, .caption = "Zapri"})
// clang-format on

// Form3: the picture of the periodic table. "Zapri" only hides it.
class PeriodicTableWindow : public QWidget {
    Q_OBJECT
public:
    explicit PeriodicTableWindow(QWidget *parent = nullptr);

    // Hides without destroying, so the pointers in ui stay valid and show() brings the same window
    // back.
    void closePeriodicTable();

    struct Ui {
        DRILL_UI_MEMBERS(FORM3_CONTROLS)
    } ui;
};
