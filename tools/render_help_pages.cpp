// Renders the four help-page pictures from the program's own main window into the given
// directory.

#include "platform/Fonts.h"
#include "tools/HelpPages.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // Nothing is shown; the offscreen platform keeps the fonts the same under any desktop.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::prepareLook(app);
    QTextStream err(stderr);

    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: render_help_pages <output directory>\n";
        return 2;
    }
    // A substitute font would change the pictures on another machine.
    const QStringList families = QFontDatabase::families();
    for (const QString &family :
         {QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif")}) {
        if (!families.contains(family)) {
            err << "render_help_pages: the font \"" << family
                << "\" is missing (fonts-liberation)\n";
            return 1;
        }
    }
    const QDir out(args.at(1));
    if (!out.mkpath(QStringLiteral("."))) {
        err << "render_help_pages: cannot create " << args.at(1) << '\n';
        return 1;
    }
    tools::HelpPages pages;
    if (!pages.isStaged()) {
        err << "render_help_pages: the main window did not draw Fe, O and Ar\n";
        return 1;
    }
    const QString failed = pages.writeAll(out);
    if (!failed.isEmpty()) {
        err << "render_help_pages: cannot write " << failed << " in " << out.absolutePath() << '\n';
        return 1;
    }
    return 0;
}
