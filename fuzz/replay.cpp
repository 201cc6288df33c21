#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

// Far above what any input takes, even under the sanitizers on a shared CPU (about 3 s at most
// for the slowest input): past it, an input hangs.
constexpr qint64 maxMilliseconds = 60000;

bool replay(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    const QByteArray data = file.readAll();
    QElapsedTimer timer;
    timer.start();
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(data.constData()),
                           std::size_t(data.size()));
    const qint64 elapsed = timer.elapsed();
    if (elapsed > maxMilliseconds) {
        std::fprintf(stderr, "%s took %lld ms\n", qPrintable(path),
                     static_cast<long long>(elapsed));
        return false;
    }
    return true;
}

} // namespace

// Runs the fuzz target once over each file given and each file in the folders given, without
// libFuzzer, so the corpus is replayed in every build.
int main(int argc, char **argv)
{
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(path).isDir()) {
            QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                if (!replay(it.next()))
                    return 1;
                ++replayed;
            }
        } else {
            if (!replay(path))
                return 1;
            ++replayed;
        }
    }
    std::printf("replayed %d inputs\n", replayed);
    // A replay of nothing proves nothing.
    return replayed > 0 ? 0 : 1;
}
