#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

#include <span>

namespace tools {

// A 256-entry colour table that holds the given colours, black, white and the greys exactly,
// with ramps from each colour to black for the edges of antialiased black lettering.
QList<QRgb> paletteWith(std::span<const QRgb> colours);

// Maps each pixel to its nearest entry, without dithering, so that exact colours stay exact.
QImage toIndexed(const QImage &image, const QList<QRgb> &palette);

} // namespace tools
