/*
 * Expands palette indices into a 32-bit picture, giving masked pixels zero alpha whatever index
 * they hold.
 */
#include "tools/IconImage.h"

namespace tools {

QImage IconImage::toArgb() const
{
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, isTransparent(x, y) ? qRgba(0, 0, 0, 0) : palette[index(x, y)]);
    }
    return image;
}

} // namespace tools
