#include "LongestInput.h"
#include "platform/RtfReader.h"
#include "tests/LaidOut.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>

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

// Lays the document out as a view does, wrapped or not, and stops the run where the size it
// reports cannot be right.
void layOutAsShown(QTextDocument &document, bool wrapped)
{
    const QSizeF size = layOut(document, wrapped);
    if (!layoutCanGive(document, wrapped, size)) {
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
    layOutAsShown(document, true);
    layOutAsShown(document, false);
    return 0;
}
