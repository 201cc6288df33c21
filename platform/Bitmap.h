#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace platform {

// Decodes an uncompressed 24-bit or 8-bit Windows bitmap, such as the pictures the windows
// embed, row by row; anything else goes to Qt's image readers. A null image when unreadable.
QImage readBitmap(const QString &path);

// The row-by-row decoder alone: a null image for anything but an uncompressed 24-bit or 8-bit
// bitmap, or when the bytes are cut short.
QImage decodeBitmap(QByteArrayView bytes);

} // namespace platform
