#pragma once

class QApplication;
class QWidget;

namespace platform {

// Metric-close stand-ins for the fonts the windows name, and the Fusion style, so the look does
// not depend on the desktop.
void prepareLook(QApplication &app);

// Lets the window's accelerators through a text box that would take them as undo or cut.
void passAcceleratorsThrough(QWidget *box);

} // namespace platform
