/*
 * Converts a client area from twips to pixels, then extends it upwards by extraTop pixels.
 */
#include "platform/WindowPlace.h"

#include <QWidget>

namespace platform {

void placeWindow(QWidget *window, const Place &clientArea, int extraTop)
{
    const QRect r = pixelRect(clientArea);
    window->setGeometry(r.x(), r.y() - extraTop, r.width(), r.height() + extraTop);
}

} // namespace platform
