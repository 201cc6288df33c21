/*
 * Turns plain Enter into an inserted line break when the box is multi-line.
 */
#include "platform/TextBox.h"

#include <QKeyEvent>

namespace platform {

TextBox::TextBox(bool multiLine, QWidget *parent) : QLineEdit(parent), m_multiLine(multiLine)
{
    setTextMargins(0, 0, 0, 0);
    if (multiLine)
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    // The keypad's Enter carries KeypadModifier, so that bit is ignored; with Shift or Ctrl the
    // key goes to QLineEdit.
    if (m_multiLine && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        insert(QStringLiteral("\r\n"));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace platform
