#pragma once

#include <QRect>
#include <QtMath>

namespace platform {

constexpr int twipsPerPixel = 15;

constexpr int pixels(int twips)
{
    // Round half away from zero, so negative places mirror positive ones.
    return twips >= 0 ? (twips + twipsPerPixel / 2) / twipsPerPixel
                      : -((-twips + twipsPerPixel / 2) / twipsPerPixel);
}

// Left, top, width and height in twips.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

inline QRect pixelRect(const Place &p)
{
    return QRect(pixels(p.left), pixels(p.top), pixels(p.width), pixels(p.height));
}

} // namespace platform
