#include "LongestInput.h"
#include "platform/Bitmap.h"

#include <QByteArrayView>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    noteInputLength(size);
    const QImage image = platform::decodeBitmap(QByteArrayView(data, qsizetype(size)));
    // What was decoded must read back whole, as the screen does when it draws it.
    if (!image.isNull() && image.convertToFormat(QImage::Format_ARGB32).size() != image.size())
        std::abort();
    return 0;
}
