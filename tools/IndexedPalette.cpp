/*
 * Builds a full colour table around a picture's known colours and reduces the picture to it. The
 * table is filled in order of importance, so once it is full the later ramps and greys are what
 * gets dropped. The reduction then picks the closest entry for every pixel, which leaves a colour
 * unchanged if the table holds it.
 */
#include "tools/IndexedPalette.h"

#include <limits>

namespace tools {

namespace {

constexpr int paletteSize = 256;

QRgb towardBlack(QRgb colour, int step, int steps)
{
    const int keep = steps - step;
    return qRgb(qRed(colour) * keep / steps, qGreen(colour) * keep / steps,
                qBlue(colour) * keep / steps);
}

void addOnce(QList<QRgb> &palette, QRgb colour)
{
    // The limit is tested here, so callers may offer more colours than fit.
    if (palette.size() < paletteSize && !palette.contains(colour))
        palette.append(colour);
}

// Squared distance orders colours as the true one would; its maximum, 3 * 255 * 255 = 195075, fits
// an int.
int distance(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b);
    const int g = qGreen(a) - qGreen(b);
    const int bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

} // namespace

QList<QRgb> paletteWith(std::span<const QRgb> colours)
{
    QList<QRgb> palette;
    addOnce(palette, qRgb(0, 0, 0));
    addOnce(palette, qRgb(255, 255, 255));
    for (QRgb colour : colours)
        addOnce(palette, colour);
    constexpr int greySteps = 51;
    for (int i = 1; i < greySteps; ++i) {
        // 255 / 51 is exactly 5, so the levels run 5, 10, ... 250.
        const int level = 255 * i / greySteps;
        addOnce(palette, qRgb(level, level, level));
    }
    constexpr int rampSteps = 20;
    for (QRgb colour : colours) {
        for (int step = 1; step < rampSteps; ++step)
            addOnce(palette, towardBlack(colour, step, rampSteps));
    }
    // Whatever room is left goes to finer greys; the table is always full.
    for (int level = 1; palette.size() < paletteSize && level < 255; ++level)
        addOnce(palette, qRgb(level, level, level));
    return palette;
}

QImage toIndexed(const QImage &image, const QList<QRgb> &palette)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *target = indexed.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            int best = 0;
            int bestDistance = std::numeric_limits<int>::max();
            // An exact match ends the search; on a tie the lower index wins, as only a smaller
            // distance replaces it.
            for (int i = 0; i < palette.size() && bestDistance > 0; ++i) {
                const int d = distance(source[x], palette[i]);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
            target[x] = uchar(best);
        }
    }
    return indexed;
}

} // namespace tools
