#pragma once

#include "platform/ControlTable.h"

#include <span>

// The results window's labels, button and the shapes of its tree, as they load.
std::span<const platform::ControlRow> resultsWindowControls();
