/*
 * Turns character drawings of the icon into indexed images with a transparency mask. Both
 * conversions start from a fully transparent image and open only the pixels that the drawing
 * covers. The 16-colour images use the large or the small drawing, while the two-colour one is
 * derived from the large drawing, so the outline of the window agrees. Pixel values are positions
 * in the palette, so the enum and vgaPalette must stay in step.
 */
#include "tools/WindowIcon.h"

#include <array>

namespace tools {

namespace {

// K black frame, C cyan title bar, W white client area, g grey shadow, . transparent. The far
// (right) edge is shorter: the window turns away from the viewer, lit from the upper left.
constexpr std::array<const char *, 32> large = {
    "................................", "................................",
    "................................", "..KKK...........................",
    "..KCCKKKKKK.....................", "..KCCCCCCCCKKKKKKK..............",
    "..KCCCCCCCCCCCCCCCKKKKKK........", "..KCCCCCCCCCCCCCCCCCCCCCKKK.....",
    "..KKKKKKKKKCCCCCCCCCCCCCCCK.....", "..KWWWWWWWWKKKKKKKKKKKKCCCK.....",
    "..KWWWWWWWWWWWWWWWWWWWWKKKKggg..", "..KWWWWWWWWWWWWWWWWWWWWWWWKggg..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWKggg..", "..KWWWWWWWWWWWWWWWWWWWWWWWKggg..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWKggg..", "..KWWWWWWWWWWWWWWWWWWWWWWWKggg..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWKggg..", "..KWWWWWWWWWWWWWWWWWWWWWWWKggg..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWKggg..", "..KWWWWWWWWWWWWWWWWWWWWWWWKggg..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWKggg..", "..KWWWWWWWWWWWWWWWWWWWWWWWKggg..",
    "..KWWWWWWWWWWWWWWWWWWWWWKKKggg..", "..KWWWWWWWWWWWWWWWKKKKKKgggggg..",
    "..KWWWWWWWWKKKKKKKgggggggggggg..", "..KWWKKKKKKggggggggggggggggggg..",
    "..KKKgggggggggggggggggggggg.....", ".....gggggggggggggggg...........",
    ".....ggggggggg..................", ".....ggg........................",
    "................................", "................................",
};

// Drawn separately rather than scaled down, so that the one-pixel frame survives. As in the large
// drawing, the strings are rows from the top and must be as long as the array has rows.
constexpr std::array<const char *, 16> small = {
    "................", ".KKKK...........", ".KCCCKKKKK......", ".KCCCCCCCCKKKK..",
    ".KCCCCCCCCCCCK..", ".KKKKKCCCCCCCKgg", ".KWWWWKKKKKCCKgg", ".KWWWWWWWWWKKKgg",
    ".KWWWWWWWWWWWKgg", ".KWWWWWWWWWWWKgg", ".KWWWWWWWWWWWKgg", ".KWWWWWWWWWKKKgg",
    ".KWWWWKKKKKggggg", ".KKKKKgggggggggg", "...gggggggggg...", "................",
};

// Positions in vgaPalette: 8 is (128, 128, 128) and 14 is (0, 255, 255). Reordering that list
// would recolour the icon.
enum Vga : uchar { Black = 0, DarkGrey = 8, Cyan = 14, White = 15 };

IconImage emptyImage(int size, int bitsPerPixel, QList<QRgb> palette)
{
    IconImage image;
    image.size = size;
    image.bitsPerPixel = bitsPerPixel;
    image.palette = std::move(palette);
    // Transparent pixels keep index 0, which is black in both palettes. An icon's colour bits are
    // combined with the screen by XOR where the mask is set, so black there leaves the background
    // as it is.
    image.pixels = QList<uchar>(size * size, 0);
    image.transparent = QList<bool>(size * size, true);
    return image;
}

// The number of rows also serves as the width, so the drawing must be square.
template <std::size_t N> IconImage sixteenFrom(const std::array<const char *, N> &art)
{
    constexpr int size = int(N);
    IconImage image = emptyImage(size, 4, WindowIcon::vgaPalette());
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int i = y * size + x;
            switch (art[std::size_t(y)][x]) {
            case 'K':
                image.pixels[i] = Black;
                break;
            case 'C':
                image.pixels[i] = Cyan;
                break;
            case 'W':
                image.pixels[i] = White;
                break;
            case 'g':
                image.pixels[i] = DarkGrey;
                break;
            default:
                // This continues the loop over x, skipping the line that makes the pixel opaque; a
                // dot or an unknown letter therefore stays transparent.
                continue;
            }
            image.transparent[i] = false;
        }
    }
    return image;
}

} // namespace

QList<QRgb> WindowIcon::vgaPalette()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

IconImage WindowIcon::sixteenColours(int size)
{
    // Any size other than 16 gives the 32-pixel image.
    return size == 16 ? sixteenFrom(small) : sixteenFrom(large);
}

IconImage WindowIcon::twoColours()
{
    constexpr int size = int(large.size());
    IconImage image = emptyImage(size, 1, {qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const char c = large[std::size_t(y)][x];
            // Grey has no place in two colours: the shadow becomes a half-tone of black dots,
            // and the title bar turns black.
            if (c == '.' || (c == 'g' && (x + y) % 2 != 0))
                continue;
            // In row 10 the shadow covers columns 27 to 29 and only 28 gets a dot; in row 11 it is
            // 27 and 29.
            const int i = y * size + x;
            // Only the client area takes entry 1, white; frame, title bar and remaining shadow
            // dots share entry 0.
            image.pixels[i] = c == 'W' ? 1 : 0;
            image.transparent[i] = false;
        }
    }
    return image;
}

} // namespace tools
