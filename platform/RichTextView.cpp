#include "platform/RichTextView.h"

#include "platform/RtfReader.h"

#include <QFile>
#include <QScrollBar>

namespace platform {

RichTextView::RichTextView(const QString &resourcePath, ScrollBars bars, QWidget *parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    // The keyboard moves through the text, so the view is worth the focus the tab order gives it.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (bars == ScrollBars::Both) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setLineWrapMode(QTextEdit::NoWrap);
    } else {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setLineWrapMode(QTextEdit::WidgetWidth);
    }

    QFile file(resourcePath);
    if (file.open(QIODevice::ReadOnly))
        readRtf(file.readAll(), document());
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

} // namespace platform
