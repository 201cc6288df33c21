#pragma once
// A document laid out as the two document views lay theirs out, and whether the size the layout
// gives can be right: shared by the tests, the benchmark and the RTF fuzzer.
#include <QAbstractTextDocumentLayout>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

// Where Qt's text layout fails: past about 2^23 pixels of height it runs for minutes; past 2^25
// pixels of width its fixed-point arithmetic overflows and a line reports a few pixels.
constexpr qreal layoutStallHeight = 8388608;
constexpr qreal layoutOverflowWidth = 33554432;

// Wrapped at a window's width, or not wrapped at all.
inline QSizeF layOut(QTextDocument &document, bool wrapped)
{
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(wrapped ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    document.setDefaultTextOption(option);
    document.setTextWidth(wrapped ? 400 : 0);
    return document.documentLayout()->documentSize();
}

// False for a size inside the range where the layout fails, and for an unwrapped width that falls
// short of the document's longest run of tabs: consecutive tabs each reach the next stop, and an
// overflowed width falls short of them. The layout places stops in 64ths of a pixel, so each tab
// may fall short by up to one of them.
inline bool layoutCanGive(const QTextDocument &document, bool wrapped, QSizeF size)
{
    qsizetype mostTabs = 0;
    if (!wrapped) {
        for (const QString &paragraph : document.toPlainText().split(u'\n'))
            mostTabs = std::max(mostTabs, paragraph.count(u'\t'));
    }
    const qreal leastWidth =
        qreal(mostTabs) * (document.defaultTextOption().tabStopDistance() - 1.0 / 64);
    return size.height() > 0 && size.height() < layoutStallHeight && size.width() > 0 &&
           size.width() < layoutOverflowWidth && size.width() >= leastWidth;
}
