/*
 * Sets the application's font and widget style, and keeps a text box from claiming three Ctrl
 * combinations as editing keys. The two jobs share no state: one acts once on the application
 * object, the other on one widget at a time, through an event filter.
 */
#include "platform/Fonts.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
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
    // 8.25 points make 11 pixels at 96 dots per inch.
    base.setPointSizeF(8.25);
    app.setFont(base);
}

namespace {

class AcceleratorPass : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            auto *key = static_cast<QKeyEvent *>(event);
            // The keypad flag is dropped before the exact comparison, so Ctrl+Shift+Z still
            // belongs to the box.
            const auto mods = key->modifiers() & ~Qt::KeypadModifier;
            if (mods == Qt::ControlModifier &&
                (key->key() == Qt::Key_Z || key->key() == Qt::Key_X || key->key() == Qt::Key_P)) {
                // Left unaccepted, the event goes on to the window's shortcuts.
                event->ignore();
                // The box never sees this query and cannot claim the key. If no shortcut takes it,
                // the key press that follows still reaches the box.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void passAcceleratorsThrough(QWidget *box)
{
    box->installEventFilter(new AcceleratorPass(box));
}

} // namespace platform
