// The fixed tables the student sees or is judged by, each written out here in full, so that a
// wrong value in the program's own copy fails a row.
#include "formula/FormulaCodes.h"
#include "platform/Rgb.h"
#include "shells/LocationGrid.h"
#include "shells/ShellRules.h"
#include "shells/ShellTable.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The colour becomes text such as (255, 0, 0), so colours compare as strings and a failed row
// prints both values in readable form.
QString rgbText(platform::Rgb c)
{
    return u"(%1, %2, %3)"_s.arg(c.red).arg(c.green).arg(c.blue);
}

// These are compared as text with what rgbText() builds, so brackets, commas and blanks must match
// its format exactly; a missing blank would fail the rows of that block.
const QString sBlock = u"(255, 180, 180)"_s;
const QString dBlock = u"(180, 180, 255)"_s;
const QString pBlock = u"(235, 235, 170)"_s;
// locationIndex() recognises the marked label by this colour, so it must differ from the three
// block colours, or unmarked labels would count as marked.
const QString marking = u"(255, 0, 0)"_s;

} // namespace

// Qt Test runs a slot once for each row added by the slot of the same name ending in _data, so the
// two must be renamed together. A failed row ends only its own run; the rows after it still
// report.
class TestTables : public QObject {
    Q_OBJECT

private slots:
    void formulaCodes_data();
    void formulaCodes();
    void shellTexts_data();
    void shellTexts();
    void locationIndex_data();
    void locationIndex();
};

// The codes run from 100 to 152. Those up to 123, and hydrogen at 138, carry a positive charge;
// the others that have a symbol carry a negative one.
void TestTables::formulaCodes_data()
{
    QTest::addColumn<qint16>("code");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<qint16>("charge");

    // The casts are needed because a streamed value must have the exact type of its column, which
    // QFETCH asks for again. An empty symbol turns into "none" in the row's title only, so code
    // 139 is reported as "139 none" while its data keep the empty string.
    const auto row = [](int code, const QString &symbol, int charge) {
        QTest::addRow("%d %s", code, qPrintable(symbol.isEmpty() ? u"none"_s : symbol))
            << qint16(code) << symbol << qint16(charge);
    };
    row(100, u"Li"_s, 1);
    row(101, u"Na"_s, 1);
    row(102, u"K"_s, 1);
    row(103, u"Rb"_s, 1);
    row(104, u"Cs"_s, 1);
    row(105, u"Be"_s, 2);
    row(106, u"Mg"_s, 2);
    row(107, u"Ca"_s, 2);
    row(108, u"Sr"_s, 2);
    row(109, u"Ba"_s, 2);
    row(110, u"Sc"_s, 3);
    row(111, u"Y"_s, 3);
    row(112, u"La"_s, 3);
    row(113, u"Ti"_s, 4);
    row(114, u"Zr"_s, 4);
    row(115, u"Hf"_s, 4);
    row(116, u"Fe"_s, 3);
    row(117, u"Cu"_s, 2);
    row(118, u"Ag"_s, 1);
    row(119, u"Au"_s, 1);
    row(120, u"Zn"_s, 2);
    row(121, u"Cd"_s, 2);
    row(122, u"Hg"_s, 2);
    row(123, u"Al"_s, 3);
    row(124, u"B"_s, -3);
    row(125, u"C"_s, -4);
    row(126, u"Si"_s, -4);
    row(127, u"N"_s, -3);
    row(128, u"P"_s, -3);
    row(129, u"As"_s, -3);
    row(130, u"O"_s, -2);
    row(131, u"S"_s, -2);
    row(132, u"Se"_s, -2);
    row(133, u"Te"_s, -2);
    row(134, u"F"_s, -1);
    row(135, u"Cl"_s, -1);
    row(136, u"Br"_s, -1);
    row(137, u"I"_s, -1);
    row(138, u"H"_s, 1);
    // Between the first and the second codes.
    row(139, QString(), 0);
    // The second codes repeat carbon to iodine from the first range, each 15 higher: oxygen is
    // both 130 and 145. Boron at 124 and hydrogen at 138 have no second code. The two rows of one
    // element expect the same charge.
    row(140, u"C"_s, -4);
    row(141, u"Si"_s, -4);
    row(142, u"N"_s, -3);
    row(143, u"P"_s, -3);
    row(144, u"As"_s, -3);
    row(145, u"O"_s, -2);
    row(146, u"S"_s, -2);
    row(147, u"Se"_s, -2);
    row(148, u"Te"_s, -2);
    row(149, u"F"_s, -1);
    row(150, u"Cl"_s, -1);
    row(151, u"Br"_s, -1);
    row(152, u"I"_s, -1);
}

// The first failed comparison leaves the slot, so a wrong symbol hides the result for the charge.
void TestTables::formulaCodes()
{
    QFETCH(qint16, code);
    QFETCH(QString, symbol);
    QFETCH(qint16, charge);
    QCOMPARE(FormulaCodes::symbol(code), symbol);
    QCOMPARE(FormulaCodes::charge(code), charge);
}

// The index starts at 1 and is not the atomic number. To check an edited row, add up its shells:
// the sum is the atomic number, as for iron, 2 + 8 + 14 + 2 = 26.
void TestTables::shellTexts_data()
{
    QTest::addColumn<qint16>("index");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("shells");

    const auto row = [](int index, const QString &symbol, const QString &shells) {
        QTest::addRow("%d %s", index, qPrintable(symbol)) << qint16(index) << symbol << shells;
    };
    row(1, u"H"_s, u"1"_s);
    row(2, u"Li"_s, u"2, 1"_s);
    row(3, u"Be"_s, u"2, 2"_s);
    row(4, u"Na"_s, u"2, 8, 1"_s);
    // No blank after the last number: the help tells the student to type nothing there.
    row(5, u"Mg"_s, u"2, 8, 2"_s);
    row(6, u"K"_s, u"2, 8, 8, 1"_s);
    row(7, u"Ca"_s, u"2, 8, 8, 2"_s);
    row(8, u"Rb"_s, u"2, 8, 18, 8, 1"_s);
    row(9, u"Sr"_s, u"2, 8, 18, 8, 2"_s);
    row(10, u"Cs"_s, u"2, 8, 18, 18, 8, 1"_s);
    row(11, u"Ba"_s, u"2, 8, 18, 18, 8, 2"_s);
    row(12, u"Sc"_s, u"2, 8, 9, 2"_s);
    row(13, u"Y"_s, u"2, 8, 18, 9, 2"_s);
    row(14, u"Ti"_s, u"2, 8, 10, 2"_s);
    row(15, u"Zr"_s, u"2, 8, 18, 10, 2"_s);
    row(16, u"Hf"_s, u"2, 8, 18, 32, 10, 2"_s);
    row(17, u"Mn"_s, u"2, 8, 13, 2"_s);
    row(18, u"Fe"_s, u"2, 8, 14, 2"_s);
    row(19, u"Co"_s, u"2, 8, 15, 2"_s);
    row(20, u"Ni"_s, u"2, 8, 16, 2"_s);
    // Copper, silver and gold have a full shell of 18 below a single outer electron. The sum does
    // not protect this: 2, 8, 17, 2 also gives copper's 29.
    row(21, u"Cu"_s, u"2, 8, 18, 1"_s);
    row(22, u"Ag"_s, u"2, 8, 18, 18, 1"_s);
    row(23, u"Au"_s, u"2, 8, 18, 32, 18, 1"_s);
    row(24, u"Zn"_s, u"2, 8, 18, 2"_s);
    row(25, u"Cd"_s, u"2, 8, 18, 18, 2"_s);
    row(26, u"Hg"_s, u"2, 8, 18, 32, 18, 2"_s);
    row(27, u"B"_s, u"2, 3"_s);
    row(28, u"C"_s, u"2, 4"_s);
    row(29, u"N"_s, u"2, 5"_s);
    row(30, u"O"_s, u"2, 6"_s);
    row(31, u"F"_s, u"2, 7"_s);
    row(32, u"Ne"_s, u"2, 8"_s);
    row(33, u"Al"_s, u"2, 8, 3"_s);
    row(34, u"Ga"_s, u"2, 8, 18, 3"_s);
    row(35, u"In"_s, u"2, 8, 18, 18, 3"_s);
    row(36, u"Si"_s, u"2, 8, 4"_s);
    row(37, u"Ge"_s, u"2, 8, 18, 4"_s);
    row(38, u"Sn"_s, u"2, 8, 18, 18, 4"_s);
    row(39, u"Pb"_s, u"2, 8, 18, 32, 18, 4"_s);
    row(40, u"P"_s, u"2, 8, 5"_s);
    row(41, u"As"_s, u"2, 8, 18, 5"_s);
    row(42, u"Sb"_s, u"2, 8, 18, 18, 5"_s);
    row(43, u"S"_s, u"2, 8, 6"_s);
    row(44, u"Se"_s, u"2, 8, 18, 6"_s);
    row(45, u"Te"_s, u"2, 8, 18, 18, 6"_s);
    row(46, u"Cl"_s, u"2, 8, 7"_s);
    row(47, u"Br"_s, u"2, 8, 18, 7"_s);
    row(48, u"I"_s, u"2, 8, 18, 18, 7"_s);
    row(49, u"At"_s, u"2, 8, 18, 32, 18, 7"_s);
    // Helium comes after the halogens, at the head of the noble gases, although its atomic number
    // is 2.
    row(50, u"He"_s, u"2"_s);
    row(51, u"Ar"_s, u"2, 8, 8"_s);
    row(52, u"Kr"_s, u"2, 8, 18, 8"_s);
    row(53, u"Xe"_s, u"2, 8, 18, 18, 8"_s);
    row(54, u"Rn"_s, u"2, 8, 18, 32, 18, 8"_s);
}

// The symbol and the shells are compared before the verdict is asked for, so by then both texts
// passed to judgeShellAnswer() are known to be equal, and the last check shows that an exact
// answer counts as right.
void TestTables::shellTexts()
{
    QFETCH(qint16, index);
    QFETCH(QString, symbol);
    QFETCH(QString, shells);
    const ShellEntry &entry = shellEntry(index);
    QCOMPARE(entry.symbol.toString(), symbol);
    QCOMPARE(entry.shells.toString(), shells);
    // The text as the student types it is the one right answer.
    QCOMPARE(judgeShellAnswer(shells, entry.shells.toString()), Verdict::Right);
}

// The index means the same element as in shellTexts_data(): 13 is yttrium in both. The label
// numbers follow no order, so the name is the only link between a colour and a place in the grid.
// Rows are the periods 1 to 6, columns the groups 1 to 18.
void TestTables::locationIndex_data()
{
    QTest::addColumn<qint16>("index");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("block");

    const auto entry = [](int index, const char *label, const QString &caption, int row, int column,
                          const QString &block) {
        QTest::addRow("%d %s", index, label)
            << qint16(index) << QString::fromUtf8(label) << caption << row << column << block;
    };
    entry(1, "Label1", u"H"_s, 1, 1, sBlock);
    entry(2, "Label2", u"Li"_s, 2, 1, sBlock);
    entry(3, "Label12", u"Be"_s, 2, 2, sBlock);
    entry(4, "Label9", u"Na"_s, 3, 1, sBlock);
    entry(5, "Label5", u"Mg"_s, 3, 2, sBlock);
    entry(6, "Label14", u"K"_s, 4, 1, sBlock);
    entry(7, "Label3", u"Ca"_s, 4, 2, sBlock);
    entry(8, "Label11", u"Rb"_s, 5, 1, sBlock);
    entry(9, "Label10", u"Sr"_s, 5, 2, sBlock);
    entry(10, "Label13", u"Cs"_s, 6, 1, sBlock);
    entry(11, "Label4", u"Ba"_s, 6, 2, sBlock);
    entry(12, "Label7", u"Sc"_s, 4, 3, dBlock);
    // The leading blank belongs to the caption and is compared with it; the symbol in
    // shellTexts_data() has none.
    entry(13, "Label6", u" Y"_s, 5, 3, dBlock);
    entry(14, "Label18", u"Ti"_s, 4, 4, dBlock);
    entry(15, "Label23", u"Zr"_s, 5, 4, dBlock);
    entry(16, "Label24", u"Hf"_s, 6, 4, dBlock);
    entry(17, "Label33", u"Mn"_s, 4, 7, dBlock);
    entry(18, "Label34", u"Fe"_s, 4, 8, dBlock);
    entry(19, "Label31", u"Co"_s, 4, 9, dBlock);
    entry(20, "Label32", u"Ni"_s, 4, 10, dBlock);
    entry(21, "Label35", u"Cu"_s, 4, 11, dBlock);
    entry(22, "Label30", u"Ag"_s, 5, 11, dBlock);
    entry(23, "Label48", u"Au"_s, 6, 11, dBlock);
    entry(24, "Label39", u"Zn"_s, 4, 12, dBlock);
    entry(25, "Label40", u"Cd"_s, 5, 12, dBlock);
    entry(26, "Label52", u"Hg"_s, 6, 12, dBlock);
    entry(27, "Label55", u"B"_s, 2, 13, pBlock);
    entry(28, "Label68", u"C"_s, 2, 14, pBlock);
    entry(29, "Label61", u"N"_s, 2, 15, pBlock);
    entry(30, "Label60", u"O"_s, 2, 16, pBlock);
    entry(31, "Label64", u"F"_s, 2, 17, pBlock);
    entry(32, "Label65", u"Ne"_s, 2, 18, pBlock);
    entry(33, "Label54", u"Al"_s, 3, 13, pBlock);
    entry(34, "Label69", u"Ga"_s, 4, 13, pBlock);
    entry(35, "Label59", u"In"_s, 5, 13, pBlock);
    entry(36, "Label57", u"Si"_s, 3, 14, pBlock);
    entry(37, "Label63", u"Ge"_s, 4, 14, pBlock);
    entry(38, "Label44", u"Sn"_s, 5, 14, pBlock);
    entry(39, "Label53", u"Pb"_s, 6, 14, pBlock);
    entry(40, "Label67", u"P"_s, 3, 15, pBlock);
    entry(41, "Label58", u"As"_s, 4, 15, pBlock);
    entry(42, "Label62", u"Sb"_s, 5, 15, pBlock);
    entry(43, "Label79", u"S"_s, 3, 16, pBlock);
    entry(44, "Label77", u"Se"_s, 4, 16, pBlock);
    entry(45, "Label74", u"Te"_s, 5, 16, pBlock);
    entry(46, "Label72", u"Cl"_s, 3, 17, pBlock);
    entry(47, "Label78", u"Br"_s, 4, 17, pBlock);
    // Two leading blanks here, compared like the single one of yttrium.
    entry(48, "Label71", u"  I"_s, 5, 17, pBlock);
    entry(49, "Label83", u"At"_s, 6, 17, pBlock);
    // Helium stands in column 18 but has the s block's colour, unlike the other noble gases below
    // it.
    entry(50, "Label66", u"He"_s, 1, 18, sBlock);
    entry(51, "Label75", u"Ar"_s, 3, 18, pBlock);
    entry(52, "Label81", u"Kr"_s, 4, 18, pBlock);
    entry(53, "Label76", u"Xe"_s, 5, 18, pBlock);
    entry(54, "Label73", u"Rn"_s, 6, 18, pBlock);
}

// Marks the element as the location window does and looks at the one label that turns red:
// its name, where it stands and what it shows, and its colour once another element is marked.
void TestTables::locationIndex()
{
    QFETCH(qint16, index);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, block);

    // Collecting every red label, not just looking for the expected one, makes the row fail when
    // none, a wrong one or more than one is marked.
    QStringList red;
    for (const LabelColour &c : elementLocationColours(index)) {
        if (rgbText(c.colour) == marking)
            red.append(QString::fromUtf8(c.label));
    }
    QCOMPARE(red, QStringList{label});

    // The pointer is read after the loop, so the labels from locationGrid() have to outlive it. If
    // a name occurred twice, the later label would be taken.
    const GridLabel *cell = nullptr;
    for (const GridLabel &g : locationGrid()) {
        if (QString::fromUtf8(g.name) == label)
            cell = &g;
    }
    // Stops the row before a null pointer is read and names the label that the grid lacks.
    QVERIFY2(cell, qPrintable(label));
    QCOMPARE(cell->row, row);
    QCOMPARE(cell->column, column);
    QCOMPARE(QString::fromUtf8(cell->caption), caption);

    // Stays empty if the label gets no colour at all, which then fails the comparison with the
    // block's colour.
    QString unmarked;
    // Marks some other element, so that this label shows its plain colour: element 1 serves for
    // all rows but its own, which uses element 2.
    for (const LabelColour &c : elementLocationColours(index == 1 ? 2 : 1)) {
        if (QString::fromUtf8(c.label) == label)
            unmarked = rgbText(c.colour);
    }
    QCOMPARE(unmarked, block);
}

// Runs under a QCoreApplication, so the tables can be tested without a display.
QTEST_GUILESS_MAIN(TestTables)
#include "tst_tables.moc"
