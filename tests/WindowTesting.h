#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QTextCharFormat>

// What a control shows as its caption: a button's or label's text, a frame's title.
inline QString captionOf(QWidget *w)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->title();
    return {};
}

// Every window goes, at once rather than at the next turn of the event loop, so the next test
// starts with none.
inline void deleteAllWindows()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Points above the baseline: Qt keeps a raise as a share of the font's ascent plus descent,
// measured here at a large size, so hinting does not round the metrics.
inline qreal raisedPoints(const QTextCharFormat &format)
{
    QFont font = format.font();
    font.setPixelSize(1000);
    const QFontMetricsF metrics(font);
    return format.baselineOffset() / 100 * (metrics.ascent() + metrics.descent()) / 1000 *
           format.fontPointSize();
}
