#include "LongestInput.h"
#include "platform/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QGuiApplication *startApplication()
{
    // The reader measures text, which needs the font database of a running application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "rtf_fuzzer";
    static char *argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);
}

// Where Qt's layout fails: past about 2^23 pixels of height it runs for minutes, past 2^25
// pixels of width its fixed-point arithmetic overflows.
constexpr qreal stallHeight = 8388608;
constexpr qreal overflowWidth = 33554432;

// Lays the document out as a view does, wrapped at a window's width or not at all, and stops the
// run where the size it reports cannot be right.
void layOut(QTextDocument &document, bool wrapped, int mostTabs)
{
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(wrapped ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    document.setDefaultTextOption(option);
    document.setTextWidth(wrapped ? 400 : 0);
    const QSizeF size = document.documentLayout()->documentSize();
    // Consecutive tabs each reach the next stop: an overflowed width falls short of them. The
    // layout places stops in 64ths of a pixel, so each tab may fall short by up to one of them.
    const qreal leastWidth = wrapped ? 0 : mostTabs * (option.tabStopDistance() - 1.0 / 64);
    if (!(size.height() > 0 && size.height() < stallHeight && size.width() > 0 &&
          size.width() < overflowWidth && size.width() >= leastWidth)) {
        std::fprintf(stderr, "%s layout of %d paragraphs reports %g x %g px\n",
                     wrapped ? "wrapped" : "unwrapped", document.blockCount(), size.width(),
                     size.height());
        std::abort();
    }
}

} // namespace

// Fontconfig keeps a pattern for each new family name the fuzzer invents; the reader's own
// allocations stay watched.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    [[maybe_unused]] static QGuiApplication *application = startApplication();
    noteInputLength(size);

    QTextDocument document;
    platform::readRtf(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), &document);
    int mostTabs = 0;
    for (const QString &paragraph : document.toPlainText().split(u'\n'))
        mostTabs = std::max(mostTabs, int(paragraph.count(u'\t')));
    layOut(document, true, mostTabs);
    layOut(document, false, mostTabs);
    return 0;
}
