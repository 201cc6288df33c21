#pragma once

#include <QByteArray>

namespace tools {

// The freedesktop.org menu entry that installs with the program.
QByteArray desktopEntry();

} // namespace tools
