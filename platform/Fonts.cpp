/*
 * Sets the fonts and style that the whole application draws with. The substitutions are names Qt
 * falls back on when a requested family is not installed, so windows can go on asking for the
 * original fonts.
 */
#include "platform/Fonts.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <QWidget>

namespace platform {

void prepareLook(QApplication &app)
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Shell Dlg"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman CE"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Century Gothic CE"), QStringLiteral("URW Gothic"));
    QFont::insertSubstitution(QStringLiteral("Century Gothic"), QStringLiteral("URW Gothic"));
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont base(QStringLiteral("Liberation Sans"));
    // At 96 dots per inch this is 8.25 * 96 / 72 = 11 pixels.
    base.setPointSizeF(8.25);
    app.setFont(base);
}

} // namespace platform
