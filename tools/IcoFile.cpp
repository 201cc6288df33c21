/*
 * Builds an icon file in memory: a directory of the images, then their bitmaps, each with a
 * header, palette, colour rows and a one-bit transparency mask. The bitmaps are made first because
 * the directory states their sizes and offsets. Numbers wider than a byte go out in little-endian
 * order whatever the machine.
 */
#include "tools/IcoFile.h"

#include <QtEndian>

namespace tools {

namespace {

void put16(QByteArray &out, int value)
{
    const quint16 v = qToLittleEndian(quint16(value));
    out.append(reinterpret_cast<const char *>(&v), sizeof v);
}

void put32(QByteArray &out, qint64 value)
{
    const quint32 v = qToLittleEndian(quint32(value));
    out.append(reinterpret_cast<const char *>(&v), sizeof v);
}

// Bitmap rows are padded to whole 32-bit words.
int rowBytes(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

QByteArray packedRows(const IconImage &image, int bitsPerPixel, bool mask)
{
    const int stride = rowBytes(image.size, bitsPerPixel);
    QByteArray bits(stride * image.size, '\0');
    // Bottom-up, as every bitmap without a negative height.
    for (int y = 0; y < image.size; ++y) {
        char *row = bits.data() + (image.size - 1 - y) * stride;
        for (int x = 0; x < image.size; ++x) {
            const int value = mask ? (image.isTransparent(x, y) ? 1 : 0)
                                   : (image.isTransparent(x, y) ? 0 : image.index(x, y));
            const int bit = x * bitsPerPixel;
            // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
            // 0. This holds for depths of 1, 2, 4 and 8, where no pixel straddles two bytes; an
            // index must fit its depth or it spills into its neighbour.
            const int shift = 8 - bitsPerPixel - bit % 8;
            row[bit / 8] = char(uchar(row[bit / 8]) | (value << shift));
        }
    }
    return bits;
}

QByteArray bitmap(const IconImage &image)
{
    const QByteArray colourBits = packedRows(image, image.bitsPerPixel, false);
    const QByteArray maskBits = packedRows(image, 1, true);
    QByteArray out;
    put32(out, 40);             // header size
    put32(out, image.size);     // width
    put32(out, image.size * 2); // colour bits and mask together
    put16(out, 1);              // planes
    put16(out, image.bitsPerPixel);
    put32(out, 0); // no compression
    put32(out, colourBits.size() + maskBits.size());
    put32(out, 0);
    put32(out, 0);
    // Readers then expect 2 to the power of the depth, 16 at 4 bits, so the palette has to hold
    // exactly that many.
    put32(out, 0); // every palette entry is used
    put32(out, 0);
    for (QRgb c : image.palette) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append('\0');
    }
    out.append(colourBits);
    out.append(maskBits);
    return out;
}

} // namespace

QByteArray icoFile(std::span<const IconImage> images)
{
    QList<QByteArray> bitmaps;
    for (const IconImage &image : images)
        bitmaps.append(bitmap(image));

    QByteArray out;
    put16(out, 0);
    put16(out, 1); // icon, not cursor
    put16(out, int(images.size()));
    // With two images the first bitmap starts at 6 + 32 = 38.
    qint64 offset = 6 + 16 * qint64(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IconImage &image = images[i];
        // 256 becomes 0 in one byte, which is how the format writes that size.
        out.append(char(image.size));
        out.append(char(image.size));
        out.append(char(image.palette.size()));
        out.append('\0');
        put16(out, 1);
        put16(out, image.bitsPerPixel);
        put32(out, bitmaps[int(i)].size());
        put32(out, offset);
        offset += bitmaps[int(i)].size();
    }
    for (const QByteArray &b : bitmaps)
        out.append(b);
    return out;
}

} // namespace tools
