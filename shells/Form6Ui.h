#pragma once

#include "platform/ControlList.h"

#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QString>

// The button; the 81 labels of the small periodic table come from the location grid.
// clang-format off
#define FORM6_CONTROLS(X)                                                                           \
    X(QPushButton, Command1, {.kind = Kind::Button, .place = {3120, 1800, 1575, 255},               \
        .caption = "Lokacija elementa"})
// clang-format on

// Typed pointers to the location window's controls, named as the design names them.
struct Form6Ui {
    DRILL_UI_MEMBERS(FORM6_CONTROLS)
    // Label1 to Label83, by name
    QHash<QString, QLabel *> labels;
};
