#pragma once

#include <QtGlobal>

#include <algorithm>

namespace platform {

// A colour as the program's tables give it: red, green, blue.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend constexpr bool operator==(const Rgb &, const Rgb &) = default;
};

// Colours are made from three components; a component above 255 counts as 255.
constexpr Rgb rgb(int red, int green, int blue)
{
    const auto clamp = [](int c) { return std::clamp(c, 0, 255); };
    return Rgb{clamp(red), clamp(green), clamp(blue)};
}

// The colours that several windows share.
namespace colour {
constexpr Rgb black{0, 0, 0};
constexpr Rgb white{255, 255, 255};
constexpr Rgb grey{192, 192, 192};
constexpr Rgb red{255, 0, 0};
constexpr Rgb green{0, 128, 0};
constexpr Rgb blue{0, 0, 255};
constexpr Rgb yellow{255, 255, 0};
} // namespace colour

} // namespace platform
