#pragma once

#include "platform/Twips.h"

class QWidget;

namespace platform {

// Places a top-level window: its client area at (left, top) on the screen, width x height.
// `extraTop` is what lies above the client area inside the window, such as a menu bar.
void placeWindow(QWidget *window, const Place &clientArea, int extraTop = 0);

} // namespace platform
