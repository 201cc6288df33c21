#pragma once

#include "platform/Rgb.h"

#include <QColor>

class QWidget;

namespace platform {

inline QColor toQColor(Rgb c)
{
    return QColor(c.red, c.green, c.blue);
}
inline Rgb fromQColor(const QColor &c)
{
    return Rgb{c.red(), c.green(), c.blue()};
}

// Paints the widget's background in its own colour. Defined with the windows, so that the
// document readers that share this header need Qt Gui only.
void setBackground(QWidget *widget, Rgb colour);

} // namespace platform
