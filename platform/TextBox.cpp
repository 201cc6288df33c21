/*
 * Adapts single-line edits to take line breaks, keep surrogate pairs whole and leave some Ctrl
 * keys to the window. Text changes pass through a validator that repairs the text and cursor
 * instead of refusing the edit. The key filter is separate: it works on the widget it is installed
 * on, and a TextBox does not install it for itself.
 */
#include "platform/TextBox.h"

#include <QKeyEvent>
#include <QValidator>

namespace platform {

namespace {

class AcceleratorPass : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            auto *key = static_cast<QKeyEvent *>(event);
            // Keypad state is ignored, but Shift or Alt alongside Ctrl makes it another key.
            const auto mods = key->modifiers() & ~Qt::KeypadModifier;
            if (mods == Qt::ControlModifier &&
                (key->key() == Qt::Key_Z || key->key() == Qt::Key_X || key->key() == Qt::Key_P)) {
                // Left unaccepted, the event goes on to the window's shortcuts.
                event->ignore();
                // Stops the event before the box can accept it, which would turn the key into an
                // editing command.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

bool isLoneSurrogate(const QString &text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate())
        return i + 1 == text.size() || !text.at(i + 1).isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !text.at(i - 1).isHighSurrogate();
    return false;
}

// Sees every change, whether typed, pasted, dropped or set, after the limit has cut it, and
// takes out a surrogate left without its partner.
class WholeCharacters final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        QString whole;
        // The cursor moves back once for each unit dropped before it: with pos 3 and a lone half
        // at index 2 it becomes 2, while one at index 3 leaves it alone.
        int wholePos = pos;
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (!isLoneSurrogate(input, i))
                whole += input.at(i);
            else if (i < pos)
                --wholePos;
        }
        if (whole.size() != input.size()) {
            input = whole;
            pos = wholePos;
        }
        return Acceptable;
    }
};

} // namespace

void passAcceleratorsThrough(QWidget *box)
{
    // The box owns the filter, so it lives as long as the box.
    box->installEventFilter(new AcceleratorPass(box));
}

TextBox::TextBox(bool multiLine, QWidget *parent) : QLineEdit(parent), m_multiLine(multiLine)
{
    setTextMargins(0, 0, 0, 0);
    setValidator(new WholeCharacters(this));
    if (multiLine)
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    // The keypad's Enter carries KeypadModifier, so that is masked out; with Shift or Ctrl held,
    // the key goes to QLineEdit.
    if (m_multiLine && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        insert(QStringLiteral("\r\n"));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace platform
