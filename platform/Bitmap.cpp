/*
 * Decodes BMP data into a QImage, with a decoder of its own for uncompressed 8- and 24-bit images.
 * The sizes and offsets it takes from the header are checked against the data length before a
 * pixel is read. Reading by path tries the mapped file first, then a full copy, and at last Qt's
 * own readers; decoding from bytes stops at the plain decoder.
 */
#include "platform/Bitmap.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace platform {

namespace {

quint32 le32(const uchar *p)
{
    return qFromLittleEndian<quint32>(p);
}
quint16 le16(const uchar *p)
{
    return qFromLittleEndian<quint16>(p);
}

// The common case, straight from the file's bytes; a null image when the file is anything else.
QImage decodePlain(const uchar *data, qint64 size)
{
    // 54 is the 14-byte file header plus the smallest info header accepted, 40 bytes, so the fixed
    // offsets below, up to 46 + 4, stay inside.
    if (size < 54 || data[0] != 'B' || data[1] != 'M')
        return {};
    const quint32 pixelOffset = le32(data + 10);
    const quint32 headerSize = le32(data + 14);
    if (headerSize < 40 || 14 + qint64(headerSize) > size)
        return {};
    const qint32 width = qint32(le32(data + 18));
    const qint32 rawHeight = qint32(le32(data + 22));
    const quint16 planes = le16(data + 26);
    const quint16 bits = le16(data + 28);
    const quint32 compression = le32(data + 30);
    if (planes != 1 || compression != 0 || (bits != 24 && bits != 8) || width <= 0 ||
        width > 16384 || rawHeight == 0 || rawHeight < -16384 || rawHeight > 16384)
        return {};
    const bool bottomUp = rawHeight > 0;
    const int height = bottomUp ? rawHeight : -rawHeight;
    // Rows are padded to a multiple of 4 bytes: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32
    // = 4 words, so 16 bytes.
    const qint64 stride = ((qint64(width) * bits + 31) / 32) * 4;
    if (pixelOffset > size || stride * height > size - pixelOffset)
        return {};

    QImage image;
    if (bits == 24) {
        // Straight into the screen's own format, so making a pixmap of it copies nothing.
        image = QImage(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            const uchar *src = data + pixelOffset + stride * (bottomUp ? height - 1 - y : y);
            auto *dst = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < width; ++x)
                dst[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
        }
        return image;
    }

    quint32 colours = le32(data + 46);
    if (colours == 0 || colours > 256)
        colours = 256;
    const qint64 table = 14 + qint64(headerSize);
    // The pixel offset is already known to lie within the data, so a table that ends before it
    // does too.
    if (table + 4 * qint64(colours) > pixelOffset)
        return {};
    // All 256 entries exist, so a pixel byte beyond the stored colours shows black.
    QList<QRgb> palette(256, qRgb(0, 0, 0));
    for (quint32 i = 0; i < colours; ++i) {
        const uchar *c = data + table + 4 * i;
        palette[int(i)] = qRgb(c[2], c[1], c[0]);
    }
    image = QImage(width, height, QImage::Format_Indexed8);
    image.setColorTable(palette);
    for (int y = 0; y < height; ++y) {
        const uchar *src = data + pixelOffset + stride * (bottomUp ? height - 1 - y : y);
        std::memcpy(image.scanLine(y), src, size_t(width));
    }
    return image;
}

} // namespace

QImage decodeBitmap(QByteArrayView bytes)
{
    return decodePlain(reinterpret_cast<const uchar *>(bytes.data()), bytes.size());
}

QImage readBitmap(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Uncompressed resources are already in memory: map them rather than copy.
    const qint64 size = file.size();
    // The decoded image owns its pixels, so it outlives the mapping, which ends with the file
    // object.
    if (const uchar *mapped = file.map(0, size)) {
        QImage image = decodePlain(mapped, size);
        if (!image.isNull())
            return image;
    }
    const QByteArray bytes = file.readAll();
    QImage image = decodeBitmap(bytes);
    return image.isNull() ? QImage(path) : image;
}

} // namespace platform
