#pragma once

#include "platform/Rgb.h"

#include <QColor>

namespace platform {

inline QColor toQColor(Rgb c) { return QColor(c.red, c.green, c.blue); }
inline Rgb fromQColor(const QColor &c) { return Rgb{c.red(), c.green(), c.blue()}; }

} // namespace platform
