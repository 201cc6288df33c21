/*
 * Tests the platform layer against known results: bitmap decoding, twips and colours, the RTF
 * reader, the read-only rich text view, the length-limited text box and the wrapping option
 * button. Qt Test runs each private slot once per row that its partner ending in _data supplies.
 * The reader tests pass bytes to readRtf(), which fills a QTextDocument, then compare its blocks,
 * formats and plain text with the row and, for difficult input, lay the document out. The widget
 * tests put their widgets into one shared window pointer, and cleanup() frees it after each run.
 */
#include "platform/Bitmap.h"
#include "platform/Rgb.h"
#include "platform/RichTextView.h"
#include "platform/RtfReader.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "platform/WrapButton.h"

#include "DemandingDocuments.h"
#include "LaidOut.h"
#include "Watchdog.h"
#include "WindowTesting.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryFile>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace Qt::StringLiterals;
using platform::readRtf;
using platform::RichTextView;

namespace {

const QString elementPath = QStringLiteral(":/assets/Element.rtf");
const QString helpPath = QStringLiteral(":/assets/Pomoč.rtf");

// An unreadable path gives empty bytes and not an error. The row "empty" of malformed_data()
// expects such input to be reported as not well formed.
QByteArray resource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Walks the block's runs of equal format. Fragment positions count from the start of the document,
// so the block's own position is taken off first. A run that starts at 5 with length 3 answers for
// offsets 5, 6 and 7, but not 8.
QTextCharFormat formatAt(const QTextBlock &block, int offset)
{
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int start = fragment.position() - block.position();
        if (offset >= start && offset < start + fragment.length())
            return fragment.charFormat();
    }
    // An offset past the block's text gets an empty format, which paragraphs() then rejects
    // because it has no foreground brush.
    return {};
}

// The piece ends at its first zero byte, so this cannot build input with zero bytes in it.
QByteArray repeated(const char *piece, int times)
{
    return QByteArray(piece).repeated(times);
}

const QColor black(0, 0, 0);
const QColor red(255, 0, 0);
const QColor magenta(255, 0, 255);
const QColor navy(0, 0, 128);
const QColor green(0, 128, 0);
const QColor blue(0, 0, 255);

// Order matters in these two lists: paragraphs() compares them as whole lists with the families
// stored in the character format.
const QStringList textFont{QStringLiteral("Times New Roman CE"), QStringLiteral("Times New Roman")};
const QStringList symbolFont{QStringLiteral("MT Symbol"), QStringLiteral("Symbol")};

} // namespace

// Qt Test finds the tests through the private slots, so a slot declared here becomes a test unless
// it is a _data function or a reserved name such as cleanup().
class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void bitmapsDecodeLikeQt_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("24-bit about picture") << QStringLiteral(":/assets/about-dna.bmp");
        QTest::newRow("8-bit periodic table") << QStringLiteral(":/assets/periodic-table.bmp");
    }
    // Qt's own decoder gives the expected picture. Both images are converted to RGB32 before the
    // comparison, so a palette image and a true-colour one count as equal when their pixels have
    // the same colours.
    void bitmapsDecodeLikeQt()
    {
        QFETCH(QString, path);
        const QImage fast = platform::readBitmap(path);
        const QImage qt(path);
        QVERIFY(!fast.isNull());
        QCOMPARE(fast.size(), qt.size());
        QCOMPARE(fast.convertToFormat(QImage::Format_RGB32),
                 qt.convertToFormat(QImage::Format_RGB32));
    }

    void brokenBitmapsEndCleanly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The two signature bytes and 52 zeros make 54 bytes, the length of a BMP file header (14)
        // and the common information header (40).
        QByteArray header = QByteArray("BM") + QByteArray(52, '\0');
        // Writes the lowest byte first, as BMP fields need: 16000 is 0x3e80, so the four bytes
        // become 80, 3e, 00, 00. The array must already reach at least to at + 3.
        auto put32 = [](QByteArray &b, int at, quint32 v) {
            for (int i = 0; i < 4; ++i)
                b[at + i] = char((v >> (8 * i)) & 0xff);
        };
        // A plausible header with no pixels behind it: data offset 54, header size 40, 16000 by
        // 16000 at 24 bits. The picture it promises takes 16000 * 3 * 16000 = 768,000,000 bytes,
        // while the file ends after 54.
        QByteArray huge = header;
        put32(huge, 10, 54);
        put32(huge, 14, 40);
        put32(huge, 18, 16000);
        put32(huge, 22, 16000);
        huge[26] = 1;
        huge[28] = 24;
        // The 2 by 2 size makes the picture small, so the data offset is what is wrong here.
        // 0x7fffffff is the largest signed 32-bit value: adding even one byte to it in such a type
        // would overflow.
        QByteArray badOffset = huge;
        put32(badOffset, 18, 2);
        put32(badOffset, 22, 2);
        put32(badOffset, 10, 0x7fffffff);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a bitmap") << QByteArray("GIF89a");
        QTest::newRow("header only") << header;
        QTest::newRow("pixels missing") << huge;
        QTest::newRow("offset past the end") << badOffset;
    }
    // readBitmap() takes a path, so the bytes go through a real file. Closing it writes out what
    // is still buffered, and the file itself stays until the QTemporaryFile object goes out of
    // scope at the end of the test.
    void brokenBitmapsEndCleanly()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(bytes);
        file.close();
        QVERIFY(platform::readBitmap(file.fileName()).isNull());
    }

    // One pixel is 15 twips, also for negative values: -840 / 15 = -56. The rectangle is given as
    // left, top, width and height, each divided alone: 465 / 15 = 31, 2100 / 15 = 140, 11355 / 15
    // = 757, 5205 / 15 = 347.
    void twipsAndColours()
    {
        QCOMPARE(platform::pixels(15), 1);
        QCOMPARE(platform::pixels(-840), -56);
        QCOMPARE(platform::pixelRect({465, 2100, 11355, 5205}), QRect(31, 140, 757, 347));
        // A component above 255 counts as 255.
        QCOMPARE(platform::rgb(300, 0, 0), (platform::Rgb{255, 0, 0}));
        QCOMPARE(platform::rgb(8, 128, 0), (platform::Rgb{8, 128, 0}));
    }

    void cleanup();

    void documentSettings_data();
    void documentSettings();
    void paragraphs_data();
    void paragraphs();
    void decoding_data();
    void decoding();
    void malformed_data();
    void malformed();
    void demandingDocuments_data();
    void demandingDocuments();
    void cutDocumentWarns();
    void viewOpensAtTop_data();
    void viewOpensAtTop();
    void limitKeepsWholeCharacters_data();
    void limitKeepsWholeCharacters();
    void optionIndicatorFitsItsBox_data();
    void optionIndicatorFitsItsBox();

private:
    // Becomes null by itself when the window is destroyed, so a window that is already gone is not
    // deleted twice.
    QPointer<QWidget> m_window;
};

// Qt Test calls this after each test function and each data row, also when a check has failed and
// returned early. Tests can therefore leave their window and its child widgets undeleted. For
// tests that made no window the pointer is null and the delete does nothing.
void TestPlatform::cleanup()
{
    delete m_window.data();
}

// The counts include empty paragraphs, such as the last one of the help text, which
// paragraphs_data() checks as number 48.
void TestPlatform::documentSettings_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("paragraphs");

    QTest::newRow("Element") << elementPath << 122;
    QTest::newRow("Pomoč") << helpPath << 48;
}

// Checks what holds for the whole document. The tab distance is in pixels: 720 twips at 15 to the
// pixel are 48.
void TestPlatform::documentSettings()
{
    QFETCH(QString, path);
    QFETCH(int, paragraphs);

    QTextDocument document;
    QVERIFY(readRtf(resource(path), &document).whole());
    QCOMPARE(document.blockCount(), paragraphs);
    // Tabs every 720 twips.
    QCOMPARE(document.defaultTextOption().tabStopDistance(), 48.0);
}

// Each row picks one paragraph and one character in it, and gives the text of the whole paragraph
// with the format at that character. Where a format changes inside a paragraph, two or three rows
// share the text and differ in the offset.
void TestPlatform::paragraphs_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("paragraph"); // counted from 1
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset"); // of the character whose format is checked; -1: the mark's
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("indent");  // twips
    QTest::addColumn<qreal>("raise"); // points
    QTest::addColumn<QStringList>("families");

    // Fills in what the chosen Element paragraphs have in common: not bold, black, no indent and
    // the text font. A row with another colour or indent needs the full list of columns, as the
    // help rows have.
    const auto element = [](const char *name, int paragraph, const QString &text, int offset,
                            qreal points, qreal raise = 0) {
        QTest::newRow(name) << elementPath << paragraph << text << offset << points << false
                            << black << 0 << raise << textFont;
    };
    // An empty paragraph has no character to ask, so offset -1 selects the format of the paragraph
    // mark.
    element("Element 1 empty line", 1, QString(), -1, 9);
    element("Element 2 header", 2, QStringLiteral("Element\tAtomska\tGostota\tLeto\t"), 0, 9);
    // Offset 8 is the 3 of cm3: a tab, four letters, a tab, then c at 6 and m at 7. It is 6 points
    // high and raised by 4.5. The next row takes the slash at 9, where size and baseline must be
    // back to normal.
    element("Element 3 superscript", 3, QStringLiteral("\tmasa\tcm3/g\todkritja\t"), 8, 6, 4.5);
    element("Element 3 after the superscript", 3, QStringLiteral("\tmasa\tcm3/g\todkritja\t"), 9,
            9);
    element("Element 4 tabs only", 4, QStringLiteral("\t\t\t\t"), 3, 9);
    // The blank before the tab belongs to the expected text. This row and those for Li, Sn and No
    // would fail if the reader trimmed blanks next to tabs.
    element("Element H blank after density", 5, QStringLiteral("H\t1,0\t0.08988 \t1766\t"), 0, 9);
    element("Element Li blanks after density and year", 7,
            QStringLiteral("Li\t6,9\t0.53 \t1817 \t"), 0, 9);
    element("Element Sn blank after year", 54, QStringLiteral("Sn\t118,7\t7.31\t* \t"), 0, 9);
    element("Element Uno", 82, QStringLiteral("Uno\t265\t?\tnedoločeno\t"), 15, 9);
    element("Element No blank after density", 115, QStringLiteral("No\t259\t? \t1957\t"), 0, 9);
    element("Element Lr last row", 116, QStringLiteral("Lr\t260\t?\t1961\t"), 0, 9);
    element("Element 117 empty before the legend", 117, QString(), -1, 9);
    element("Element 118 legend", 118, QStringLiteral("Legenda znakov :"), 0, 11);
    element("Element 120 legend", 120,
            QStringLiteral("* (letnice) - Element je bil poznan že prazgodovinskim civilizacijam."),
            20, 11);
    element("Element 121 legend", 121,
            QStringLiteral("? (atomska masa) - Atomska masa tega elementa je še neznana."), 49, 11);

    // The help rows vary in weight, colour and indent, so these are arguments here. Only the raise
    // and the font families have defaults, which the superscript and arrow rows override.
    const auto help = [](const char *name, int paragraph, const QString &text, int offset,
                         qreal points, bool bold, const QColor &colour, int indent, qreal raise = 0,
                         const QStringList &families = textFont) {
        QTest::newRow(name) << helpPath << paragraph << text << offset << points << bold << colour
                            << indent << raise << families;
    };
    // The arrow rows check the final character, because it is set in the symbol font while the
    // words before it are not. The offset is computed from the string, so the text can change
    // without a recount.
    const auto last = [](const QString &text) { return int(text.size()) - 1; };
    const QString arrow15 = QStringLiteral("SPOZNAVANJE PROGRAMSKEGA VMESNIKA : ⇒");
    const QString arrow20 = QStringLiteral("\t- Reševanje nalog za izpolnjevanje formul ⇒");
    const QString line34 = QStringLiteral(
        "\t- Reševanje nalog za izpolnjevanje elektronske konfiguracije elementov ⇒");
    const QString arrow41 = QStringLiteral("REZULTAT REŠEVANJA NALOG : ⇒");
    const QString arrow45 = QStringLiteral("BAZA PODATKOV ⇒");

    help("Pomoč 1 title", 1, QStringLiteral("POMOČ  - F1"), 0, 14, false, red, 0);
    help("Pomoč 3 topics", 3, QStringLiteral("TEME POMOČI :"), 5, 12, true, black, 708);
    help("Pomoč 4 tabs at 10 point", 4, QStringLiteral("\t\t"), 0, 10, false, black, 0);
    // This row and the next read the same paragraph at offsets 0 and 2: the dash has 10 points and
    // the topic after the blank has 12.
    help("Pomoč 5 dash at 10 point", 5, QStringLiteral("- Spoznavanje programskega vmesnika"), 0,
         10, true, blue, 1416);
    help("Pomoč 5 topic at 12 point", 5, QStringLiteral("- Spoznavanje programskega vmesnika"), 2,
         12, true, blue, 1416);
    help("Pomoč 7 green topic", 7, QStringLiteral("- Reševanje nalog"), 2, 12, true, green, 1416);
    help("Pomoč 8 three tabs, not bold", 8,
         QStringLiteral("\t\t\t- Reševanje nalog za izpolnjevanje formul"), 3, 12, false, green, 0);
    help("Pomoč 11 navy", 11, QStringLiteral("\t\t- Rezultat reševanja nalog"), 2, 12, true, navy,
         0);
    help("Pomoč 13 magenta", 13, QStringLiteral("\t\t- Baza podatkov"), 2, 12, true, magenta, 0);
    help("Pomoč 15 arrow", 15, arrow15, last(arrow15), 12, true, blue, 0, 0, symbolFont);
    help("Pomoč 18 heading", 18, QStringLiteral("REŠEVANJE NALOG :"), 0, 12, true, green, 0);
    help("Pomoč 20 arrow", 20, arrow20, last(arrow20), 12, true, green, 0, 0, symbolFont);
    // Six tabs and four blanks are ten characters, so offset 9 is the last blank. The row shows
    // that blanks at the end of a paragraph survive.
    help("Pomoč 22 six tabs and four blanks", 22, QStringLiteral("\t\t\t\t\t\t    "), 9, 10, false,
         black, 0);
    help("Pomoč 24 blank after the plus", 24,
         QStringLiteral("\t\tNaboj, če je pozitiven, piši brez znaka + "), 2, 12, true, black, 0);
    // Offset 5 is the digit, after two tabs, two letters and a blank. It has 8 points and stands 6
    // points above the baseline.
    help("Pomoč 26 superscript 3", 26, QStringLiteral("\t\tFe 3"), 5, 8, true, black, 0, 6);
    help("Pomoč 29 superscript -2", 29, QStringLiteral("\t\tO-2"), 3, 8, true, black, 0, 6);
    help("Pomoč 29 symbol before the superscript", 29, QStringLiteral("\t\tO-2"), 2, 12, true,
         black, 0);
    // Offset 1 is the dash after the tab, offset 3 the first letter after the blank. The paragraph
    // thus goes from black to green, then to the symbol font at its last character.
    help("Pomoč 34 black dash", 34, line34, 1, 12, true, black, 0);
    help("Pomoč 34 green text", 34, line34, 3, 12, true, green, 0);
    help("Pomoč 34 green arrow", 34, line34, last(line34), 12, true, green, 0, 0, symbolFont);
    help("Pomoč 38 blanks after the symbol", 38, QStringLiteral("Ar   2, 8, 8"), 0, 12, true, black,
         1416);
    help("Pomoč 39 still bold", 39,
         QStringLiteral("Najprej število elektronov v lupini, nato vejica, nato presledek,..."), 0,
         12, true, black, 1416);
    help("Pomoč 41 arrow", 41, arrow41, last(arrow41), 12, true, navy, 0, 0, symbolFont);
    help("Pomoč 45 arrow", 45, arrow45, last(arrow45), 12, true, magenta, 0, 0, symbolFont);
    help("Pomoč 47 database", 47,
         QStringLiteral("- Periodni sistem elementov, Podatki o elementih, Elementi in njihova "
                        "kristalna struktura"),
         0, 12, true, magenta, 708);
    help("Pomoč 48 last paragraph", 48, QString(), -1, 12, true, magenta, 708);
}

void TestPlatform::paragraphs()
{
    QFETCH(QString, path);
    QFETCH(int, paragraph);
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    QFETCH(int, indent);
    QFETCH(qreal, raise);
    QFETCH(QStringList, families);

    QTextDocument document;
    QVERIFY(readRtf(resource(path), &document).whole());
    // Rows count paragraphs from 1 and Qt counts blocks from 0. A number past the end gives an
    // invalid block, which the next check catches before its text is compared.
    const QTextBlock block = document.findBlockByNumber(paragraph - 1);
    QVERIFY(block.isValid());
    QCOMPARE(block.text(), text);
    // The margin is kept in pixels with its fraction: 1416 twips are 94.4 pixels. Rounded to 94 it
    // would come back as 1410 and fail.
    QCOMPARE(block.blockFormat().leftMargin() * 15, qreal(indent));

    const QTextCharFormat format = offset < 0 ? block.charFormat() : formatAt(block, offset);
    QCOMPARE(format.fontPointSize(), points);
    QCOMPARE(format.fontWeight(), bold ? int(QFont::Bold) : int(QFont::Normal));
    // A format without this property still returns a default brush, whose colour is black. Without
    // this check the black rows would pass even if the reader had set no colour.
    QVERIFY(format.hasProperty(QTextFormat::ForegroundBrush));
    QCOMPARE(format.foreground().color(), colour);
    QCOMPARE(format.fontFamilies().toStringList(), families);
    // The raise must not come from Qt's superscript alignment, which also shrinks the font. It is
    // measured by raisedPoints() and compared with a small tolerance because it is a computed
    // fraction.
    QCOMPARE(format.verticalAlignment(), QTextCharFormat::AlignNormal);
    QVERIFY2(qAbs(raisedPoints(format) - raise) < 0.01,
             qPrintable(QString::number(raisedPoints(format))));
}

void TestPlatform::decoding_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    // The character set of the current font chooses the code page. The byte e8 is č here and è in
    // the next row, where the font has character set 0.
    QTest::newRow("code page 1250 for character set 238")
        << QByteArray(R"({\rtf1{\fonttbl{\f0\fcharset238 T;}}\f0 \'e8\'9a\'9e\'c8\'8a\'8e\'b9})")
        << QStringLiteral("čšžČŠŽą");
    QTest::newRow("code page 1252 for character set 0")
        << QByteArray(R"({\rtf1{\fonttbl{\f0\fcharset0 T;}}\f0 \'e8\'b9})") << QStringLiteral("è¹");
    QTest::newRow("code page 1252 for an unknown font")
        << QByteArray(R"({\rtf1\f7 \'e8})") << QStringLiteral("è");
    // The byte e8 appears three times. It is č under the default font 1, è after the switch to
    // font 0, which names no character set, and č again because \plain returns to the default
    // font.
    QTest::newRow("default font")
        << QByteArray(
               R"({\rtf1\deff1{\fonttbl{\f0 A;}{\f1\fcharset238 B;}}\'e8\f0 \'e8\plain\'e8})")
        << QStringLiteral("čèč");
    // The symbol font maps bytes to its own signs, so the letter a becomes α, while after the
    // switch to font 1 the same letter stays a. The blank after \'ae is text, but the one after
    // \f1 only ends the control word.
    QTest::newRow("symbol font")
        << QByteArray(
               R"({\rtf1{\fonttbl{\f0\fcharset2 S;}{\f1\fcharset238 T;}}\f0\'de\'ae a\f1 a})")
        << QStringLiteral("⇒→ αa");
    QTest::newRow("unicode, its stand-ins passed over")
        << QByteArray(R"({\rtf1\u269?\uc2\u382??x{\uc0\u353}y\u-25445??z})")
        << (QStringLiteral("čžxšy") + QChar(char16_t(0x10000 - 25445)) + u'z');
    QTest::newRow("an escape is one stand-in")
        << QByteArray(R"({\rtf1\u269\'e8x})") << QStringLiteral("čx");
    QTest::newRow("a control word is one stand-in")
        << QByteArray(R"({\rtf1\u269\tab x})") << QStringLiteral("čx");
    QTest::newRow("a brace ends the stand-ins")
        << QByteArray(R"({\rtf1\uc3{\u269}x\u269{y}})") << QStringLiteral("čxčy");
    QTest::newRow("escaped braces and backslash")
        << QByteArray(R"({\rtf1 \{a\}\\})") << QStringLiteral("{a}\\");
    // A group marked with \* and an unknown word is dropped with all that it contains, the nested
    // {b} and the c after it included. The text on either side of it joins up.
    QTest::newRow("destinations passed over")
        << QByteArray(R"({\rtf1{\*\generator Riched20;}{\info{\title T}}a{\*\x{b}c}d})")
        << QStringLiteral("ad");
    // Bare carriage returns and line feeds are only layout of the source and add nothing, not even
    // a blank. In the next row the backslash makes the line feed count, and it shows as a line
    // break in the plain text.
    QTest::newRow("line breaks of the writer")
        << QByteArray("{\\rtf1 a\r\nb\nc\\tab d}") << QStringLiteral("abc\td");
    QTest::newRow("backslash before a line break")
        << QByteArray("{\\rtf1 a\\\nb}") << QStringLiteral("a\nb");
}

// whole() is required before the text is compared, so these rows stand for input that the reader
// takes in full. Input that ends early or breaks the rules belongs in malformed_data().
void TestPlatform::decoding()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);

    QTextDocument document;
    QVERIFY(readRtf(rtf, &document).whole());
    QCOMPARE(document.toPlainText(), text);
}

// The flag and the text are separate results: a document that ends too soon is not well formed,
// yet the text read up to there is kept. Input that does not begin with a group gives no text at
// all.
void TestPlatform::malformed_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<bool>("wellFormed");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QByteArray() << false << QString();
    QTest::newRow("not rich text") << QByteArray("hello {\\rtf1 x}") << false << QString();
    QTest::newRow("closing brace first") << QByteArray("}{\\rtf1 x}") << false << QString();
    QTest::newRow("unclosed groups")
        << QByteArray("{\\rtf1 abc{\\b def") << false << QStringLiteral("abcdef");
    // The brace that closes the first group ends the document. What follows is ignored and does
    // not make it malformed.
    QTest::newRow("text after the last brace")
        << QByteArray("{\\rtf1 abc}}def{") << true << QStringLiteral("abc");
    QTest::newRow("cut control word")
        << QByteArray("{\\rtf1 abc\\") << false << QStringLiteral("abc");
    QTest::newRow("cut escape") << QByteArray("{\\rtf1 abc\\'4") << false << QStringLiteral("abc");
    // Without two hex digits only the backslash and apostrophe are dropped, and the characters
    // after them are read as usual. So zz stays as text, and so does the 4, while the brace behind
    // it still closes the group.
    QTest::newRow("escape without hex digits")
        << QByteArray("{\\rtf1 a\\'zzb\\'4}") << true << QStringLiteral("azzb4");
    QTest::newRow("cut unicode stand-ins")
        << QByteArray("{\\rtf1\\uc5 a\\u269") << false << QStringLiteral("ač");
    // This row and the next enclose a nesting limit: 200 inner groups are read in full, 100000 are
    // not. Past the limit the reader stops, keeps the a before the groups and reports the document
    // as not well formed.
    QTest::newRow("nesting a writer may use")
        << "{\\rtf1 a" + repeated("{", 200) + "b" + repeated("}", 200) + "}" << true
        << QStringLiteral("ab");
    QTest::newRow("very deep nesting")
        << "{\\rtf1 a" + repeated("{", 100000) + "b" + repeated("}", 100000) + "}" << false
        << QStringLiteral("a");
    // 4000 groups one after another, each closed before the next opens, so the depth stays at two.
    // A limit on nesting must not count them.
    QTest::newRow("many groups") << "{\\rtf1 " + repeated("{\\b a}{b}", 2000) + "}" << true
                                 << QString::fromLatin1(repeated("ab", 2000));
    QTest::newRow("very long control word")
        << "{\\rtf1 a\\" + repeated("x", 100000) + " b}" << true << QStringLiteral("ab");
    QTest::newRow("huge numbers")
        << QByteArray("{\\rtf1\\fs99999999999999999999 a\\li-99999999999999999999 b"
                      "\\up99999999999 c\\cf99999999999 d\\deftab99999999999 e"
                      "\\f99999999999 f\\u99999999999 g\\uc99999999999\\u65 xyz}")
        << true << QStringLiteral("abcdefA");
    // Sizes and distances that make no sense must neither lose text nor spoil the layout that
    // malformed() does afterwards.
    QTest::newRow("zero and negative sizes")
        << QByteArray("{\\rtf1\\fs0 a\\fs-5 b\\deftab0 c\\deftab-720 d\\up-9 e\\li-5 f}") << true
        << QStringLiteral("abcdef");
    QTest::newRow("unicode out of range")
        << QByteArray("{\\rtf1\\u-99999 ?a\\u70000 ?b}") << true << QStringLiteral("ab");
    // Only \par makes a paragraph: the cursor would split a block at these characters.
    QTest::newRow("block separators in the text")
        << QByteArray("{\\rtf1 a\\u10 ?b\\u8233 ?c\\u13 ?d\\'0ae\\u-560 ?f\\u-4 ?g}") << true
        << QStringLiteral("abcdefg");
    // The length 14 is given because the text holds a zero byte, at which the array would
    // otherwise end. The literal is split before the c because \x01c would be read as one longer
    // hex escape. Count again when changing it.
    QTest::newRow("control bytes") << QByteArray("{\\rtf1 a\0b\x01"
                                                 "c\x7f}",
                                                 14)
                                   << true << QStringLiteral("abc");
}

// The cut flag must stay false in all rows: it reports reading that was stopped because of size,
// not errors in the input.
void TestPlatform::malformed()
{
    QFETCH(QByteArray, rtf);
    QFETCH(bool, wellFormed);
    QFETCH(QString, text);

    QTextDocument document;
    const platform::RtfReading reading = readRtf(rtf, &document);
    QCOMPARE(reading.wellFormed, wellFormed);
    QVERIFY(!reading.cut);
    QCOMPARE(document.toPlainText(), text);
    // What was read must also lay out.
    document.setTextWidth(400);
    // Asking for the size makes Qt do the layout. Even a document without text has one empty
    // block, so the height must be above zero for each row.
    const QSizeF size = document.documentLayout()->documentSize();
    QVERIFY(size.height() > 0);
}

// Takes its rows from a table that also says how much text must be left when reading is stopped
// early. A negative mostKept means no upper bound.
void TestPlatform::demandingDocuments_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<bool>("readWhole");
    QTest::addColumn<int>("leastKept");
    QTest::addColumn<int>("mostKept");
    for (const DemandingDocument &d : demandingDocumentTable())
        QTest::newRow(d.name) << d.rtf << d.readWhole << d.leastKept << d.mostKept;
}

// Every document lays out at a window's width and unwrapped, as the two views show them, to a
// size inside what the layout can give, and in the time a watchdog far above any machine's allows.
void TestPlatform::demandingDocuments()
{
    QFETCH(QByteArray, rtf);
    QFETCH(bool, readWhole);
    QFETCH(int, leastKept);
    QFETCH(int, mostKept);

    // Lives until the function returns, so one span of 120 seconds covers reading and both
    // layouts.
    const Watchdog watchdog(std::chrono::seconds(120));
    QTextDocument document;
    const platform::RtfReading reading = readRtf(rtf, &document);
    QVERIFY(reading.wellFormed);
    // A document can be well formed and still cut, so the two flags are checked separately. Read
    // whole, it must stop exactly at the last byte; cut, the length of the text must lie within
    // the bounds of the row.
    QCOMPARE(reading.cut, !readWhole);
    const QString text = document.toPlainText();
    if (readWhole)
        QCOMPARE(reading.stoppedAt, rtf.size());
    else
        QVERIFY2(text.size() >= leastKept && (mostKept < 0 || text.size() <= mostKept),
                 qPrintable(QString::number(text.size())));

    for (const bool wrapped : {true, false}) {
        const QSizeF size = layOut(document, wrapped);
        const QString how = wrapped ? QStringLiteral("wrapped: ") : QStringLiteral("unwrapped: ");
        const QString shown =
            how + QString::number(size.width()) + u'x' + QString::number(size.height());
        QVERIFY2(layoutCanGive(document, wrapped, size), qPrintable(shown));
    }
}

// RTF counts font sizes in half points, so \fs3276 is 1638 points, and 4000 such lines come to
// more than six million points of height.
void TestPlatform::cutDocumentWarns()
{
    QTemporaryFile file;
    QVERIFY(file.open());
    const QByteArray tall = "{\\rtf1\\fs3276 " + repeated("x\\par ", 4000) + "}";
    file.write(tall);
    file.close();
    // Must stand before the view is built, because the warning comes from its constructor; Qt Test
    // also fails the test if the message never arrives. The file name is escaped since a path may
    // hold characters with a meaning in patterns. The total is 14 + 4000 * 6 + 1 = 24015 bytes.
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QRegularExpression::escape(file.fileName()) +
                                         u": too large to show whole: reading stopped at byte "
                                         u"\\d+ of %1, after paragraph \\d+"_s.arg(tall.size())));
    const RichTextView view(file.fileName(), RichTextView::ScrollBars::Vertical);
    QVERIFY(view.document()->blockCount() < 4000);
}

// The last column is the horizontal policy that follows from the choice of bars: as needed for
// both, switched off for vertical only.
void TestPlatform::viewOpensAtTop_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<RichTextView::ScrollBars>("bars");
    QTest::addColumn<QRect>("place"); // pixels
    QTest::addColumn<Qt::ScrollBarPolicy>("horizontal");

    QTest::newRow("Element, both scroll bars") << elementPath << RichTextView::ScrollBars::Both
                                               << QRect(0, 8, 433, 449) << Qt::ScrollBarAsNeeded;
    QTest::newRow("Pomoč, vertical scroll bar") << helpPath << RichTextView::ScrollBars::Vertical
                                                << QRect(0, 0, 585, 345) << Qt::ScrollBarAlwaysOff;
}

void TestPlatform::viewOpensAtTop()
{
    QFETCH(QString, path);
    QFETCH(RichTextView::ScrollBars, bars);
    QFETCH(QRect, place);
    QFETCH(Qt::ScrollBarPolicy, horizontal);

    // The program's documents show whole.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("reading stopped|cannot be read")));
    // The button is created after the view, which makes it the next stop for the Tab key. Both are
    // children of the window and go with it.
    m_window = new QWidget;
    auto *view = new RichTextView(path, bars, m_window);
    view->setGeometry(place);
    auto *button = new QPushButton(QStringLiteral("OK"), m_window);
    button->setGeometry(place.left(), place.bottom() + 8, 97, 17);
    m_window->show();
    // Without an active window the application has no focus widget, so the focus checks below have
    // to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(m_window));

    QCOMPARE(QApplication::focusWidget(), view);
    QCOMPARE(view->textCursor().position(), 0);
    // The text must be taller than the view. Otherwise the scroll bar could stand nowhere but at
    // 0, and the next check would prove nothing.
    QVERIFY(view->verticalScrollBar()->maximum() > 0);
    QCOMPARE(view->verticalScrollBar()->value(), 0);
    QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(view->horizontalScrollBarPolicy(), horizontal);
    QCOMPARE(view->document()->defaultTextOption().tabStopDistance(), 48.0);
    QCOMPARE(view->viewport()->palette().color(view->viewport()->backgroundRole()),
             QApplication::palette().color(QPalette::Base));

    // The flag alone is not enough: letters, Delete and Return are really sent, and the text must
    // come out unchanged.
    QVERIFY(view->isReadOnly());
    const QString before = view->toPlainText();
    QTest::keyClicks(view, QStringLiteral("xyz"));
    QTest::keyClick(view, Qt::Key_Delete);
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(view->toPlainText(), before);

    // Tab has to leave the view and reach the button, not be taken by the view as input.
    QTest::keyClick(view, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
}

void TestPlatform::limitKeepsWholeCharacters_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("atStart"); // the cursor before the text, else after it
    QTest::addColumn<QString>("how");  // pasted, typed or set from code
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("after");
    // One character to the reader but two UTF-16 units to QString, and the limit counts units.
    // Alone it fills a box of limit 2, while beside a digit only one unit is free, and it must be
    // left out whole, not halved.
    const QString smile = QStringLiteral("\U0001F600");
    const QString thirteen(13, u'a');
    QTest::newRow("pair fits a charge box")
        << 2 << QString() << false << QStringLiteral("paste") << smile << smile;
    QTest::newRow("pair cut after a digit")
        << 2 << QStringLiteral("1") << false << QStringLiteral("paste") << smile
        << QStringLiteral("1");
    // One unit is free and the x alone would fit, but it comes after the pair that does not. The
    // insertion is cut at that point, and nothing behind it is taken.
    QTest::newRow("pair cut before a digit")
        << 2 << QStringLiteral("1") << true << QStringLiteral("paste") << smile + u'x'
        << QStringLiteral("1");
    QTest::newRow("pair cut after a pasted digit")
        << 2 << QString() << false << QStringLiteral("paste") << u'1' + smile
        << QStringLiteral("1");
    QTest::newRow("pair typed into a full box")
        << 2 << QStringLiteral("1") << false << QStringLiteral("type") << smile
        << QStringLiteral("1");
    // The old text has 7 units and the thirteen letters bring it to 20. The single unit left under
    // 21 cannot hold the pair, so the text ends there and the x is dropped as well.
    QTest::newRow("shell box, pair at the limit")
        << 21 << QStringLiteral("2, 8, 8") << false << QStringLiteral("paste")
        << thirteen + smile + u'x' << QStringLiteral("2, 8, 8") + thirteen;
    QTest::newRow("shell box, whole pairs kept")
        << 21 << QStringLiteral("2, 8") << false << QStringLiteral("paste") << smile + smile + u'a'
        << QStringLiteral("2, 8") + smile + smile + u'a';
    QTest::newRow("set from code")
        << 2 << QString() << false << QStringLiteral("set") << u'1' + smile << QStringLiteral("1");
}

// Runs each row on a multi-line and on a single-line box, with the same result expected from both.
// The limit is set first, so it already applies when the old text goes in.
void TestPlatform::limitKeepsWholeCharacters()
{
    QFETCH(int, limit);
    QFETCH(QString, before);
    QFETCH(bool, atStart);
    QFETCH(QString, how);
    QFETCH(QString, added);
    QFETCH(QString, after);
    m_window = new QWidget;
    for (bool multiLine : {true, false}) {
        auto *box = new platform::TextBox(multiLine, m_window);
        box->setMaxLength(limit);
        box->setText(before);
        box->setCursorPosition(atStart ? 0 : int(before.size()));
        if (how == u"paste") {
            QApplication::clipboard()->setText(added);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else if (how == u"type") {
            // Sends both units in a single key event, as one typed character. QTest::keyClicks()
            // would send an event for each unit.
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, added, Qt::NoModifier);
        } else {
            box->setText(added);
        }
        QCOMPARE(box->text(), after);
        // A cursor left behind the shortened text would point outside it.
        QVERIFY(box->cursorPosition() <= box->text().size());
    }
}

void TestPlatform::optionIndicatorFitsItsBox_data()
{
    QTest::addColumn<QSize>("box");
    QTest::newRow("lower than the indicator (Ionska vez)") << QSize(89, 13);
    QTest::newRow("two lines (Kovalentna polarna vez)") << QSize(97, 25);
}

// Draws the option in a box of the given size and measures the indicator in the picture,
// unselected and then selected.
void TestPlatform::optionIndicatorFitsItsBox()
{
    QFETCH(QSize, box);
    m_window = new QWidget;
    auto *option = new platform::WrapOption(QStringLiteral("Ionska vez"), m_window);
    option->setGeometry(QRect(QPoint(0, 0), box));
    // The fault shows only where the style's indicator is taller than the lowest box.
    QVERIFY(option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, option) >
            13);
    for (bool selected : {false, true}) {
        option->setChecked(selected);
        const QImage image = option->grab().toImage();
        // The top right corner is taken as background, since the indicator is looked for at the
        // left edge.
        const QRgb background = image.pixel(image.width() - 1, 0);
        // The indicator's outline: what differs from the background left of the caption.
        QRect outline;
        // Scans the 16 leftmost columns and widens the rectangle to take in each pixel more than
        // 40 grey levels darker than the background. With a background of 240, a pixel counts from
        // 199 down.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < 16; ++x)
                if (qGray(image.pixel(x, y)) < qGray(background) - 40)
                    outline |= QRect(x, y, 1, 1);
        // An empty rectangle has width and height 0, so the comparison below would pass with no
        // indicator drawn at all.
        QVERIFY(!outline.isEmpty());
        // A round outline cut off at the bottom is wider than it is high.
        QCOMPARE(outline.height(), outline.width());
    }
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
