#pragma once

#include <QImage>
#include <QString>

namespace platform {

// Decodes an uncompressed 24-bit or 8-bit Windows bitmap, such as the pictures the windows
// embed, row by row; anything else goes to Qt's image readers. A null image when unreadable.
QImage readBitmap(const QString &path);

} // namespace platform
