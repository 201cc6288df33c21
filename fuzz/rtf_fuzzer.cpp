#include "platform/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

namespace {

QGuiApplication *startApplication()
{
    // The reader measures raised text, which needs the font database of a running application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "rtf_fuzzer";
    static char *argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);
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
    QTextDocument document;
    platform::readRtf(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), &document);
    // What was read must lay out, too: that is what the view does with it.
    document.setTextWidth(400);
    document.documentLayout()->documentSize();
    return 0;
}
