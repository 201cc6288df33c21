/*
 * Checks the generated assets both as pictures and as raw bytes. The set is written once into a
 * temporary directory and the periodic table is rendered once in memory; most tests then read that
 * shared state without changing it. Cell tests compare positions and colours in the rendered
 * table, while the file tests decode header fields at fixed offsets. The last test writes a second
 * set and compares it with the first byte by byte.
 */
#include "tools/AssetFiles.h"
#include "tools/DnaPicture.h"
#include "tools/ElementCells.h"
#include "tools/PeriodicTablePicture.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;
using tools::PeriodicTablePicture;

namespace {

// Bitmap and icon fields are little-endian and not always aligned, so the value is assembled from
// bytes. The caller must pass an offset with four bytes left after it.
quint32 u32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 u16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// A file that cannot be opened reads as empty, which the header checks then report as a mismatch.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const tools::ElementCell *cellOf(int number)
{
    for (const tools::ElementCell &cell : tools::elementCells()) {
        if (cell.number == number)
            return &cell;
    }
    return nullptr;
}

} // namespace

class TestTools : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void periodicTableCell_data();
    void periodicTableCell();
    void periodicTableKeepsItsMargin();
    void aboutPictureHidesNothingAboveTheWindow();
    void bitmapHeaders();
    void iconFile();
    void outputIsReproducible();

private:
    // Removed with its contents when the test object is destroyed.
    QTemporaryDir m_dir;
    // Kept so that the data-driven cell test does not render the table again for each of its rows.
    QImage m_table;
};

// Qt Test runs this before the other tests and skips them if a check here fails, so they can rely
// on both members. An empty string from writeAssetFiles means success; otherwise it names what
// could not be written.
void TestTools::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(tools::writeAssetFiles(QDir(m_dir.path())), QString());
    m_table = PeriodicTablePicture::render();
}

// The rows cover all nine class colours and the places where the layout leaves a plain count.
// Elements 58 to 71 fill row 8 from column 3 to 16, for instance, so 72 resumes in row 6 at column
// 4. Values must follow the order and types of the columns above them.
void TestTools::periodicTableCell_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("symbol"); // empty: the number stands in its place
    QTest::addColumn<QRgb>("colour");

    QTest::newRow("H") << 1 << 1 << 1 << u"H"_s << qRgb(255, 102, 0);
    QTest::newRow("He") << 2 << 1 << 18 << u"He"_s << qRgb(255, 153, 102);
    QTest::newRow("Li") << 3 << 2 << 1 << u"Li"_s << qRgb(255, 204, 51);
    QTest::newRow("Be") << 4 << 2 << 2 << u"Be"_s << qRgb(153, 153, 255);
    QTest::newRow("B") << 5 << 2 << 13 << u"B"_s << qRgb(153, 255, 153);
    QTest::newRow("F") << 9 << 2 << 17 << u"F"_s << qRgb(255, 204, 102);
    QTest::newRow("Al") << 13 << 3 << 13 << u"Al"_s << qRgb(204, 102, 204);
    QTest::newRow("Si") << 14 << 3 << 14 << u"Si"_s << qRgb(153, 255, 153);
    QTest::newRow("Sc") << 21 << 4 << 3 << u"Sc"_s << qRgb(102, 153, 204);
    QTest::newRow("Ge") << 32 << 4 << 14 << u"Ge"_s << qRgb(204, 102, 204);
    QTest::newRow("As") << 33 << 4 << 15 << u"As"_s << qRgb(153, 255, 153);
    QTest::newRow("Te") << 52 << 5 << 16 << u"Te"_s << qRgb(153, 255, 153);
    QTest::newRow("Cs") << 55 << 6 << 1 << u"Cs"_s << qRgb(255, 204, 51);
    // The asterisk here and the plus before Ac are part of the stored symbol and are drawn with
    // it.
    QTest::newRow("La in column 3") << 57 << 6 << 3 << u"*La"_s << qRgb(102, 153, 204);
    QTest::newRow("Ce opens the lanthanides") << 58 << 8 << 3 << u"Ce"_s << qRgb(153, 204, 255);
    QTest::newRow("Lu closes them") << 71 << 8 << 16 << u"Lu"_s << qRgb(153, 204, 255);
    QTest::newRow("Hf after La") << 72 << 6 << 4 << u"Hf"_s << qRgb(102, 153, 204);
    QTest::newRow("Po") << 84 << 6 << 16 << u"Po"_s << qRgb(204, 102, 204);
    QTest::newRow("At") << 85 << 6 << 17 << u"At"_s << qRgb(255, 204, 102);
    QTest::newRow("Rn") << 86 << 6 << 18 << u"Rn"_s << qRgb(255, 153, 102);
    QTest::newRow("Ra") << 88 << 7 << 2 << u"Ra"_s << qRgb(153, 153, 255);
    QTest::newRow("Ac in column 3") << 89 << 7 << 3 << u"+Ac"_s << qRgb(102, 153, 204);
    QTest::newRow("Th opens the actinides") << 90 << 9 << 3 << u"Th"_s << qRgb(153, 204, 255);
    QTest::newRow("Lr closes them") << 103 << 9 << 16 << u"Lr"_s << qRgb(153, 204, 255);
    QTest::newRow("Rf after Ac") << 104 << 7 << 4 << u"Rf"_s << qRgb(102, 153, 204);
    QTest::newRow("Ha") << 105 << 7 << 5 << u"Ha"_s << qRgb(102, 153, 204);
    QTest::newRow("106 by number") << 106 << 7 << 6 << QString() << qRgb(102, 153, 204);
    QTest::newRow("112 by number") << 112 << 7 << 12 << QString() << qRgb(102, 153, 204);
}

void TestTools::periodicTableCell()
{
    QFETCH(int, number);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, symbol);
    QFETCH(QRgb, colour);

    const tools::ElementCell *cell = cellOf(number);
    QVERIFY(cell);
    QCOMPARE(cell->row, row);
    QCOMPARE(cell->column, column);
    // A null symbol compares as an empty string, which is how the data rows mark a cell that shows
    // its number.
    QCOMPARE(cell->symbol ? QString::fromLatin1(cell->symbol) : QString(), symbol);

    // The cell's colour must survive the reduction to 256 colours exactly; its corner
    // inside the border holds no lettering.
    const QRect r = PeriodicTablePicture::cellRect(row, column);
    QCOMPARE(r.width(), r.height());
    // right() and bottom() are the last pixels inside. The cell at row 1, column 1 spans x = 20 to
    // 50 with its border at 49 and 50, so the sample at 47 lies inside the coloured area.
    QCOMPARE(m_table.pixel(r.right() - 3, r.bottom() - 3), colour);
    QCOMPARE(m_table.pixel(r.topLeft()), qRgb(0, 0, 0));
    QCOMPARE(m_table.pixel(r.bottomRight()), qRgb(0, 0, 0));
}

void TestTools::periodicTableKeepsItsMargin()
{
    QCOMPARE(m_table.size(), PeriodicTablePicture::size);
    QCOMPARE(tools::elementCells().size(), std::size_t(112));
    // Covers x = 0 to 548 and y = 0 to 338; the scan below therefore tests the strips to the right
    // and at the bottom.
    const QRect drawn(QPoint(0, 0), PeriodicTablePicture::drawnArea);
    for (const tools::ElementCell &cell : tools::elementCells())
        QVERIFY2(drawn.contains(PeriodicTablePicture::cellRect(cell.row, cell.column)),
                 qPrintable(QString::number(cell.number)));
    for (int y = 0; y < m_table.height(); ++y) {
        for (int x = 0; x < m_table.width(); ++x) {
            // Exact comparison works because white has its own palette entry; pixel() looks the
            // index up in the colour table.
            if (!drawn.contains(x, y) && m_table.pixel(x, y) != qRgb(255, 255, 255))
                QFAIL(qPrintable(u"not white at %1, %2"_s.arg(x).arg(y)));
        }
    }
}

void TestTools::aboutPictureHidesNothingAboveTheWindow()
{
    // The about box shows the picture from 56 pixels down: the helix must not start up there.
    const QImage picture = tools::DnaPicture::render();
    QCOMPARE(picture.size(), tools::DnaPicture::size);
    for (int y = 0; y < 56; ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // qRgb sets full alpha, so a transparent pixel would fail here as well as a coloured
            // one.
            if (picture.pixel(x, y) != qRgb(0, 0, 0))
                QFAIL(qPrintable(u"drawn at %1, %2"_s.arg(x).arg(y)));
        }
    }
}

// Offsets count from the start of the file: a 14-byte file header, then a 40-byte information
// header with width at 18, height at 22, bits per pixel at 28 and compression at 30, where 0 means
// none. Rows stored from the top would have a negative height and fail the comparison.
void TestTools::bitmapHeaders()
{
    const QByteArray about = readAll(m_dir.filePath(u"about-dna.bmp"_s));
    QVERIFY(about.startsWith("BM"));
    QCOMPARE(u32(about, 18), 480u);
    QCOMPARE(u32(about, 22), 640u);
    QCOMPARE(u16(about, 28), quint16(24));
    QCOMPARE(u32(about, 30), 0u);

    const QByteArray table = readAll(m_dir.filePath(u"periodic-table.bmp"_s));
    QVERIFY(table.startsWith("BM"));
    QCOMPARE(u32(table, 18), 568u);
    QCOMPARE(u32(table, 22), 354u);
    QCOMPARE(u16(table, 28), quint16(8));
    // In this field 0 stands for the full number of colours the depth allows, so both values mean
    // 256.
    QVERIFY(u32(table, 46) == 0 || u32(table, 46) == 256);
    // The pixels must follow the headers and the four-byte palette entries directly, at 1078.
    QCOMPARE(u32(table, 10), 14u + 40u + 256u * 4u);
}

// Walks the icon directory and checks that every entry describes the bitmap it points to, then
// reads the images back through Qt. The file starts with three 16-bit fields: a zero, the type, 1
// for icons, and the image count.
void TestTools::iconFile()
{
    const QString path = m_dir.filePath(u"icon.ico"_s);
    const QByteArray ico = readAll(path);
    QCOMPARE(u16(ico, 0), quint16(0));
    QCOMPARE(u16(ico, 2), quint16(1));
    QCOMPARE(u16(ico, 4), quint16(3));
    const int sizes[] = {32, 16, 32};
    const int bits[] = {4, 4, 1};
    // Start of the first bitmap, 54, just past the directory. It advances by each image's length,
    // so the entries must point to bitmaps lying back to back.
    quint32 end = 6 + 3 * 16;
    for (int i = 0; i < 3; ++i) {
        const int entry = 6 + 16 * i;
        QCOMPARE(int(uchar(ico[entry])), sizes[i]);
        QCOMPARE(int(uchar(ico[entry + 2])), 1 << bits[i]);
        QCOMPARE(int(u16(ico, entry + 6)), bits[i]);
        QCOMPARE(u32(ico, entry + 12), end);
        // Rows are padded to four bytes. 32 pixels at 4 bits take 16 bytes plus 4 of mask, so that
        // image has 40 + 64 + 20 * 32 = 744 bytes; the other two have 296 and 304.
        const int rowBytes = (sizes[i] * bits[i] + 31) / 32 * 4;
        const int maskRowBytes = (sizes[i] + 31) / 32 * 4;
        const quint32 length = 40 + 4 * (1u << bits[i]) + (rowBytes + maskRowBytes) * sizes[i];
        QCOMPARE(u32(ico, entry + 8), length);
        QCOMPARE(u32(ico, int(end)), 40u);
        // The height in an icon's bitmap header counts the colour rows and the mask rows together,
        // so 32 pixels are stored as 64.
        QCOMPARE(int(u32(ico, int(end) + 8)), 2 * sizes[i]);
        QCOMPARE(int(u16(ico, int(end) + 14)), bits[i]);
        end += length;
    }
    // 54 + 744 + 296 + 304 = 1398; a longer file would carry bytes that no entry describes.
    QCOMPARE(quint32(ico.size()), end);

    // An independent reader sees the same pictures as the PNG copies, transparency included.
    QImageReader reader(path, "ico");
    QCOMPARE(reader.imageCount(), 3);
    const QString pngs[] = {u"icon-32.png"_s, u"icon-16.png"_s};
    for (int i = 0; i < 2; ++i) {
        QVERIFY(reader.jumpToImage(i));
        // Both sides are converted to one format, since the two readers may deliver different ones
        // and image equality depends on it.
        const QImage fromIco = reader.read().convertToFormat(QImage::Format_ARGB32);
        const QImage png(m_dir.filePath(pngs[i]));
        QCOMPARE(png.size(), QSize(sizes[i], sizes[i]));
        QVERIFY(png.hasAlphaChannel());
        QCOMPARE(qAlpha(png.pixel(0, 0)), 0);
        QCOMPARE(fromIco, png.convertToFormat(QImage::Format_ARGB32));
    }
    // The third image is the two-colour one, which has no PNG copy to match and is compared with
    // the colour icon by its rules instead.
    QVERIFY(reader.jumpToImage(2));
    const QImage mono = reader.read().convertToFormat(QImage::Format_ARGB32);
    const QImage colour(m_dir.filePath(u"icon-32.png"_s));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb m = mono.pixel(x, y);
            QVERIFY(qAlpha(m) == 0 || m == qRgb(0, 0, 0) || m == qRgb(255, 255, 255));
            // The white client area stays white; the window has the same outline.
            if (colour.pixel(x, y) == qRgb(255, 255, 255))
                QCOMPARE(m, qRgb(255, 255, 255));
            // Tested in one direction only: about half of the grey shadow is transparent in two
            // colours, so the reverse would fail.
            if (qAlpha(colour.pixel(x, y)) == 0)
                QCOMPARE(qAlpha(m), 0);
        }
    }
}

void TestTools::outputIsReproducible()
{
    QTemporaryDir again;
    QVERIFY(again.isValid());
    QCOMPARE(tools::writeAssetFiles(QDir(again.path())), QString());
    const QStringList names = QDir(m_dir.path()).entryList(QDir::Files);
    // Guards the loop below, which would pass without comparing anything if the directory were
    // empty.
    QCOMPARE(names.size(), 6);
    for (const QString &name : names)
        QVERIFY2(readAll(m_dir.filePath(name)) == readAll(again.filePath(name)), qPrintable(name));
}

// The macro also creates the application object that font drawing needs. The moc output is
// included at the end because the Q_OBJECT class is defined in this source file and must be
// complete first.
QTEST_MAIN(TestTools)
#include "tst_tools.moc"
