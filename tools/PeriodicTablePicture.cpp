/*
 * Paints the table in full colour and then reduces it to an indexed image. The whole layout
 * follows from the constants below: cellRect turns a row and column into pixels, and the cells,
 * headings and period numbers are placed from its result. Painting comes first because the
 * antialiased lettering needs blended colours. The class colours are handed to the palette so that
 * the cell backgrounds come through the reduction unchanged.
 */
#include "tools/PeriodicTablePicture.h"

#include "tools/ElementCells.h"
#include "tools/IndexedPalette.h"

#include <QFont>
#include <QPainter>

#include <array>

namespace tools {

namespace {

constexpr int pitch = 29;
constexpr int border = 2;
constexpr int labelWidth = 16;
constexpr int headingHeight = 16;
constexpr int seriesGap = 8;
// Neighbouring cells share a border, so 18 columns need one extra border at the end: 16 + 18 * 29
// + 2 = 540, which leaves left = (549 - 540) / 2 = 4.
constexpr int blockWidth = labelWidth + 18 * pitch + border;
// Rows 8 and 9 form a block of their own, hence two closing borders and the gap: 16 + 261 + 4 + 8
// = 289, so top = 25.
constexpr int blockHeight = headingHeight + 9 * pitch + 2 * border + seriesGap;
constexpr int left = (PeriodicTablePicture::drawnArea.width() - blockWidth) / 2;
constexpr int top = (PeriodicTablePicture::drawnArea.height() - blockHeight) / 2;

struct Heading {
    const char *text;
    int row; // the heading stands just above this row's cell
    int column;
};

constexpr std::array<Heading, 16> headings = {{
    {"IA", 1, 1},
    {"IIA", 2, 2},
    {"IIIB", 4, 3},
    {"IVB", 4, 4},
    {"VB", 4, 5},
    {"VIB", 4, 6},
    {"VIIB", 4, 7},
    {"IB", 4, 11},
    {"IIB", 4, 12},
    {"IIIA", 2, 13},
    {"IVA", 2, 14},
    {"VA", 2, 15},
    {"VIA", 2, 16},
    {"VIIA", 2, 17},
    {"VIIIA", 1, 18},
    {"VIII", 4, 8}, // spans columns 8 to 10 between two rules
}};

QFont font(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    // A size in pixels keeps the lettering independent of the screen's resolution setting.
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QRect headingRect(int row, int firstColumn, int lastColumn)
{
    const QRect first = PeriodicTablePicture::cellRect(row, firstColumn);
    const QRect last = PeriodicTablePicture::cellRect(row, lastColumn);
    // The box ends one pixel short of the cell. QRect::right() is the last column inside, hence
    // the + 1: three columns give 3 * 29 + 2 = 89 pixels.
    return QRect(first.left(), first.top() - 14, last.right() - first.left() + 1, 13);
}

void drawCell(QPainter &p, const ElementCell &cell)
{
    const QRect outer = PeriodicTablePicture::cellRect(cell.row, cell.column);
    // Adjacent cells overlap by the border width, and both paint it black, so the order of the
    // cells does not matter.
    p.fillRect(outer, Qt::black);
    const QRect inner = outer.adjusted(border, border, -border, -border);
    p.fillRect(inner, QColor::fromRgb(classColour(cell.elementClass)));

    p.setPen(Qt::black);
    p.setFont(font(8, false));
    const QString number = QString::number(cell.number);
    p.drawText(inner.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, number);

    const QRect middle = inner.adjusted(0, 8, 0, 0);
    if (cell.symbol) {
        p.setFont(font(13, true));
        p.drawText(middle, Qt::AlignHCenter | Qt::AlignVCenter, QString::fromLatin1(cell.symbol));
    } else {
        // Without a symbol the number appears twice, small in the corner and large here, in a
        // smaller font than a symbol gets.
        p.setFont(font(11, true));
        p.drawText(middle, Qt::AlignHCenter | Qt::AlignVCenter, number);
    }
}

void drawHeadings(QPainter &p)
{
    p.setPen(Qt::black);
    p.setFont(font(10, true));
    for (const Heading &h : headings) {
        const QString text = QString::fromLatin1(h.text);
        const bool spansThree = text == u"VIII";
        const QRect box = headingRect(h.row, h.column, spansThree ? h.column + 2 : h.column);
        p.drawText(box, Qt::AlignHCenter | Qt::AlignBottom, text);
        if (spansThree) {
            // Measured with the same font, box and alignment as the drawn text, so the rules stop
            // just short of the letters on either side.
            const QRect textBox = p.boundingRect(box, Qt::AlignHCenter | Qt::AlignBottom, text);
            const int ruleY = box.bottom() - 5;
            p.fillRect(QRect(QPoint(box.left() + 4, ruleY), QPoint(textBox.left() - 3, ruleY)),
                       Qt::black);
            p.fillRect(QRect(QPoint(textBox.right() + 3, ruleY), QPoint(box.right() - 4, ruleY)),
                       Qt::black);
        }
    }
}

void drawPeriodNumbers(QPainter &p)
{
    p.setPen(Qt::black);
    p.setFont(font(12, true));
    for (int period = 1; period <= 7; ++period) {
        const QRect cell = PeriodicTablePicture::cellRect(period, 1);
        // Two pixels narrower than the label column, to keep the digit clear of the cell border.
        const QRect label(left, cell.top(), labelWidth - 2, cell.height());
        p.drawText(label, Qt::AlignCenter, QString::number(period));
    }
}

// Relies on the element classes being numbered 0 to 8; the array size must follow if a class is
// added.
std::array<QRgb, 9> allClassColours()
{
    std::array<QRgb, 9> colours{};
    for (int i = 0; i < int(colours.size()); ++i)
        colours[i] = classColour(ElementClass(i));
    return colours;
}

} // namespace

QRect PeriodicTablePicture::cellRect(int row, int column)
{
    const int x = left + labelWidth + (column - 1) * pitch;
    int y = top + headingHeight + (row - 1) * pitch;
    // Row 7 ends with its border, then 8 white pixels follow before row 8. With top = 25, row 7
    // starts at y = 215 and row 8 at 254 instead of 244.
    if (row >= 8)
        y += border + seriesGap;
    return QRect(x, y, pitch + border, pitch + border);
}

QImage PeriodicTablePicture::render()
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read for the reduction.
        QPainter p(&image);
        for (const ElementCell &cell : elementCells())
            drawCell(p, cell);
        drawHeadings(p);
        drawPeriodNumbers(p);
    }
    const std::array<QRgb, 9> colours = allClassColours();
    return toIndexed(image, paletteWith(colours));
}

} // namespace tools
