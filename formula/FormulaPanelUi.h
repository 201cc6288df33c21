/*
 * Lists the formula panel's controls as macro rows, so that one row gives a control's type, name
 * and load state to whatever macro is passed as X. One list holds the panel's own controls and the
 * other names those it borrows from the main window, by type and name; the combined list hands the
 * same X to both. X therefore has to be variadic, also because the preprocessor splits a braced
 * description at its commas. Of the hidden controls, opening the panel shows the buttons and
 * connector, and drawing a task the captions, boxes and options.
 */
#pragma once

#include "platform/ControlList.h"
#include "platform/Shape.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// The formula panel's controls on the main window, as they load; the main window's table holds
// them with its own.
// clang-format off
#define FORMULA_PANEL_CONTROLS(X)                                                                   \
    X(platform::Shape, Shape1, {.kind = Kind::Rectangle, .place = {5880, 120, 5415, 1815},          \
        .fore = black})                                                                             \
    X(QLabel, E1x, {.kind = Kind::Label, .place = {7320, 480, 735, 735}, .back = blue,              \
        .fore = yellow, .font = {"MS Sans Serif", 24, 400}, .hidden = true})                        \
    X(QLineEdit, tNE1x, {.kind = Kind::MultiLineBox, .place = {8160, 360, 375, 285},                \
        .maxLength = 2, .hidden = true})                                                            \
    X(QLineEdit, tSAE1x, {.kind = Kind::MultiLineBox, .place = {8160, 1080, 375, 285},              \
        .maxLength = 2, .hidden = true})                                                            \
    X(QLabel, E2x, {.kind = Kind::Label, .place = {8640, 480, 735, 735}, .back = blue,              \
        .fore = yellow, .font = {"MS Sans Serif", 24, 400}, .hidden = true})                        \
    X(QLineEdit, tNE2x, {.kind = Kind::MultiLineBox, .place = {9480, 360, 375, 285},                \
        .maxLength = 2, .hidden = true})                                                            \
    X(QLineEdit, tSAE2x, {.kind = Kind::MultiLineBox, .place = {9480, 1080, 375, 285},              \
        .maxLength = 2, .hidden = true})                                                            \
    X(QRadioButton, Option1, {.kind = Kind::Option, .place = {6360, 1560, 1335, 195},               \
        .caption = "Ionska vez", .hidden = true})                                                   \
    X(QRadioButton, Option2, {.kind = Kind::Option, .place = {7800, 1440, 1455, 375},               \
        .caption = "Kovalentna polarna vez", .hidden = true})                                       \
    X(QRadioButton, Option3, {.kind = Kind::Option, .place = {9480, 1440, 1575, 375},               \
        .caption = "Kovalentna nepolarna vez", .hidden = true})                                     \
    X(QPushButton, bQV1nf, {.kind = Kind::Button, .place = {6120, 2040, 1935, 375},                 \
        .caption = "NOVA FORMULA", .hidden = true})                                                 \
    X(QPushButton, bQV1pr, {.kind = Kind::Button, .place = {8760, 2040, 1935, 375},                 \
        .caption = "PREVERI REŠITEV", .hidden = true})                                              \
    /* Connector: from the instruction panel to the top of the panel */                             \
    X(platform::Shape, Shape4, hidden(solidShape(Kind::Rectangle, {5400, 600, 375, 255}, red)))     \
    X(platform::Shape, Shape5, hidden(solidShape(Kind::Circle, {5640, 360, 255, 735}, red)))        \
    X(platform::Shape, Shape6, hidden(solidShape(Kind::Rectangle, {5760, 240, 135, 495}, red)))     \
    X(platform::Shape, Shape7, hidden(solidShape(Kind::Circle, {5760, 120, 255, 255}, red)))        \
    X(platform::Shape, Shape8, hidden(solidShape(Kind::Rectangle, {5880, 120, 5415, 135}, red)))

// The main window's own controls that the panel writes: the instruction panel, the hint and
// result buttons, its chooser button, the start connector and the shell connector's start.
#define FORMULA_PANEL_SHARED(X) \
    X(platform::Shape, Shape3) X(QLabel, label3) X(QPushButton, bQV1n) X(QPushButton, bQV1r) \
    X(QPushButton, bQV1ipkf) X(platform::Shape, Shape13) X(platform::Shape, Shape14) \
    X(platform::Shape, Shape15) X(platform::Shape, Shape16) X(platform::Shape, Shape17)
// clang-format on

#define FORMULA_PANEL_UI(X) FORMULA_PANEL_CONTROLS(X) FORMULA_PANEL_SHARED(X)

// What the formula panel's handlers work on.
struct FormulaPanelUi {
    // Both lists feed the members, so a row added to either gives the handlers a member of that
    // name, such as m_ui.Shape1, and renaming a row breaks the handlers at compile time.
    // FormulaPanel's constructor copies the struct, so it must be filled before the panel is
    // built: later changes to the source do not reach the copy. The controls must outlive their
    // use by the handlers. A control the handlers write but the panel does not own belongs in the
    // shared list, where it gets no second description.
    DRILL_UI_MEMBERS(FORMULA_PANEL_UI)
};
