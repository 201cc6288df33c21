/*
 * Keeps the main window's controls and menus as lists that are expanded more than once: here into
 * typed pointers, and in app/MainWindowTable.cpp into the rows the widgets are made from. Pointer
 * and object name come from the same entry, so they cannot drift apart. Form1 binds the menus in
 * its constructor and the controls when ensureControls first runs. Names such as Kind, green and
 * hidden are looked up where a list is expanded, so a file that makes rows needs them in scope. A
 * control listed as hidden or disabled needs code to change that: startPractice shows bQV1r but
 * does not enable it.
 */
#pragma once

#include "formula/FormulaPanelUi.h"
#include "platform/ControlList.h"
#include "platform/Shape.h"
#include "shells/ShellPanelUi.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

// The main window's own controls, as they load; the two panels list theirs.
// clang-format off
#define MAIN_WINDOW_CONTROLS(X)                                                                     \
    /* Instruction panel, start and result buttons, chooser */                                      \
    X(platform::Shape, Shape3, {.kind = Kind::Rectangle, .place = {240, 120, 5175, 1335},           \
        .fore = black})                                                                             \
    X(QLabel, label3, {.kind = Kind::Label, .place = {360, 360, 4815, 855}})                        \
    X(QPushButton, bQV1n, {.kind = Kind::Button, .place = {4560, 1080, 615, 255},                   \
        .caption = ">>>", .hidden = true, .disabled = true})                                        \
    X(QPushButton, bQV1z, {.kind = Kind::Button, .place = {480, 1680, 1935, 375},                   \
        .caption = "ZAČNI", .hidden = true})                                                        \
    X(QPushButton, bQV1r, {.kind = Kind::Button, .place = {3120, 1680, 1815, 375},                  \
        .caption = "REZULTAT", .hidden = true, .disabled = true})                                   \
    X(QGroupBox, Frame1, {.kind = Kind::Frame, .place = {120, 2160, 5295, 2895}})                   \
    X(QPushButton, bQV1ipkf, {.kind = Kind::Button, .place = {1440, 480, 2295, 855},                \
        .caption = "IZPOLNJEVANJE PREPROSTIH KEMIJSKIH FORMUL", .parent = "Frame1",                 \
        .hidden = true})                                                                            \
    X(QPushButton, bQV1dekr, {.kind = Kind::Button, .place = {1440, 1680, 2295, 855},               \
        .caption = "RAZPOREDITEV ELEKTRONOV V ELEMENTIH", .parent = "Frame1", .hidden = true})      \
    /* Start connector: from the instruction panel to "ZAČNI" */                                    \
    X(platform::Shape, Shape14, hidden(solidShape(Kind::Rectangle, {120, 120, 135, 1455}, green)))  \
    X(platform::Shape, Shape15, hidden(solidShape(Kind::Circle, {120, 1440, 255, 255}, green)))     \
    X(platform::Shape, Shape16, hidden(solidShape(Kind::Rectangle, {240, 1560, 2175, 135},          \
        green)))                                                                                    \
    X(platform::Shape, Shape17, hidden(solidShape(Kind::Circle, {2280, 1560, 255, 255}, green)))    \
    /* Chooser connector, inside the chooser */                                                     \
    X(platform::Shape, Shape18, within("Frame1", hidden(solidShape(Kind::Rectangle, {840, 240,      \
        135, 1815}, green))))                                                                       \
    X(platform::Shape, Shape19, within("Frame1", hidden(solidShape(Kind::Circle, {840, 1920, 255,   \
        255}, green))))                                                                             \
    X(platform::Shape, Shape20, within("Frame1", hidden(solidShape(Kind::Rectangle, {960, 720,      \
        255, 255}, green))))                                                                        \
    X(platform::Shape, Shape21, within("Frame1", hidden(solidShape(Kind::Rectangle, {960, 1920,     \
        255, 255}, green))))                                                                        \
    X(platform::Shape, Shape22, within("Frame1", hidden(solidShape(Kind::Circle, {1080, 720, 255,   \
        255}, green))))                                                                             \
    X(platform::Shape, Shape23, within("Frame1", hidden(solidShape(Kind::Circle, {1080, 1920,       \
        255, 255}, green))))

// The menu bar: each menu or command, its caption, the menu it is in and its accelerator.
#define MAIN_WINDOW_MENUS(X)                                                                        \
    X(QMenu, mDatoteka, {.caption = "&Datoteka"})                                                   \
    X(QAction, mZačni, {.caption = "&Začni", .menu = "mDatoteka", .shortcut = Qt::CTRL | Qt::Key_Z}) \
    X(QAction, mIzhod, {.caption = "&Izhod", .menu = "mDatoteka", .shortcut = Qt::CTRL | Qt::Key_X}) \
    X(QMenu, mPodatki, {.caption = "&Podatki"})                                                     \
    X(QMenu, mBp, {.caption = "&Baza podatkov", .menu = "mPodatki"})                                \
    X(QAction, mPsistem, {.caption = "&Periodni sistem", .menu = "mBp",                             \
        .shortcut = Qt::CTRL | Qt::Key_P})                                                          \
    X(QAction, mTiVE, {.caption = "&Podatki o elementih ", .menu = "mBp"})                          \
    X(QAction, mVizitka, {.caption = "&Vizitka", .menu = "mPodatki"})                               \
    X(QAction, mPom, {.caption = "&Pomoč", .menu = "mPodatki", .shortcut = Qt::Key_F1})
// clang-format on

#define FORM1_CONTROLS(X) MAIN_WINDOW_CONTROLS(X) FORMULA_PANEL_CONTROLS(X) SHELL_PANEL_CONTROLS(X)

// The menus come with the window; the controls once it is first needed.
struct Form1Menus {
    // Gives one pointer for each menu row, of the type the row names, and a bind that fills them
    // from a map of objects by name: the row for mZačni becomes a QAction pointer filled from the
    // entry "mZačni". Renaming a row changes the pointer and the object name together, but a
    // parent given as text, such as "mPodatki" in the row for mBp, has to be changed by hand. The
    // pointers are of use only after buildMenus has bound them.
    DRILL_UI_MEMBERS(MAIN_WINDOW_MENUS)
};

// Typed pointers to the main window's controls and menus, named as the design names them.
struct Form1Ui : Form1Menus {
    // Covers the two panels' lists as well, so ui() reaches their controls too, while each panel
    // also binds a structure of its own to the same widgets. The three lists share one set of
    // member names here, so a name used twice among them does not compile. This bind hides the one
    // inherited from Form1Menus and leaves the menu pointers alone. A new control that Tab should
    // reach in a set place also needs its name in the tab order of app/MainWindowTable.cpp.
    DRILL_UI_MEMBERS(FORM1_CONTROLS)
};
