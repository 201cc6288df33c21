// Renders the program's pictures, its icon and its desktop entry into the given directory.

#include "tools/AssetFiles.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // Nothing is shown; the offscreen platform keeps the fonts the same under any desktop.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: render_assets <output directory>\n";
        return 2;
    }
    // A substitute font would change the pictures on another machine.
    if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans"))) {
        err << "render_assets: the font \"Liberation Sans\" is missing (fonts-liberation)\n";
        return 1;
    }
    const QDir out(args.at(1));
    if (!out.mkpath(QStringLiteral("."))) {
        err << "render_assets: cannot create " << args.at(1) << '\n';
        return 1;
    }
    const QString failed = tools::writeAssetFiles(out);
    if (!failed.isEmpty()) {
        err << "render_assets: cannot write " << failed << " in " << out.absolutePath() << '\n';
        return 1;
    }
    return 0;
}
