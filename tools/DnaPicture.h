#pragma once

#include <QImage>

namespace tools {

// The about box's title card: a stick model of a DNA double helix on black, above a dark floor
// that mirrors it. 480 x 640, 24 bits per pixel.
class DnaPicture {
public:
    static constexpr QSize size{480, 640};

    static QImage render();
};

} // namespace tools
