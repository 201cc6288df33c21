/*
 * Renders or encodes each asset in memory, then saves it into the given directory under a fixed
 * name. Images go through QImage's own save, while the icon and the menu entry are ready-made
 * bytes that go through writeFile. A failed file does not stop the ones after it, and its name
 * joins the returned list.
 */
#include "tools/AssetFiles.h"

#include "tools/DesktopEntry.h"
#include "tools/DnaPicture.h"
#include "tools/IcoFile.h"
#include "tools/PeriodicTablePicture.h"
#include "tools/WindowIcon.h"

#include <QFile>
#include <QStringList>

#include <array>

namespace tools {

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // True needs both a successful open and a full-length write. Truncating keeps the tail of a
    // longer old file from surviving.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

} // namespace

QString writeAssetFiles(const QDir &out)
{
    // The order matters: the PNG files below take entries 0 and 1 by index as the 32 and 16 pixel
    // images.
    const std::array<IconImage, 3> icon = {
        WindowIcon::sixteenColours(32),
        WindowIcon::sixteenColours(16),
        WindowIcon::twoColours(),
    };

    QStringList failed;
    const auto check = [&](bool ok, const QString &name) {
        if (!ok)
            failed.append(name);
    };
    const auto path = [&](const QString &name) { return out.filePath(name); };

    QString name = QStringLiteral("about-dna.bmp");
    check(DnaPicture::render().save(path(name), "BMP"), name);
    name = QStringLiteral("periodic-table.bmp");
    check(PeriodicTablePicture::render().save(path(name), "BMP"), name);
    name = QStringLiteral("icon.ico");
    check(writeFile(path(name), icoFile(icon)), name);
    name = QStringLiteral("icon-32.png");
    check(icon[0].toArgb().save(path(name), "PNG"), name);
    name = QStringLiteral("icon-16.png");
    check(icon[1].toArgb().save(path(name), "PNG"), name);
    name = QStringLiteral("trovelna-braznika.desktop");
    check(writeFile(path(name), desktopEntry()), name);
    return failed.join(QStringLiteral(", "));
}

} // namespace tools
