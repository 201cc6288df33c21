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
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray rtf = file.readAll();
        const RtfReading reading = readRtf(rtf, document());
        // Whoever looks at a document that shows only in part learns why, and where it ends.
        if (reading.cut)
            qWarning("%s: too large to show whole: reading stopped at byte %lld of %lld, after "
                     "paragraph %d",
                     qPrintable(resourcePath), static_cast<long long>(reading.stoppedAt),
                     static_cast<long long>(rtf.size()), document()->blockCount());
        else if (!reading.wellFormed)
            qWarning("%s: not well formed: reading stopped at byte %lld of %lld",
                     qPrintable(resourcePath), static_cast<long long>(reading.stoppedAt),
                     static_cast<long long>(rtf.size()));
    } else {
        qWarning("%s: cannot be read: %s", qPrintable(resourcePath),
                 qPrintable(file.errorString()));
    }
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

} // namespace platform
