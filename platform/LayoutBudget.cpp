#include "platform/LayoutBudget.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Measured a piece at a time: even at the largest size a piece stays far inside the fixed-point
// range the measuring itself works in.
constexpr qsizetype pieceLength = 1024;

} // namespace

LayoutBudget::LayoutBudget(qreal documentMargin, qreal tabDistance)
    : m_margin(documentMargin), m_tabDistance(tabDistance)
{
}

qsizetype LayoutBudget::addText(const QString &text, qsizetype from, qsizetype length,
                                const QTextCharFormat &format, qreal indent)
{
    Paragraph p = m_paragraph;
    p.lineHeight = std::max(p.lineHeight, lineHeight(format));
    qsizetype counted = 0;
    // Past the first piece that does not fit, pieces halve, so counting stops within a character
    // of where the text outgrows the bounds.
    qsizetype longest = pieceLength;
    while (counted < length) {
        qsizetype n = std::min(longest, length - counted);
        const qsizetype start = from + counted;
        if (n < length - counted && text.at(start + n - 1).isHighSurrogate())
            ++n;
        QString piece = text.mid(start, n);
        const qsizetype tabs = piece.count(u'\t');
        if (tabs > 0)
            piece.remove(u'\t');
        Paragraph next = p;
        next.textWidth += m_metrics->horizontalAdvance(piece);
        next.tabs += tabs;
        next.lineBreaks += piece.count(QChar::LineSeparator);
        next.units += n;
        if (fits(next, indent)) {
            p = next;
            m_paragraph = p;
            counted += n;
        } else if (longest > 1) {
            longest /= 2;
        } else {
            break;
        }
    }
    return counted;
}

bool LayoutBudget::endParagraph(const QTextCharFormat &format, qreal indent)
{
    Paragraph p = m_paragraph;
    // The mark's own line: an empty paragraph takes the height of its mark.
    p.lineHeight = std::max(p.lineHeight, lineHeight(format));
    if (!fits(p, indent))
        return false;
    m_height += height(p, indent);
    const qreal line = lineWidth(indent);
    if (line >= 1)
        m_tabGrowth += 2 * qreal(p.tabs) * p.lineHeight / line;
    m_widestText = std::max(m_widestText, std::max<qreal>(indent, 0) + p.textWidth);
    m_mostTabs = std::max(m_mostTabs, p.tabs);
    m_paragraph = Paragraph{};
    return true;
}

bool LayoutBudget::setTabDistance(qreal distance, qreal indent)
{
    // The bound keeps the widest distance set: a narrower one only makes the layout smaller.
    if (distance <= m_tabDistance)
        return true;
    const qreal grownHeight = m_height + m_tabGrowth * (distance - m_tabDistance);
    const qreal widest = m_widestText + qreal(m_mostTabs) * distance + 2 * m_margin;
    const qreal before = m_tabDistance;
    m_tabDistance = distance;
    const bool fitsStill =
        grownHeight + 2 * m_margin <= maxHeight && widest <= maxWidth && fits(m_paragraph, indent);
    if (!fitsStill) {
        m_tabDistance = before;
        return false;
    }
    m_height = grownHeight;
    return true;
}

// The width the lines have at the narrowest; below a pixel, each line may hold a single character.
qreal LayoutBudget::lineWidth(qreal indent) const
{
    return narrowestWidth - 2 * m_margin - std::max<qreal>(indent, 0);
}

qreal LayoutBudget::height(const Paragraph &p, qreal indent) const
{
    // Every line holds at least one character, the last one perhaps none.
    qreal lines = qreal(p.units) + 1;
    const qreal line = lineWidth(indent);
    if (line >= 1) {
        // A line breaks only where what follows does not fit on it, so any two lines in a row
        // hold more than a line's width.
        const qreal width = p.textWidth + qreal(p.tabs) * m_tabDistance;
        lines = std::min(lines, 2 * width / line + 2 + qreal(p.lineBreaks));
    }
    return lines * p.lineHeight;
}

qreal LayoutBudget::width(const Paragraph &p, qreal indent) const
{
    // Unwrapped, a tab reaches at most one tab distance further.
    return std::max<qreal>(indent, 0) + p.textWidth + qreal(p.tabs) * m_tabDistance + 2 * m_margin;
}

bool LayoutBudget::fits(const Paragraph &p, qreal indent) const
{
    return m_height + height(p, indent) + 2 * m_margin <= maxHeight && width(p, indent) <= maxWidth;
}

qreal LayoutBudget::lineHeight(const QTextCharFormat &format)
{
    if (!m_metrics || format != m_format) {
        m_format = format;
        m_metrics.emplace(format.font());
        // The layout rounds each line's ascent and descent up to whole pixels.
        const qreal text = std::ceil(m_metrics->ascent()) + std::ceil(m_metrics->descent()) +
                           std::ceil(std::max<qreal>(m_metrics->leading(), 0)) + 1;
        // Raised or lowered text moves by a share of its height; script text by at most its
        // height.
        const bool script = format.verticalAlignment() == QTextCharFormat::AlignSuperScript ||
                            format.verticalAlignment() == QTextCharFormat::AlignSubScript;
        m_lineHeight =
            text * (script ? 2 : 1) + std::abs(format.baselineOffset()) / 100 * m_metrics->height();
    }
    return m_lineHeight;
}

} // namespace platform
