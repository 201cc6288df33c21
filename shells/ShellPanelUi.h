#pragma once

#include "platform/ControlList.h"
#include "platform/Shape.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The shell panel's controls on the main window, as they load; the main window's table holds
// them with its own.
// clang-format off
#define SHELL_PANEL_CONTROLS(X)                                                                     \
    X(platform::Shape, Shape2, {.kind = Kind::Rectangle, .place = {5880, 2640, 5415, 1815}})        \
    X(QLabel, EKE, {.kind = Kind::Label, .place = {6120, 3000, 1095, 975}, .back = blue,            \
        .fore = Rgb{255, 255, 128}, .font = {"Century Gothic CE", 36, 600}, .hidden = true})        \
    X(QLabel, lQV1pe, {.kind = Kind::Label, .place = {7320, 2880, 2295, 255},                       \
        .caption = "1.  2.   3.   4.   5.  6.  7.", .back = grey, .fore = yellow,                   \
        .font = {"MS Sans Serif", 12, 400}, .hidden = true})                                        \
    X(QLineEdit, tQV1re, {.kind = Kind::TextBox, .place = {7320, 3240, 2295, 495},                  \
        .font = {"MS Sans Serif", 12, 400}, .maxLength = 21, .hidden = true})                       \
    X(QPushButton, bQV1le, {.kind = Kind::Button, .place = {10080, 3240, 975, 495},                 \
        .caption = "Lokacija elementa", .hidden = true})                                            \
    X(QPushButton, bQV1ne, {.kind = Kind::Button, .place = {6120, 4560, 1935, 375},                 \
        .caption = "NOV ELEMENT", .hidden = true})                                                  \
    X(QPushButton, bQV1pr2, {.kind = Kind::Button, .place = {8760, 4560, 1935, 375},                \
        .caption = "PREVERI REŠITEV", .hidden = true, .disabled = true})                            \
    /* Connector: from the instruction panel to the bottom of the panel */                          \
    X(platform::Shape, Shape9, hidden(solidShape(Kind::Circle, {5640, 4200, 255, 255}, blue, 0)))   \
    X(platform::Shape, Shape10, hidden(solidShape(Kind::Rectangle, {5760, 4320, 5535, 135},         \
        blue)))                                                                                     \
    X(platform::Shape, Shape11, hidden(solidShape(Kind::Rectangle, {5640, 1080, 135, 3255},         \
        blue)))                                                                                     \
    X(platform::Shape, Shape12, hidden(solidShape(Kind::Circle, {5520, 960, 255, 255}, blue)))      \
    X(platform::Shape, Shape13, hidden(solidShape(Kind::Rectangle, {5400, 960, 255, 255}, blue)))

// The main window's own controls that the panel writes: the instruction panel, the hint and
// result buttons, its chooser button, the start connector and the formula connector's start.
#define SHELL_PANEL_SHARED(X) \
    X(platform::Shape, Shape3) X(QLabel, label3) X(QPushButton, bQV1n) X(QPushButton, bQV1r) \
    X(QPushButton, bQV1dekr) X(platform::Shape, Shape4) X(platform::Shape, Shape14) \
    X(platform::Shape, Shape15) X(platform::Shape, Shape16) X(platform::Shape, Shape17)
// clang-format on

#define SHELL_PANEL_UI(X) SHELL_PANEL_CONTROLS(X) SHELL_PANEL_SHARED(X)

// What the shell panel's handlers work on.
struct ShellPanelUi {
    DRILL_UI_MEMBERS(SHELL_PANEL_UI)
};
