/*
 * Lists the title card's controls once, for the typed pointers here and for the table in
 * app/Form2.cpp. The class gives its button no action: Form1 connects bVok each time it has a
 * newly loaded card.
 */
#pragma once

#include "platform/ControlList.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

// clang-format off
#define FORM2_CONTROLS(X)                                                                           \
    X(QLabel, Image1, {.kind = Kind::Picture, .place = {0, -840, 7200, 9600},                       \
        .picture = ":/assets/about-dna.bmp"})                                                       \
    X(QLabel, Label1, {.kind = Kind::Label, .place = {7320, 720, 2055, 495}, .caption = "TROVELNA", \
        .fore = blue, .font = {"MS Sans Serif", 13.5, 400}})                                        \
    X(QLabel, Label2, {.kind = Kind::Label, .place = {7320, 1080, 1935, 495},                       \
        .caption = "BRAZNIKA  v1.00", .fore = green, .font = {"MS Sans Serif", 13.5, 400}})         \
    X(QLabel, Label3, {.kind = Kind::Label, .place = {7320, 5400, 2055, 495},                       \
        .caption = "14. junij 1999", .fore = black, .font = {"MS Sans Serif", 12, 700}})            \
    X(QPushButton, bVok, {.kind = Kind::Button, .place = {7560, 7200, 1575, 495}, .caption = "OK"})
// clang-format on

// The about box "VIZITKA": the program's title card, the same every time it is shown.
class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(QWidget *parent = nullptr);

    // Filled by the constructor, so callers can use it at once. Image1 starts at -840 and is 9600
    // tall, so it ends at 8760, beyond the window's 8025, and is cut off at top and bottom.
    struct Ui {
        DRILL_UI_MEMBERS(FORM2_CONTROLS)
    } ui;
};
