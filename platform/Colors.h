/*
 * Converts colours between Rgb and Qt, and fills a widget's background through its palette.
 */
#pragma once

#include "platform/Rgb.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace platform {

inline QColor toQColor(Rgb c) { return QColor(c.red, c.green, c.blue); }
inline Rgb fromQColor(const QColor &c) { return Rgb{c.red(), c.green(), c.blue()}; }

// Paints the widget's background in its own colour.
inline void setBackground(QWidget *widget, Rgb colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, toQColor(colour));
    widget->setPalette(pal);
    // Without this a child widget would not paint its Window colour and the parent would show
    // through.
    widget->setAutoFillBackground(true);
}

} // namespace platform
