// The two documents as their windows show them, paragraph by paragraph, each written out here in
// full with its look, so that a wrong cell, paragraph or format in a document fails a row.
#include "reference/ElementDataWindow.h"
#include "reference/HelpIndexWindow.h"

#include "WindowTesting.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// look compares the whole list, in this order, with the families of a format. A run that names
// just one of these two, or names them the other way round, is written out as "font ..." and fails
// its row.
const QStringList textFont{u"Times New Roman CE"_s, u"Times New Roman"_s};
const QStringList symbolFont{u"MT Symbol"_s, u"Symbol"_s};

// Gives black an empty name, so that look can leave it out, and gives a format without a colour of
// its own the text "no colour". The two must stay apart, because they look the same on a default
// palette.
QString colourName(const QTextCharFormat &format)
{
    // Asked first because foreground() of a format without the property returns a default brush,
    // whose colour is black. Without this test such a run would pass as regular black text.
    if (!format.hasProperty(QTextFormat::ForegroundBrush))
        return u"no colour"_s;
    const QColor c = format.foreground().color();
    // QColor's comparison includes alpha, so a half transparent red does not match "red" and falls
    // through to the numbers below.
    const QList<std::pair<QColor, QString>> named{
        {QColor(0, 0, 0), QString()},        {QColor(255, 0, 0), u"red"_s},
        {QColor(255, 0, 255), u"magenta"_s}, {QColor(0, 0, 128), u"navy"_s},
        {QColor(0, 128, 0), u"green"_s},     {QColor(0, 0, 255), u"blue"_s},
    };
    for (const auto &[colour, name] : named) {
        if (c == colour)
            return name;
    }
    // An unlisted colour shows its parts, so QColor(0, 128, 128) reads "(0, 128, 128)" in the
    // failure message.
    return u"(%1, %2, %3)"_s.arg(c.red()).arg(c.green()).arg(c.blue());
}

// How a run of text looks: its size in points, then only what differs from regular black text
// in the text font. Blanks and tabs show no colour, weight or letter shape, only their size.
QString look(const QTextCharFormat &format, bool blank)
{
    // A format that sets no point size gives 0 here, so its run reads "[0]" and can't match a row
    // that expects a real size.
    QStringList parts{QString::number(format.fontPointSize())};
    // Font family, vertical alignment and raise are tested after this branch, so a run of tabs in
    // an unexpected font still reveals it.
    if (!blank) {
        if (format.fontWeight() == QFont::Bold)
            parts << u"bold"_s;
        else if (format.fontWeight() != QFont::Normal)
            parts << u"weight %1"_s.arg(format.fontWeight());
        if (format.fontItalic())
            parts << u"italic"_s;
        if (format.fontUnderline())
            parts << u"underlined"_s;
        // An empty name means black and adds nothing, so regular text keeps the short form "[9]".
        if (const QString colour = colourName(format); !colour.isEmpty())
            parts << colour;
    }
    // A format without families gives an empty list, which equals neither constant, so it is
    // reported as a font with no name instead of passing as the text font.
    const QStringList families = format.fontFamilies().toStringList();
    if (families == symbolFont)
        parts << u"symbol"_s;
    else if (families != textFont)
        parts << u"font "_s + families.join(u", "_s);
    // The number is Qt's enum value, so a run set as superscript through the format reads "aligned
    // 1". The raised figures expected below come from raisedPoints instead.
    if (format.verticalAlignment() != QTextCharFormat::AlignNormal)
        parts << u"aligned %1"_s.arg(int(format.verticalAlignment()));
    // The limit fits the rounding to tenths: anything smaller would print as 0. A raise of 4.46
    // becomes 44.6, then 45, and is shown as 4.5.
    if (const qreal raise = raisedPoints(format); qAbs(raise) >= 0.05)
        parts << u"raised "_s + QString::number(qRound(raise * 10) / 10.0);
    // The parts keep the order in which they were added: size, weight, italic, underline, colour,
    // font, alignment, raise. Expected strings must use it too, as in "[12 bold green symbol]".
    return u'[' + parts.join(u' ') + u']';
}

// A paragraph as its runs of one look, each written "[look]text".
QString shown(const QTextBlock &block)
{
    // A paragraph without text has no fragments, so the result stays empty. That is why empty
    // paragraphs are expected as QString(), with no size.
    QString result;
    // look returns at least its brackets and the size, so it differs from this empty string and
    // the first fragment gets its look written.
    QString lastLook;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QString text = it.fragment().text();
        // Judged for the whole fragment: tabs that share a fragment with letters take its full
        // look, as in "[12 bold]\t\tPrimer :", while tabs alone give "[12]\t\t". Other white
        // space, such as a no-break space, counts as text.
        const bool blank =
            std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' ' || c == u'\t'; });
        const QString thisLook = look(it.fragment().charFormat(), blank);
        // Qt may split text into several fragments whose described look is the same. Writing the
        // look only on a change joins them, so the rows don't depend on where the fragments were
        // cut.
        if (thisLook != lastLook)
            result += thisLook;
        result += text;
        lastLook = thisLook;
    }
    return result;
}

// Finds the text view by its object name and lends out its document; callers must not delete it. A
// window without such a view gives null, which initTestCase rules out before the rows dereference
// the result.
QTextDocument *viewedDocument(QWidget *window)
{
    auto *view = window->findChild<QTextEdit *>(u"RichTextBox1"_s);
    return view ? view->document() : nullptr;
}

} // namespace

// The test functions only read the two windows, so one pair built at the start serves all rows. Qt
// Test runs each _data function first and then calls its partner once for each row.
class TestDocuments : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void documentLength_data();
    void documentLength();
    void elementData_data();
    void elementData();
    void helpIndex_data();
    void helpIndex();

private:
    std::unique_ptr<ElementDataWindow> m_elementData;
    std::unique_ptr<HelpIndexWindow> m_helpIndex;
};

// The warning pattern is set before the windows are built, since it catches only what is logged
// afterwards. A failure here makes Qt Test skip the test functions, so they may use both documents
// without testing for null.
void TestDocuments::initTestCase()
{
    // Both documents show whole: a view warns of one it cannot.
    QTest::failOnWarning(QRegularExpression(u"reading stopped|cannot be read"_s));
    m_elementData = std::make_unique<ElementDataWindow>();
    // The window wants a function to call with a help page. Only its text is read here, so this
    // one does nothing.
    m_helpIndex = std::make_unique<HelpIndexWindow>([](HelpPage) {});
    QVERIFY(viewedDocument(m_elementData.get()));
    QVERIFY(viewedDocument(m_helpIndex.get()));
}

void TestDocuments::cleanupTestCase()
{
    m_elementData.reset();
    m_helpIndex.reset();
}

// The row tests look just at the paragraphs they list, so surplus paragraphs at the end would go
// unnoticed there. These totals catch them: 4 heading lines, 112 elements and 6 closing lines make
// 122.
void TestDocuments::documentLength_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("paragraphs");
    QTest::newRow("Element") << u"Form11"_s << 122;
    QTest::newRow("Pomoč") << u"Form5"_s << 48;
}

void TestDocuments::documentLength()
{
    QFETCH(QString, form);
    QFETCH(int, paragraphs);
    // A form name other than Form11 selects the help index. The casts give both branches one type,
    // which the conditional operator needs.
    QWidget *window = form == u"Form11" ? static_cast<QWidget *>(m_elementData.get())
                                        : static_cast<QWidget *>(m_helpIndex.get());
    QCOMPARE(viewedDocument(window)->blockCount(), paragraphs);
}

// The rows stand in document order and number themselves, so a line added or removed here shifts
// the expected number of all that follow.
void TestDocuments::elementData_data()
{
    QTest::addColumn<int>("paragraph"); // counted from 1
    QTest::addColumn<QString>("text");

    // Both lambdas capture this counter by reference and raise it before use, so line and element
    // can be mixed freely and the first row is 1.
    int paragraph = 0;
    const auto line = [&paragraph](const QString &text) {
        ++paragraph;
        QTest::addRow("%d", paragraph) << paragraph << text;
    };
    // One row of the table; a blank that stands before a tab is part of its cell.
    const auto element = [&paragraph](const char *symbol, const char *mass, const char *density,
                                      const char *year) {
        ++paragraph;
        // H, after four heading lines, gives the row "5 H" with the text "[9]H\t1,0\t0.08988
        // \t1766\t". A tab closes the last cell too. The cells are decoded as UTF-8 because one of
        // them holds a "č".
        QTest::addRow("%d %s", paragraph, symbol)
            << paragraph
            << u"[9]"_s + QString::fromUtf8(symbol) + u'\t' + QString::fromUtf8(mass) + u'\t' +
                   QString::fromUtf8(density) + u'\t' + QString::fromUtf8(year) + u'\t';
    };

    line(QString());
    line(u"[9]Element\tAtomska\tGostota\tLeto\t"_s);
    // The 3 of the unit is a run of its own, smaller and raised, so the size must be written again
    // when the text returns to 9 points.
    line(u"[9]\tmasa\tcm[6 raised 4.5]3[9]/g\todkritja\t"_s);
    // Four empty cells: the tabs form one blank run and show only its size.
    line(u"[9]\t\t\t\t"_s);

    element("H", "1,0", "0.08988 ", "1766");
    element("He", "4,0", "0.1785", "1895");
    element("Li", "6,9", "0.53 ", "1817 ");
    element("Be", "9,0", "1.8477", "1798");
    element("B", "10,8", "2.34", "1808");
    element("C", "12,0", "2.62", "*");
    element("N", "14,0", "1.2506", "1772");
    element("O", "16,0", "1.429", "1774");
    element("F", "19,0", "1.696", "1886");
    element("Ne", "20,2", "0.901", "1898");
    element("Na", "23,0", "0.971 ", "1807 ");
    element("Mg", "24,3", "1.738", "1808");
    element("Al", "27,0", "2.702", "1825");
    element("Si", "28,1", "2.329", "1823");
    element("P", "31,0", "1.82", "1669");
    element("S", "32,1", "2.07", "*");
    element("Cl", "35,5", "3.214", "1774");
    element("Ar", "39,9", "1.784", "1894");
    element("K", "39,1", "0.862 ", "1807");
    element("Ca", "40,1", "1.55", "1808");
    element("Sc", "45,0", "2.989", "1879");
    element("Ti", "47,9", "4.54", "1791");
    element("V", "50,9", "5.8", "1830");
    element("Cr", "52,0", "7.19", "1797");
    element("Mn", "54,9", "7.43", "1774");
    element("Fe", "55,8", "7.86", "*");
    element("Co", "58,9", "8.9", "1737");
    element("Ni", "58,7", "8.902", "1751");
    element("Cu", "63,5", "8.96", "*");
    element("Zn", "65,4", "7.133", "1746");
    element("Ga", "69,7", "5.907", "1875");
    element("Ge", "72,6", "5.323", "1886");
    element("As", "74,9", "5.72", "*");
    element("Se", "79,0", "4.79", "1817");
    element("Br", "79,9", "3.119", "1826");
    element("Kr", "83,8", "3.74", "1898");
    element("Rb", "85,5", "1.532 ", "1861 ");
    element("Sr", "87,6", "2.54", "1790");
    element("Y", "88,9", "4.469", "1794");
    element("Zr", "91,2", "6.49", "1789");
    element("Nb", "92,9", "8.57", "1801");
    element("Mo", "95,9", "10.22", "1778");
    element("Tc", "99", "11.5", "1937");
    element("Ru", "101,1", "12.2", "1844");
    element("Rh", "102,9", "12.41", "1803");
    element("Pd", "106,4", "12.02", "1803");
    element("Ag", "107,9", "10.5", "*");
    element("Cd", "112,4", "8.65", "1817");
    element("In", "114,8", "7.31", "1863");
    element("Sn", "118,7", "7.31", "* ");
    element("Sb", "121,7", "6.684", "*");
    element("Te", "127,6", "6.24", "1782");
    element("I", "126,9", "4.93", "1804");
    element("Xe", "131,3", "5.8971", "1898");
    element("Cs", "132,9", "1.873 ", "1860 ");
    element("Ba", "137,3", "3.51", "1808");
    element("Hf", "178,5", "13.2 ", "1923");
    element("Ta", "180,9", "16.654", "1802");
    element("W", "183,9", "19.3", "1783");
    element("Re", "186,2", "21.02", "1925");
    element("Os", "190,2", "22.40", "1804");
    element("Ir", "192,2", "22.5", "1804");
    element("Pt", "195,1", "21.45", "1735");
    element("Au", "197,0", "19.32", "*");
    element("Hg", "200,6", "13.546", "*");
    element("Tl", "204,4", "11.85", "1861");
    element("Pb", "207,2", "11.35", "*");
    element("Bi", "209,0", "9.8", "*");
    element("Po", "209", "9.4", "1898");
    element("At", "210", "?", "1940");
    element("Rn", "222", "9.73", "1898");
    element("Fr", "223", "? ", "1939 ");
    element("Ra", "226", "5", "1898");
    element("Unq", "261", "?", "1969");
    element("Unp", "262", "?", "1970");
    element("Unh", "263", "?", "1974");
    element("Uns", "262", "?", "1976");
    element("Uno", "265", "?", "nedoločeno");
    element("Une", "266", "?", "1982");
    element("Uun", "269", "?", "1987");
    element("Uuu", "272", "?", "1994");
    element("Unb", "277", "?", "1996");
    // La to Lu and then Ac to Lr stand after all the other elements, not in their places by atomic
    // number. La is therefore paragraph 87, and sorting these rows would break the numbering.
    element("La", "138,9", "6.7 ", "1839 ");
    element("Ce", "140,1", "6.773", "1803");
    element("Pr", "140,9", "6.77", "1885");
    element("Nd", "144,2", "7.007", "1925");
    element("Pm", "145", "6.475", "1945");
    element("Sm", "150,4", "7.54", "1879");
    element("Eu", "152,0", "5.259", "1901");
    element("Gd", "157,3", "7.895", "1880");
    element("Tb", "158,9", "8.27", "1843");
    element("Dy", "162", "8.536", "1886");
    element("Ho", "164,9", "8.54", "1878");
    element("Er", "167,3", "8.795", "1843");
    element("Tm", "168,9", "9.321", "1879");
    element("Yb", "173,0", "6.98", "1878");
    element("Lu", "175,0", "9.84", "1907");
    element("Ac", "227", "10.07 ", "1899 ");
    element("Th", "232,0", "11.72", "1828");
    element("Pa", "231,0", "15.4", "1917");
    element("U", "238,0", "18.95", "1789");
    element("Np", "237", "20.45", "1940");
    element("Pu", "244", "19.84", "1940");
    element("Am", "243", "13.6", "1945");
    element("Cm", "247", "13.511", "1944");
    element("Bk", "247", "?", "1949");
    element("Cf", "251", "?", "1950");
    element("Es", "254", "?", "1952");
    element("Fm", "257", "?", "1953");
    element("Md", "258", "?", "1955");
    element("No", "259", "? ", "1957");
    element("Lr", "260", "?", "1961");

    line(QString());
    line(u"[11]Legenda znakov :"_s);
    line(QString());
    line(u"[11]* (letnice) - Element je bil poznan že prazgodovinskim civilizacijam."_s);
    line(u"[11]? (atomska masa) - Atomska masa tega elementa je še neznana."_s);
    // The document ends with an empty paragraph, which counts as the 122nd.
    line(QString());
}

void TestDocuments::elementData()
{
    QFETCH(int, paragraph);
    QFETCH(QString, text);
    // Blocks are numbered from 0 and the rows from 1. A number past the end gives an invalid
    // block, which the next line reports.
    const QTextBlock block = viewedDocument(m_elementData.get())->findBlockByNumber(paragraph - 1);
    QVERIFY(block.isValid());
    QCOMPARE(shown(block), text);
    // shown describes only the runs of text, so the indent has to be compared separately.
    QCOMPARE(block.blockFormat().leftMargin(), 0.0);
}

void TestDocuments::helpIndex_data()
{
    QTest::addColumn<int>("paragraph"); // counted from 1
    QTest::addColumn<int>("indent");    // twips
    QTest::addColumn<QString>("text");

    // Unlike the table above, the paragraph numbers are written by hand. They must run without
    // gaps from 1 to the 48 that documentLength expects, or a paragraph goes unchecked.
    const auto line = [](int paragraph, int indent, const QString &text) {
        QTest::addRow("%d", paragraph) << paragraph << indent << text;
    };
    line(1, 0, u"[14 red]POMOČ  - F1"_s);
    line(2, 0, QString());
    line(3, 708, u"[12 bold]TEME POMOČI :"_s);
    line(4, 0, u"[10]\t\t"_s);
    // The dash is smaller than the words after it, so the paragraph splits into two runs although
    // weight and colour stay the same.
    line(5, 1416, u"[10 bold blue]- [12 bold blue]Spoznavanje programskega vmesnika"_s);
    line(6, 1416, QString());
    line(7, 1416, u"[10 bold green]- [12 bold green]Reševanje nalog"_s);
    // This sub-topic is moved in by its three tabs, so its margin is 0, unlike the 1416 of the
    // topic above it.
    line(8, 0, u"[12 green]\t\t\t- Reševanje nalog za izpolnjevanje formul"_s);
    line(
        9, 0,
        u"[12 green]\t\t\t- Reševanje nalog za izpolnjevanje elektronske konfiguracije elementa"_s);
    line(10, 0, u"[12]\t\t"_s);
    line(11, 0, u"[12 bold navy]\t\t- Rezultat reševanja nalog"_s);
    line(12, 0, QString());
    line(13, 0, u"[12 bold magenta]\t\t- Baza podatkov"_s);
    line(14, 0, QString());
    // The arrow is set in the symbol font, so it forms its own run with the same size, weight and
    // colour as the heading.
    line(15, 0, u"[12 bold blue]SPOZNAVANJE PROGRAMSKEGA VMESNIKA : [12 bold blue symbol]⇒"_s);
    line(16, 0, QString());
    line(17, 0, QString());
    line(18, 0, u"[12 bold green]REŠEVANJE NALOG :"_s);
    line(19, 0, QString());
    line(20, 0,
         u"[12 bold green]\t- Reševanje nalog za izpolnjevanje formul [12 bold green symbol]⇒"_s);
    line(21, 0, QString());
    // Six tabs and four blanks are all blank characters, so only the size shows.
    line(22, 0, u"[10]\t\t\t\t\t\t    "_s);
    line(23, 0, QString());
    line(24, 0, u"[12 bold]\t\tNaboj, če je pozitiven, piši brez znaka + "_s);
    line(25, 0, u"[12 bold]\t\tPrimer :"_s);
    // The charge is a smaller run raised by 6 points; the blank before it belongs to the run of
    // "Fe".
    line(26, 0, u"[12 bold]\t\tFe [8 bold raised 6]3"_s);
    line(27, 0, u"[12]\t\t"_s);
    line(28, 0, u"[12 bold]\t\tNaboj, če je negativen, piši tako :"_s);
    line(29, 0, u"[12 bold]\t\tO[8 bold raised 6]-2"_s);
    line(30, 0, u"[12]\t\t"_s);
    line(31, 0, u"[12 bold]\t\tZa nabojem ali številom atomov ne delaj nikakršnih presledkov !"_s);
    line(32, 0, QString());
    line(33, 0, u"[12]\t"_s);
    line(34, 0,
         u"[12 bold]\t- [12 bold green]Reševanje nalog za izpolnjevanje elektronske konfiguracije "
         u"elementov [12 bold green symbol]⇒"_s);
    line(35, 0, QString());
    line(36, 0, u"[12]\t\t\t"_s);
    line(37, 1416, u"[12 bold]Konfiguracijo elektronov napiši tako; primer :"_s);
    line(38, 1416, u"[12 bold]Ar   2, 8, 8"_s);
    line(39, 1416,
         u"[12 bold]Najprej število elektronov v lupini, nato vejica, nato presledek,..."_s);
    line(40, 0, QString());
    line(41, 0, u"[12 bold navy]REZULTAT REŠEVANJA NALOG : [12 bold navy symbol]⇒"_s);
    line(42, 0, QString());
    line(43, 0, QString());
    line(44, 0, QString());
    line(45, 0, u"[12 bold magenta]BAZA PODATKOV [12 bold magenta symbol]⇒"_s);
    // The size of the paragraphs on either side.
    line(46, 0, u"[12]\t"_s);
    line(47, 708,
         u"[12 bold magenta]- Periodni sistem elementov, Podatki o elementih, Elementi in "
         u"njihova kristalna struktura"_s);
    // An empty paragraph still has a margin, so its indent is compared although it has no text.
    line(48, 708, QString());
}

void TestDocuments::helpIndex()
{
    QFETCH(int, paragraph);
    QFETCH(int, indent);
    QFETCH(QString, text);
    const QTextBlock block = viewedDocument(m_helpIndex.get())->findBlockByNumber(paragraph - 1);
    QVERIFY(block.isValid());
    QCOMPARE(shown(block), text);
    // Pixels of 15 twips.
    QCOMPARE(block.blockFormat().leftMargin() * 15, qreal(indent));
}

// Creates the QApplication that the widgets need before the test object runs. The include after it
// brings in the meta-object code, which a Q_OBJECT class declared in a .cpp file requires.
QTEST_MAIN(TestDocuments)
#include "tst_documents.moc"
