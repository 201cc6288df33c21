#pragma once

class QApplication;

namespace platform {

// Metric-close stand-ins for the fonts the windows name, and the Fusion style, so the look does
// not depend on the desktop.
void prepareLook(QApplication &app);

} // namespace platform
