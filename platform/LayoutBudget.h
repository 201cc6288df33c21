#pragma once

#include <QFontMetricsF>
#include <QTextCharFormat>
#include <QtGlobal>

#include <optional>

class QString;

namespace platform {

// A running upper bound on the size Qt's text layout will give a document, wrapped at any width
// from `narrowestWidth` up or not wrapped at all, kept while the document is read so that reading
// can stop where the layout would fail. Qt lays a document out for minutes once it is taller than
// about 2^23 pixels, and its fixed-point widths overflow past 2^25 pixels, after which a line
// reports a width of a few pixels.
class LayoutBudget {
public:
    // Half of each: the bound rests on the fonts' own metrics, and a fallback font may be taller.
    static constexpr qreal maxHeight = 4194304; // 2^22
    static constexpr qreal maxWidth = 16777216; // 2^24
    static constexpr qreal narrowestWidth = 200;

    LayoutBudget(qreal documentMargin, qreal tabDistance);

    // Counts `length` UTF-16 units of `text` from `from`, all in one format, as part of the
    // paragraph being read, indented by `indent` pixels. Returns how many of them fit: all, or
    // fewer where the rest would take the document past the bounds.
    qsizetype addText(const QString &text, qsizetype from, qsizetype length,
                      const QTextCharFormat &format, qreal indent);
    // Ends the paragraph being read with its mark in `format`. False when the paragraph does not
    // fit as a whole: then nothing of it is counted.
    bool endParagraph(const QTextCharFormat &format, qreal indent);
    // Tabs stop every `distance` pixels, in all that was read and all that follows. False when
    // what was read would no longer fit: then the distance stays as it was.
    bool setTabDistance(qreal distance, qreal indent);

private:
    struct Paragraph {
        qreal textWidth = 0; // tabs aside
        qsizetype tabs = 0;
        qsizetype lineBreaks = 0;
        qsizetype units = 0;
        qreal lineHeight = 0; // the tallest any of its lines can be
    };

    qreal lineWidth(qreal indent) const;
    qreal height(const Paragraph &p, qreal indent) const;
    qreal width(const Paragraph &p, qreal indent) const;
    bool fits(const Paragraph &p, qreal indent) const;
    qreal lineHeight(const QTextCharFormat &format);

    const qreal m_margin;
    qreal m_tabDistance;
    Paragraph m_paragraph;
    qreal m_height = 0;    // of the paragraphs ended
    qreal m_tabGrowth = 0; // how much they grow with each pixel of tab distance
    qreal m_widestText = 0;
    qsizetype m_mostTabs = 0;

    QTextCharFormat m_format;
    std::optional<QFontMetricsF> m_metrics;
    qreal m_lineHeight = 0;
};

} // namespace platform
