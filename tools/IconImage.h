#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

namespace tools {

// One image of the icon as an icon file stores it: palette indices and a transparency mask.
struct IconImage {
    int size = 0;
    int bitsPerPixel = 0; // 4 or 1
    QList<QRgb> palette;  // 16 or 2 entries
    QList<uchar> pixels;  // one index per pixel, rows from the top
    QList<bool> transparent;

    uchar index(int x, int y) const { return pixels[y * size + x]; }
    bool isTransparent(int x, int y) const { return transparent[y * size + x]; }
    QImage toArgb() const;
};

} // namespace tools
