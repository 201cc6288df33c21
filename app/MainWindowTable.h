#pragma once

#include "platform/ControlTable.h"

#include <QKeyCombination>

#include <span>

// A menu of the menu bar, or a command in a menu.
struct MenuRow {
    const char *name = nullptr;
    const char *caption = "";      // UTF-8
    const char *menu = nullptr;    // the menu it is in; nullptr: the menu bar
    QKeyCombination shortcut = {}; // Qt::Key_unknown: none
    bool isMenu = false;
};

// The main window's controls as they load: place, size, caption, look and design state.
std::span<const platform::ControlRow> mainWindowControls();

// The menu bar's menus and commands, each after the menu it is in.
std::span<const MenuRow> mainWindowMenus();

// The order in which Tab visits the main window's controls.
std::span<const char *const> mainWindowTabOrder();
