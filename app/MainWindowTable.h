#pragma once

#include "platform/ControlTable.h"

#include <span>

// The main window's controls as they load: place, size, caption, look and design state.
std::span<const platform::ControlRow> mainWindowControls();

// The order in which Tab visits the main window's controls.
std::span<const char *const> mainWindowTabOrder();
