/*
 * Gives a widget a background of its own through its palette and the automatic fill that paints
 * it.
 */
#include "platform/Colors.h"

#include <QPalette>
#include <QWidget>

namespace platform {

void setBackground(QWidget *widget, Rgb colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, toQColor(colour));
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

} // namespace platform
