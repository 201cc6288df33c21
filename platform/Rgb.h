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

} // namespace platform
