// The rules, tables and draws of the core, without a window or a GUI application.
#include "FormulaScript.h"
#include "TestDoubles.h"
#include "formula/BondType.h"
#include "formula/FormulaCodes.h"
#include "formula/FormulaDraw.h"
#include "formula/FormulaRules.h"
#include "platform/Rgb.h"
#include "practice/Clock.h"
#include "practice/PracticeState.h"
#include "practice/Random.h"
#include "results/Grading.h"
#include "shells/LocationGrid.h"
#include "shells/ShellRules.h"
#include "shells/ShellTable.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTime>

#include <cmath>

using namespace FormulaCodes;
using namespace Qt::StringLiterals;
using namespace FormulaScript;

namespace {

// Draws the pair (first, second) in the first attempt; a rejected pair falls back to Li with C.
FormulaTask drawPair(int first, int second)
{
    // The task comes back even when the pair is refused, so callers have to look at attempts: 1
    // means that the scripted pair itself was accepted, a higher number that the task holds the
    // fallback pair instead.
    ScriptedRandom random;
    random.values = script(first, second);
    return drawFormulaTaskCore(random, FixedClock(45296.5f));
}

const QStringList nonMetals{u"C"_s,  u"Si"_s, u"N"_s, u"P"_s,  u"As"_s, u"O"_s, u"S"_s,
                            u"Se"_s, u"Te"_s, u"F"_s, u"Cl"_s, u"Br"_s, u"I"_s};

qint16 firstCodeOf(const QString &nonMetal)
{
    return static_cast<qint16>(Carbon + nonMetals.indexOf(nonMetal));
}

// The pairs a task can hold, with their bond type, as the exercise lists them.
QMap<QPair<int, int>, qint16> acceptedPairs()
{
    // The key is (first code, second code) in draw order. QMap sorts by key, so the rows that are
    // built from this map come in the same order on each run.
    QMap<QPair<int, int>, qint16> pairs;
    // The 24 metals from 100 to 123 go with each of the 13 partner codes, C to I, which makes 312
    // ionic pairs. 288 of them have a partner other than I.
    for (int metal = 100; metal <= 123; ++metal)
        for (int partner = secondMin; partner <= secondMax; ++partner)
            pairs.insert({metal, partner}, BondType::Ionic);
    const QStringList chalcogensAndHalogens{u"O"_s, u"S"_s,  u"Se"_s, u"Te"_s,
                                            u"F"_s, u"Cl"_s, u"Br"_s, u"I"_s};
    // Writes one row of the list: one first element with several partners. Partners are given by
    // symbol and moved to their second code here, as a nonmetal has one code as first element and
    // another as partner. Inserting a pair twice would overwrite its bond, so an element pair must
    // appear under one bond type.
    const auto add = [&](const QString &first, const QStringList &partners, qint16 bond) {
        for (const QString &p : partners)
            pairs.insert({firstCodeOf(first), second(firstCodeOf(p))}, bond);
    };
    // The pairs are one-sided: C with Si is listed but Si with C isn't, and a draw in the unlisted
    // order must be rejected. Together the polar rows make 49 pairs, the number that polar_data
    // checks.
    add(u"C"_s, {u"Si"_s}, BondType::Polar);
    add(u"C"_s, chalcogensAndHalogens, BondType::Nonpolar);
    add(u"Si"_s, chalcogensAndHalogens, BondType::Nonpolar);
    add(u"N"_s, chalcogensAndHalogens, BondType::Polar);
    add(u"P"_s, chalcogensAndHalogens, BondType::Polar);
    add(u"As"_s, chalcogensAndHalogens, BondType::Polar);
    add(u"O"_s, {u"S"_s, u"F"_s, u"Cl"_s, u"Br"_s, u"I"_s}, BondType::Polar);
    add(u"S"_s, {u"F"_s, u"Cl"_s, u"Br"_s, u"I"_s}, BondType::Polar);
    add(u"Se"_s, {u"Te"_s, u"F"_s, u"Cl"_s, u"Br"_s, u"I"_s}, BondType::Polar);
    add(u"Te"_s, {u"F"_s, u"Cl"_s, u"Br"_s, u"I"_s}, BondType::Polar);
    add(u"F"_s, {u"Cl"_s, u"Br"_s, u"I"_s}, BondType::Polar);
    add(u"Cl"_s, {u"Br"_s, u"I"_s}, BondType::Polar);
    add(u"Br"_s, {u"I"_s}, BondType::Polar);
    // Eight elements pair with themselves. With the 16 pairs of C and Si above they make the 24
    // nonpolar pairs. C, Si, As, Se and Te are missing here, so a draw of one of these with itself
    // must be rejected.
    for (const QString &same : {u"N"_s, u"P"_s, u"O"_s, u"S"_s, u"F"_s, u"Cl"_s, u"Br"_s, u"I"_s})
        add(same, {same}, BondType::Nonpolar);
    return pairs;
}

// Names a pair in draw order for messages and row names. Both kinds of code give the plain symbol,
// so N drawn twice reads "N-N" although its two codes differ.
QString pairName(int first, int second)
{
    return symbol(static_cast<qint16>(first)) + u'-' + symbol(static_cast<qint16>(second));
}

// Runs each listed pair of one bond type through the real draw, so that the judging tests work on
// captions and codes as a user would get them. It takes the pairs as accepted; that they are is
// checked in drawAcceptsExactlyTheListedPairs.
QList<FormulaTask> acceptedTasks(qint16 bond)
{
    QList<FormulaTask> tasks;
    const auto pairs = acceptedPairs();
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it)
        if (it.value() == bond)
            tasks.append(drawPair(it.key().first, it.key().second));
    return tasks;
}

// Copies the drawn task into a fresh state. The typed charges and the rule counts keep their
// initial values, so a test that depends on them has to set them itself, as judgeTask does.
PracticeState stateFor(const FormulaTask &task)
{
    PracticeState s;
    s.element1Code = task.element1Code;
    s.element2Code = task.element2Code;
    s.element1Charge = task.element1Charge;
    s.element2Charge = task.element2Charge;
    s.expectedBond = task.expectedBond;
    return s;
}

// A row name that shows blanks and line breaks.
QString quoted(QString text)
{
    // The text is a copy, so replacing in place leaves the caller's string alone. The quotes keep
    // an empty text visible: it shows as '' in the row name.
    text.replace(u"\r"_s, u"\\r"_s).replace(u"\n"_s, u"\\n"_s);
    return u'\'' + text + u'\'';
}

} // namespace

// Checks the formula exercise from the draw through the conversion of typed text to the verdict.
// Qt Test finds the private slots by name and calls a slot ending in _data first to fill the rows
// for its partner, so the two names must stay in step. Since the class is declared in a .cpp file,
// its meta-object code comes in through the .moc include at the end.
class FormulaCoreTest : public QObject {
    Q_OBJECT
private slots:
    void secondCodesRepeatTheirFirstCode();

    void everyAttemptReseedsAndBoronEndsItEarly();
    void drawLimitsNearOne_data();
    void drawLimitsNearOne();
    void drawAcceptsExactlyTheListedPairs();
    void shownCaptions_data();
    void shownCaptions();

    void programRandomMovesOnWithTheSameSeed();
    void programRandomReachesEveryPair();

    void conversion_data();
    void conversion();

    void ionicCounts_data();
    void ionicCounts();
    void ionicTypedAndLeftValues_data();
    void ionicTypedAndLeftValues();
    void polar_data();
    void polar();
    void nonpolar_data();
    void nonpolar();
};

void FormulaCoreTest::secondCodesRepeatTheirFirstCode()
{
    // The two code ranges must run in parallel, because acceptedPairs, pairName and the expected
    // captions all read a second code as the same element with the same charge.
    for (qint16 code = Carbon; code <= Iodine; ++code) {
        QCOMPARE(symbol(second(code)), symbol(code));
        QCOMPARE(charge(second(code)), charge(code));
    }
}

// Follows one draw over three attempts. B ends the first attempt after one value, so no partner is
// drawn for it. C with N takes two values and is refused, and Na with Cl takes two and is
// accepted: 1 + 2 + 2 makes the five scripted values.
void FormulaCoreTest::everyAttemptReseedsAndBoronEndsItEarly()
{
    ScriptedRandom random;
    // B, then C with N (rejected), then Na with Cl.
    random.values = {firstR(Boron), firstR(Carbon), secondR(second(Nitrogen)), firstR(101),
                     secondR(second(Chlorine))};
    const FormulaTask task = drawFormulaTaskCore(random, FixedClock(45296.5f));
    // S marks a re-seed and N a value taken. If B also consumed a partner value, the first group
    // would read SNN and the later values would shift, so that C would be taken for the partner.
    QCOMPARE(random.calls, u"SN"_s + u"SNN"_s + u"SNN"_s);
    // Three attempts give three seeds, and all of them are the reading of the fixed clock.
    QCOMPARE(random.seeds, QList<float>(3, 45296.5f));
    QCOMPARE(random.overrun, 0);
    QCOMPARE(task.attempts, 3);
    QCOMPARE(task.element1Code, qint16(101));
    QCOMPARE(task.element2Code, second(Chlorine));
    QCOMPARE(task.captionE1x, u"Na"_s);
    QCOMPARE(task.captionE2x, u"Cl"_s);
}

// Pins down which code the values close to 1 fall on, where rounding in single precision could
// push a draw past the end of its range. The two ranges differ in length, so the step from one
// code to the next lies at k = 5 for the first element and at k = 12 for the partner.
void FormulaCoreTest::drawLimitsNearOne_data()
{
    QTest::addColumn<float>("r1");
    QTest::addColumn<float>("r2");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("code1");
    QTest::addColumn<int>("code2");
    // A first 138 (H) is rejected even beside the highest second code; 137 (I) with 152 stays.
    for (int k = 1; k <= 4; ++k)
        QTest::addRow("first k=%d is H", k) << nearOne(k) << nearOne(1) << false << 0 << 0;
    QTest::newRow("first k=5 is I") << nearOne(5) << nearOne(1) << true << 137 << 152;
    // The first element is held at I, which bonds with itself, so the row is accepted just as long
    // as the partner still comes out as I.
    for (int k = 1; k <= 11; ++k)
        QTest::addRow("second k=%d is I", k) << firstR(Iodine) << nearOne(k) << true << 137 << 152;
    QTest::newRow("second k=12 is Br") << firstR(Bromine) << nearOne(12) << true << 136 << 151;
    QTest::newRow("second k=12 after I") << firstR(Iodine) << nearOne(12) << false << 0 << 0;
}

void FormulaCoreTest::drawLimitsNearOne()
{
    QFETCH(float, r1);
    QFETCH(float, r2);
    QFETCH(bool, accepted);
    ScriptedRandom random;
    random.values = {r1, r2};
    const FormulaTask task = drawFormulaTaskCore(random, FixedClock(45296.5f));
    // Two attempts mean one refusal followed by the fallback pair. For the H rows the number also
    // shows that H uses up its partner value: otherwise that value, nearOne(1), would start the
    // second attempt as another H, and there would be a third.
    QCOMPARE(task.attempts, accepted ? 1 : 2);
    if (accepted) {
        // The codes are compared for accepted rows alone, since after a refusal the task holds the
        // fallback pair; the zeros in those rows are placeholders.
        QTEST(int(task.element1Code), "code1");
        QTEST(int(task.element2Code), "code2");
    }
}

// Tries each combination of first and second code, B and H included, and compares the outcome with
// acceptedPairs in both directions: a listed pair that is refused is a mismatch, and so is an
// unlisted one that is accepted. Mismatches are collected by name and compared once at the end, so
// one run shows them together.
void FormulaCoreTest::drawAcceptsExactlyTheListedPairs()
{
    const auto expected = acceptedPairs();
    QStringList mismatches;
    int bonds[4] = {};
    int bondsWithI[4] = {};
    for (int first = firstMin; first <= firstMax; ++first) {
        for (int partner = secondMin; partner <= secondMax; ++partner) {
            const FormulaTask task = drawPair(first, partner);
            const bool accepted = task.attempts == 1;
            const QString name = pairName(first, partner);
            if (accepted != expected.contains({first, partner})) {
                mismatches << name + (accepted ? u" accepted"_s : u" rejected"_s);
                // Without agreement on acceptance the codes and the bond have nothing to be
                // compared with, so the pair is left at that one message.
                continue;
            }
            if (!accepted)
                continue;
            if (task.element1Code != first || task.element2Code != partner ||
                task.element1Charge != charge(qint16(first)) ||
                task.element2Charge != charge(qint16(partner)))
                mismatches << name + u" drawn as "_s +
                                  pairName(task.element1Code, task.element2Code);
            if (task.expectedBond != expected.value({first, partner}))
                mismatches << name + u" bond "_s + QString::number(task.expectedBond);
            // The range check keeps an unexpected bond value from indexing outside the arrays; it
            // has already been reported as a mismatch just above.
            if (task.expectedBond >= 1 && task.expectedBond <= 3)
                ++(partner == secondMax ? bondsWithI : bonds)[task.expectedBond];
        }
    }
    QCOMPARE(mismatches, QStringList());
    QCOMPARE(bonds[BondType::Ionic], 288);
    QCOMPARE(bonds[BondType::Polar], 39);
    QCOMPARE(bonds[BondType::Nonpolar], 21);
    QCOMPARE(bondsWithI[BondType::Ionic], 24);
    QCOMPARE(bondsWithI[BondType::Polar], 10);
    QCOMPARE(bondsWithI[BondType::Nonpolar], 3);
}

// The left label normally shows the first element. O as the first element trades places with S or
// a halogen, so that O stands on the right, and an element paired with itself leaves the left
// label as a single blank.
void FormulaCoreTest::shownCaptions_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("partner");
    QTest::addColumn<QString>("E1x");
    QTest::addColumn<QString>("E2x");
    const int O = Oxygen;
    QTest::newRow("O with S") << O << int(second(Sulfur)) << u"S"_s << u"O"_s;
    QTest::newRow("O with F") << O << int(second(Fluorine)) << u"F"_s << u"O"_s;
    QTest::newRow("O with Cl") << O << int(second(Chlorine)) << u"Cl"_s << u"O"_s;
    QTest::newRow("O with Br") << O << int(second(Bromine)) << u"Br"_s << u"O"_s;
    QTest::newRow("O with I") << O << int(second(Iodine)) << u"I"_s << u"O"_s;
    QTest::newRow("O with O") << O << int(second(Oxygen)) << u" "_s << u"O"_s;
    // O as the partner already stands on the right, so these rows keep their draw order.
    QTest::newRow("C with O") << int(Carbon) << int(second(Oxygen)) << u"C"_s << u"O"_s;
    QTest::newRow("N with O") << int(Nitrogen) << int(second(Oxygen)) << u"N"_s << u"O"_s;
    QTest::newRow("N with N") << int(Nitrogen) << int(second(Nitrogen)) << u" "_s << u"N"_s;
    QTest::newRow("I with I") << int(Iodine) << int(second(Iodine)) << u" "_s << u"I"_s;
    QTest::newRow("La with O") << 112 << int(second(Oxygen)) << u"La"_s << u"O"_s;
}

void FormulaCoreTest::shownCaptions()
{
    QFETCH(int, first);
    QFETCH(int, partner);
    const FormulaTask task = drawPair(first, partner);
    // Guards the checks below: a refused pair would bring the captions of the fallback task.
    QCOMPARE(task.attempts, 1);
    QTEST(task.captionE1x, "E1x");
    QTEST(task.captionE2x, "E2x");
    // The codes and charges keep the order of the draw.
    QCOMPARE(int(task.element1Code), first);
    QCOMPARE(int(task.element2Code), partner);
    QCOMPARE(task.element1Charge, charge(qint16(first)));
    QCOMPARE(task.element2Charge, charge(qint16(partner)));
}

// Re-seeding with an unchanged clock reading must not restart the sequence. The draw re-seeds
// before each attempt, so with a restart a refused pair would come up again and again for as long
// as the clock shows the same time.
void FormulaCoreTest::programRandomMovesOnWithTheSameSeed()
{
    ProgramRandom random(7);
    random.reseed(45296.5f);
    const float a = random.next();
    random.reseed(45296.5f);
    const float b = random.next();
    QVERIFY(a != b);
}

// Shows that the real generator, and not just scripted values, can reach the pairs. Start value
// and clock are constants, so the run doesn't depend on the time of day. 20000 presses leave about
// 57 per expected pair on average.
void FormulaCoreTest::programRandomReachesEveryPair()
{
    ProgramRandom random(2024);
    const FixedClock clock;
    QSet<QPair<int, int>> seen;
    QSet<QString> captions;
    for (int press = 0; press < 20000; ++press) {
        const FormulaTask task = drawFormulaTaskCore(random, clock);
        seen.insert({task.element1Code, task.element2Code});
        captions << task.captionE1x << task.captionE2x;
    }
    QSet<QPair<int, int>> expected;
    const auto pairs = acceptedPairs();
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it)
        if (it.key().second < secondMax)
            expected.insert(it.key());
    QCOMPARE(expected.size(), 348);
    QVERIFY(seen.contains(expected));
    QVERIFY(!captions.contains(u"B"_s));
    QVERIFY(!captions.contains(u"H"_s));
}

// A box accepts a short list of exact texts: 1 to 5 for the counts, 1 to 4 for the first charge
// and -1 to -4 for the second. Other texts leave the field at its earlier value. That value is 7
// or -7, which no accepted text can produce, so a field left alone can't be mistaken for a
// converted one.
void FormulaCoreTest::conversion_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value"); // the box's field afterwards; 7 (or -7) is the earlier value
    const QString count1 = u"tSAE1x"_s, count2 = u"tSAE2x"_s, charge1 = u"tNE1x"_s,
                  charge2 = u"tNE2x"_s;
    for (int n = 1; n <= 5; ++n) {
        QTest::addRow("tSAE1x %d", n) << count1 << QString::number(n) << n;
        QTest::addRow("tSAE2x %d", n) << count2 << QString::number(n) << n;
    }
    for (int n = 1; n <= 4; ++n) {
        QTest::addRow("tNE1x %d", n) << charge1 << QString::number(n) << n;
        QTest::addRow("tNE2x -%d", n) << charge2 << QString::number(-n) << -n;
    }
    // These are refused in all four boxes. A lenient number parser would take several of them,
    // such as "+2", "01" or " 1", which is why they are listed.
    const QStringList refused{u""_s,   u"0"_s,  u"6"_s,  u"+2"_s,   u" 1"_s,
                              u"1 "_s, u"01"_s, u"+1"_s, u"\r\n"_s, u"a"_s};
    for (const QString &text : refused) {
        QTest::addRow("tSAE1x %s", qPrintable(quoted(text))) << count1 << text << 7;
        QTest::addRow("tSAE2x %s", qPrintable(quoted(text))) << count2 << text << 7;
        QTest::addRow("tNE1x %s", qPrintable(quoted(text))) << charge1 << text << 7;
        QTest::addRow("tNE2x %s", qPrintable(quoted(text))) << charge2 << text << -7;
    }
    // These texts are refused because of the box they stand in: "5" is a valid count but no valid
    // charge, and a charge with the wrong sign is refused on either side.
    QTest::newRow("tSAE1x -1") << count1 << u"-1"_s << 7;
    QTest::newRow("tNE1x 5") << charge1 << u"5"_s << 7;
    QTest::newRow("tNE1x -2") << charge1 << u"-2"_s << 7;
    QTest::newRow("tNE2x 2") << charge2 << u"2"_s << -7;
    QTest::newRow("tNE2x -5") << charge2 << u"-5"_s << -7;
}

void FormulaCoreTest::conversion()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(int, value);
    PracticeState state;
    state.enteredCount1 = 7;
    state.enteredCount2 = 7;
    state.enteredCharge1 = 7;
    state.enteredCharge2 = -7;
    // Maps the box name of a row to the member it stands for. An unknown name would yield a null
    // member pointer, and writing through it is undefined, so the rows must use these four names.
    const QHash<QString, QString FormulaTexts::*> boxes{{u"tSAE1x"_s, &FormulaTexts::tSAE1x},
                                                        {u"tSAE2x"_s, &FormulaTexts::tSAE2x},
                                                        {u"tNE1x"_s, &FormulaTexts::tNE1x},
                                                        {u"tNE2x"_s, &FormulaTexts::tNE2x}};
    FormulaTexts texts;
    texts.*boxes.value(box) = text;
    convertFormulaAnswer(texts, state);
    // All four fields are checked on each row: the named box gives the expected value, and the
    // other three, whose boxes were not filled, must keep what they had.
    QCOMPARE(int(state.enteredCount1), box == u"tSAE1x" ? value : 7);
    QCOMPARE(int(state.enteredCount2), box == u"tSAE2x" ? value : 7);
    QCOMPARE(int(state.enteredCharge1), box == u"tNE1x" ? value : 7);
    QCOMPARE(int(state.enteredCharge2), box == u"tNE2x" ? value : -7);
}

// Tries the 25 combinations of counts from 1 to 5 for each of the 16 charge pairs, 400 rows in
// all, so wrong answers are covered as fully as right ones.
void FormulaCoreTest::ionicCounts_data()
{
    QTest::addColumn<int>("charge1");
    QTest::addColumn<int>("charge2");
    QTest::addColumn<int>("count1");
    QTest::addColumn<int>("count2");
    QTest::addColumn<bool>("right");
    const QString equal = u"11 22 33 44 55"_s;
    // Each two-digit entry is count1 followed by count2. The entries follow one pattern: count1
    // plus charge1 equals count2 plus the size of charge2. For 1,-2 the entry 32 fits, as 3 + 1 =
    // 2 + 2. Two pairs hold one entry outside the pattern: 21 for 2,-4 and 12 for 4,-2.
    const QMap<QPair<int, int>, QString> rightCounts{
        {{1, -1}, equal},
        {{2, -2}, equal},
        {{3, -3}, equal},
        {{4, -4}, equal},
        {{1, -2}, u"21 32 43 54"_s},
        {{1, -3}, u"31 42 53"_s},
        {{1, -4}, u"41 52"_s},
        {{2, -1}, u"12 23 34 45"_s},
        {{2, -3}, u"21 32 43 54"_s},
        {{2, -4}, u"21 31 42 53"_s},
        {{3, -1}, u"13 24 35"_s},
        {{3, -2}, u"12 23 34 45"_s},
        {{3, -4}, u"21 32 43 54"_s},
        {{4, -1}, u"14 25"_s},
        {{4, -2}, u"12 13 24 35"_s},
        {{4, -3}, u"12 23 34 45"_s},
    };
    for (auto it = rightCounts.cbegin(); it != rightCounts.cend(); ++it) {
        const QStringList right = it.value().split(u' ');
        for (int c1 = 1; c1 <= 5; ++c1)
            for (int c2 = 1; c2 <= 5; ++c2)
                QTest::addRow("%d,%d counts %d %d", it.key().first, it.key().second, c1, c2)
                    << it.key().first << it.key().second << c1 << c2
                    << right.contains(QString::number(c1) + QString::number(c2));
    }
}

void FormulaCoreTest::ionicCounts()
{
    QFETCH(int, charge1);
    QFETCH(int, charge2);
    QFETCH(int, count1);
    QFETCH(int, count2);
    QFETCH(bool, right);
    PracticeState s;
    s.expectedBond = BondType::Ionic;
    // Table charge and typed charge are set to the same value, and the texts below agree with
    // them, so the counts alone decide the verdict.
    s.element1Charge = s.enteredCharge1 = qint16(charge1);
    s.element2Charge = s.enteredCharge2 = qint16(charge2);
    s.ruleCount1 = qint16(count1);
    s.ruleCount2 = qint16(count2);
    FormulaTexts t;
    t.tNE1x = QString::number(charge1);
    t.tNE2x = QString::number(charge2);
    t.tSAE1x = QString::number(count1);
    t.tSAE2x = QString::number(count2);
    QCOMPARE(judgeFormulaAnswer(s, t), right ? Verdict::Right : Verdict::Wrong);
}

// Covers states in which the boxes and the stored values disagree. An empty box leaves its field
// as it was, as conversion shows, so values from an earlier check can still be present when the
// next one is judged.
void FormulaCoreTest::ionicTypedAndLeftValues_data()
{
    QTest::addColumn<QList<int>>("task");    // table charges
    QTest::addColumn<QList<int>>("entered"); // enteredCharge1, enteredCharge2, ruleCount1, 2
    QTest::addColumn<QStringList>("boxes");  // tNE1x, tNE2x, tSAE1x, tSAE2x
    QTest::addColumn<bool>("right");
    const QList<int> naCl{1, -1};
    QTest::newRow("Na typed 2") << naCl << QList<int>{2, -1, 1, 1}
                                << QStringList{u"2"_s, u"-1"_s, u"1"_s, u"1"_s} << false;
    // The counts fit the typed charges, 2 + 1 = 1 + 2, but the typed -2 isn't the charge in the
    // table, so the answer stays wrong.
    QTest::newRow("Cl typed -2, counts of NaCl2")
        << naCl << QList<int>{1, -2, 2, 1} << QStringList{u"1"_s, u"-2"_s, u"2"_s, u"1"_s} << false;
    QTest::newRow("first check, all empty")
        << naCl << QList<int>{0, 0, 0, 0} << QStringList{u""_s, u""_s, u""_s, u""_s} << false;
    // Empty counts leave the rule counts at 0, and 0 + 1 = 0 + 1 satisfies the pattern of
    // ionicCounts_data, so correct charges are enough here.
    QTest::newRow("Na-Cl, counts empty on the first check")
        << naCl << QList<int>{1, -1, 0, 0} << QStringList{u"1"_s, u"-1"_s, u""_s, u""_s} << true;
    // The empty second count stands as 0: 3 + 1 = 0 + 4, so the answer is judged right.
    QTest::newRow("Ag-C, 3 and empty on the first check")
        << QList<int>{1, -4} << QList<int>{1, -4, 3, 0}
        << QStringList{u"1"_s, u"-4"_s, u"3"_s, u""_s} << true;
    // Empty charge boxes don't make the answer wrong by themselves. The stored 1 and -1 happen to
    // match this task, whereas in the next row they don't match 2 and -2.
    QTest::newRow("K-Br, charges left from an earlier check")
        << naCl << QList<int>{1, -1, 1, 1} << QStringList{u""_s, u""_s, u"1"_s, u"1"_s} << true;
    QTest::newRow("Mg-O, charges left from Na-Cl")
        << QList<int>{2, -2} << QList<int>{1, -1, 1, 1} << QStringList{u""_s, u""_s, u"1"_s, u"1"_s}
        << false;
    // 1 and 2 for 4,-2 is the entry outside the pattern, as 1 + 4 isn't 2 + 2. It counts when the
    // charges stand in the boxes, but not in the next row, where the same charges are merely left
    // in the state.
    QTest::newRow("Ti-O 1 2 typed in full") << QList<int>{4, -2} << QList<int>{4, -2, 1, 2}
                                            << QStringList{u"4"_s, u"-2"_s, u"1"_s, u"2"_s} << true;
    QTest::newRow("Ti-O 1 2, charges left from earlier")
        << QList<int>{4, -2} << QList<int>{4, -2, 1, 2} << QStringList{u""_s, u""_s, u"1"_s, u"2"_s}
        << false;
    // The other entry outside the pattern, 2 and 1 for 2,-4, is right even with empty charge
    // boxes, unlike the Ti-O row above. The two cases must not be folded into one.
    QTest::newRow("Mg-C 2 1, charges left from earlier")
        << QList<int>{2, -4} << QList<int>{2, -4, 2, 1} << QStringList{u""_s, u""_s, u"2"_s, u"1"_s}
        << true;
}

void FormulaCoreTest::ionicTypedAndLeftValues()
{
    QFETCH(QList<int>, task);
    QFETCH(QList<int>, entered);
    QFETCH(QStringList, boxes);
    QFETCH(bool, right);
    PracticeState s;
    s.expectedBond = BondType::Ionic;
    s.element1Charge = qint16(task[0]);
    s.element2Charge = qint16(task[1]);
    // State and texts are filled from separate columns on purpose: passing the texts through the
    // conversion would lose the rows in which the two differ.
    s.enteredCharge1 = qint16(entered[0]);
    s.enteredCharge2 = qint16(entered[1]);
    s.ruleCount1 = qint16(entered[2]);
    s.ruleCount2 = qint16(entered[3]);
    FormulaTexts t;
    t.tNE1x = boxes[0];
    t.tNE2x = boxes[1];
    t.tSAE1x = boxes[2];
    t.tSAE2x = boxes[3];
    QCOMPARE(judgeFormulaAnswer(s, t), right ? Verdict::Right : Verdict::Wrong);
}

namespace {

// Declares the columns shared by the polar and nonpolar tests. The order has to match the values
// streamed in addTaskRow, and the names have to match those fetched in judgeTask and in the two
// test functions.
void addTaskColumns()
{
    QTest::addColumn<int>("code1");
    QTest::addColumn<int>("code2");
    QTest::addColumn<QString>("E1x");
    QTest::addColumn<QString>("E2x");
    QTest::addColumn<QString>("tSAE1x");
    QTest::addColumn<QString>("tSAE2x");
    QTest::addColumn<bool>("right");
}

void addTaskRow(const FormulaTask &task, const QString &count1, const QString &count2, bool right)
{
    // The pair and both quoted counts go into the name, so each row of the nested loops can be
    // told apart in the output, even those with empty counts.
    QTest::addRow("%s %s %s", qPrintable(pairName(task.element1Code, task.element2Code)),
                  qPrintable(quoted(count1)), qPrintable(quoted(count2)))
        << int(task.element1Code) << int(task.element2Code) << task.captionE1x << task.captionE2x
        << count1 << count2 << right;
}

// Rebuilds the task from the current row and returns the verdict for it. The fetches work in a
// helper because Qt Test looks them up in the row that is running; the expected result is left to
// the caller. The bond comes as an argument, as it is the same for all rows of a test.
Verdict judgeTask(qint16 bond)
{
    QFETCH(int, code1);
    QFETCH(int, code2);
    QFETCH(QString, E1x);
    QFETCH(QString, E2x);
    QFETCH(QString, tSAE1x);
    QFETCH(QString, tSAE2x);
    FormulaTask task;
    task.element1Code = qint16(code1);
    task.element2Code = qint16(code2);
    task.element1Charge = charge(task.element1Code);
    task.element2Charge = charge(task.element2Code);
    task.expectedBond = bond;
    PracticeState s = stateFor(task);
    // Leftovers that would make an ionic answer right must not sway the covalent rules.
    s.enteredCharge1 = 1;
    s.enteredCharge2 = -1;
    s.ruleCount1 = 1;
    s.ruleCount2 = 1;
    // The members are filled by position and are all strings, so a changed member order would
    // still compile while putting the texts into the wrong boxes.
    FormulaTexts t{E1x, E2x, u"1"_s, u"-1"_s, tSAE1x, tSAE2x};
    return judgeFormulaAnswer(s, t);
}

} // namespace

// Builds 25 rows for each of the 49 polar pairs, from empty to 4 on both sides. The expected
// counts come from the groups of the two elements, written as "count1 count2".
void FormulaCoreTest::polar_data()
{
    addTaskColumns();
    const QSet<QString> nitrogenGroup{u"N"_s, u"P"_s, u"As"_s};
    const QSet<QString> chalcogens{u"O"_s, u"S"_s, u"Se"_s, u"Te"_s};
    const QSet<QString> halogens{u"F"_s, u"Cl"_s, u"Br"_s, u"I"_s};
    const QStringList texts{u""_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s};
    const QList<FormulaTask> tasks = acceptedTasks(BondType::Polar);
    QCOMPARE(tasks.size(), 49);
    for (const FormulaTask &task : tasks) {
        // Named in draw order, whatever the labels show.
        const QString a = symbol(task.element1Code);
        const QString b = symbol(task.element2Code);
        QStringList right;
        // The first matching case wins. O is itself one of the chalcogens, so its case with the
        // halogens must stand before the general one; otherwise "2 1" would be lost for it.
        if (nitrogenGroup.contains(a) && chalcogens.contains(b))
            right = {u"2 3"_s};
        else if (nitrogenGroup.contains(a) && halogens.contains(b))
            right = {u"1 3"_s};
        else if (a == u"O" && halogens.contains(b))
            right = {u"1 2"_s, u"2 1"_s};
        else if (chalcogens.contains(a) && halogens.contains(b))
            right = {u"1 2"_s};
        else if (a == u"O" && b == u"S")
            right = {u"1 2"_s};
        // C with Si, Se with Te and two halogens bond one to one.
        else if ((a == u"C" && b == u"Si") || (a == u"Se" && b == u"Te") ||
                 (halogens.contains(a) && halogens.contains(b)))
            right = {u"1 1"_s};
        else
            QFAIL(qPrintable(u"no case for "_s + a + u'-' + b));
        for (const QString &c1 : texts)
            for (const QString &c2 : texts)
                addTaskRow(task, c1, c2, right.contains(c1 + u' ' + c2));
    }
}

void FormulaCoreTest::polar()
{
    QFETCH(bool, right);
    QCOMPARE(judgeTask(BondType::Polar), right ? Verdict::Right : Verdict::Wrong);
}

// For most nonpolar pairs each combination tried here is judged right, empty boxes included, so
// right starts as true and two pairs narrow it down. The first count has no influence on the
// result in any of the rows.
void FormulaCoreTest::nonpolar_data()
{
    addTaskColumns();
    const QList<FormulaTask> tasks = acceptedTasks(BondType::Nonpolar);
    QCOMPARE(tasks.size(), 24);
    for (const FormulaTask &task : tasks) {
        const QString a = symbol(task.element1Code);
        const QString b = symbol(task.element2Code);
        for (const QString &c1 : {u""_s, u"1"_s, u"2"_s})
            for (const QString &c2 : {u""_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"8"_s}) {
                bool right = true;
                // O2 and O3 only; P with P only refuses five.
                if (a == u"O" && b == u"O")
                    right = c2 == u"2" || c2 == u"3";
                else if (a == u"P" && b == u"P")
                    right = c2 != u"5";
                addTaskRow(task, c1, c2, right);
            }
    }
}

void FormulaCoreTest::nonpolar()
{
    QFETCH(bool, right);
    QCOMPARE(judgeTask(BondType::Nonpolar), right ? Verdict::Right : Verdict::Wrong);
}

namespace {

// Floats from 0.5 up to 1 lie 2^-24 apart, so this is the highest value a draw below 1 can take in
// single precision.
const float largestBelowOne = 1.0f - std::ldexp(1.0f, -24);

platform::Rgb colour(int r, int g, int b)
{
    return platform::Rgb{r, g, b};
}

// Gives the block colour expected for a shell table index from 1 to 54. Index 50 is He, which sits
// among the last entries but shares the colour of the first 11, so it has to be caught before the
// range checks. These shades differ from the design colours in gridLayout and can't replace them.
platform::Rgb blockColour(qint16 index)
{
    if (index <= 11 || index == 50)
        return colour(255, 180, 180);
    if (index <= 26)
        return colour(180, 180, 255);
    return colour(235, 235, 170);
}

} // namespace

// Checks the shell exercise: the table of 54 elements, the draw of an index into it, and the grid
// of labels that shows where an element stands. The index runs from 1 to 54 throughout and links
// the table, the location index and the colours.
class ShellCoreTest : public QObject {
    Q_OBJECT
private slots:
    void tableHoldsEachElementsShells();
    void tableEntries_data();
    void tableEntries();
    void drawWithScriptedValues_data();
    void drawWithScriptedValues();
    void drawSweepStaysInRange();
    void gridLayout();
    void indexTableMatchesShellTable();
    void markingColours();
};

// Checks the table against the atomic numbers: the shells of a neutral atom must add up to its
// number, as in Mg with 2 + 8 + 2 = 12. The sum doesn't fix how the electrons are split, so
// tableEntries compares some entries literally.
void ShellCoreTest::tableHoldsEachElementsShells()
{
    const QHash<QString, int> atomicNumber = {
        {u"H"_s, 1},   {u"He"_s, 2},  {u"Li"_s, 3},  {u"Be"_s, 4},  {u"B"_s, 5},   {u"C"_s, 6},
        {u"N"_s, 7},   {u"O"_s, 8},   {u"F"_s, 9},   {u"Ne"_s, 10}, {u"Na"_s, 11}, {u"Mg"_s, 12},
        {u"Al"_s, 13}, {u"Si"_s, 14}, {u"P"_s, 15},  {u"S"_s, 16},  {u"Cl"_s, 17}, {u"Ar"_s, 18},
        {u"K"_s, 19},  {u"Ca"_s, 20}, {u"Sc"_s, 21}, {u"Ti"_s, 22}, {u"Mn"_s, 25}, {u"Fe"_s, 26},
        {u"Co"_s, 27}, {u"Ni"_s, 28}, {u"Cu"_s, 29}, {u"Zn"_s, 30}, {u"Ga"_s, 31}, {u"Ge"_s, 32},
        {u"As"_s, 33}, {u"Se"_s, 34}, {u"Br"_s, 35}, {u"Kr"_s, 36}, {u"Rb"_s, 37}, {u"Sr"_s, 38},
        {u"Y"_s, 39},  {u"Zr"_s, 40}, {u"Ag"_s, 47}, {u"Cd"_s, 48}, {u"In"_s, 49}, {u"Sn"_s, 50},
        {u"Sb"_s, 51}, {u"Te"_s, 52}, {u"I"_s, 53},  {u"Xe"_s, 54}, {u"Cs"_s, 55}, {u"Ba"_s, 56},
        {u"Hf"_s, 72}, {u"Au"_s, 79}, {u"Hg"_s, 80}, {u"Pb"_s, 82}, {u"At"_s, 85}, {u"Rn"_s, 86},
    };
    // Numbers without leading zeros, a comma and one blank between them, nothing after the last.
    const QRegularExpression shape(u"^[1-9][0-9]*(, [1-9][0-9]*){0,5}$"_s);

    QCOMPARE(shellTable().size(), std::size_t(54));
    QSet<QString> symbols;
    QList<qint16> longest;
    for (qint16 index = 1; index <= 54; ++index) {
        const ShellEntry &entry = shellEntry(index);
        const QString symbol = entry.symbol.toString();
        const QString shells = entry.shells.toString();
        QVERIFY2(atomicNumber.contains(symbol), qPrintable(symbol));
        symbols.insert(symbol);
        QVERIFY2(shape.match(shells).hasMatch(), qPrintable(symbol + u": \""_s + shells + u'"'));
        int sum = 0;
        for (const QString &number : shells.split(u", "_s))
            sum += number.toInt();
        QVERIFY2(sum == atomicNumber.value(symbol), qPrintable(symbol));
        // Finds the longest entries, such as "2, 8, 18, 32, 18, 8" with 19 characters. The list of
        // their indices below also notices when entries change places.
        if (shells.size() == 19)
            longest.append(index);
        // The answer box takes 21 characters.
        QVERIFY(shells.size() <= 21);
    }
    // Each symbol was found among the 54 names above, so 54 different ones mean that no element is
    // missing or doubled.
    QCOMPARE(symbols.size(), 54);
    QCOMPARE(longest, (QList<qint16>{16, 23, 26, 39, 49, 54}));
}

void ShellCoreTest::tableEntries_data()
{
    QTest::addColumn<qint16>("index");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("shells");

    QTest::newRow("H, one number") << qint16(1) << u"H"_s << u"1"_s;
    QTest::newRow("Mg, nothing after the last number") << qint16(5) << u"Mg"_s << u"2, 8, 2"_s;
    QTest::newRow("Ne among period 2") << qint16(32) << u"Ne"_s << u"2, 8"_s;
    QTest::newRow("He, one number") << qint16(50) << u"He"_s << u"2"_s;
    QTest::newRow("Ar") << qint16(51) << u"Ar"_s << u"2, 8, 8"_s;
    QTest::newRow("Rn, last") << qint16(54) << u"Rn"_s << u"2, 8, 18, 32, 18, 8"_s;
}

void ShellCoreTest::tableEntries()
{
    QFETCH(qint16, index);
    QFETCH(QString, symbol);
    QFETCH(QString, shells);
    QCOMPARE(shellEntry(index).symbol.toString(), symbol);
    QCOMPARE(shellEntry(index).shells.toString(), shells);
}

// The results fit r times 54, cut to a whole number, plus 1: 0.5 gives 27 + 1 = 28. The last row
// makes sure that the highest value stays at 54 and isn't rounded up to 55, which the table
// doesn't have.
void ShellCoreTest::drawWithScriptedValues_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<qint16>("index");

    QTest::newRow("zero") << 0.0f << qint16(1);
    QTest::newRow("half") << 0.5f << qint16(28);
    QTest::newRow("largest below one") << largestBelowOne << qint16(54);
}

void ShellCoreTest::drawWithScriptedValues()
{
    QFETCH(float, r);
    QFETCH(qint16, index);
    ScriptedRandom random;
    random.values = {r};
    QCOMPARE(drawShellIndex(random, FixedClock(43210.5f)), index);
    // One re-seed from the clock, then one value.
    QCOMPARE(random.calls, u"SN"_s);
    QCOMPARE(random.seeds, QList<float>{43210.5f});
}

void ShellCoreTest::drawSweepStaysInRange()
{
    ScriptedRandom random;
    const FixedClock clock;
    QSet<qint16> drawn;
    // Steps through the multiples of 2^-24 below 1. Numbers under 2^24 fit a float exactly, so
    // each step is tried without rounding. A step of 97 keeps it to 172961 draws.
    for (quint32 bits = 0; bits < (1u << 24); bits += 97) {
        random.values = {std::ldexp(float(bits), -24)};
        drawn.insert(drawShellIndex(random, clock));
    }
    // The sweep ends at 16777120, a little short of 16777215, so the highest value is added by
    // hand.
    random.values = {largestBelowOne};
    drawn.insert(drawShellIndex(random, clock));
    QSet<qint16> all;
    for (qint16 index = 1; index <= 54; ++index)
        all.insert(index);
    // Equality covers both sides: no index outside 1 to 54 was drawn, and none inside was missed.
    QCOMPARE(drawn, all);
}

void ShellCoreTest::gridLayout()
{
    const auto grid = locationGrid();
    QCOMPARE(grid.size(), std::size_t(81));

    QSet<QString> names;
    QSet<std::pair<int, int>> cells;
    // Rows count from 1, so slot 0 stays 0 and eight slots serve seven rows.
    QList<int> perRow(8, 0);
    QStringList narrow;
    QStringList shortLabels;
    QStringList serif;
    for (const GridLabel &label : grid) {
        const QString name = QString::fromUtf8(label.name);
        names.insert(name);
        // A failed check returns from the test at once, which keeps a wrong row from indexing
        // outside perRow below.
        QVERIFY(label.row >= 1 && label.row <= 7);
        QVERIFY(label.column >= 1 && label.column <= 18);
        cells.insert({label.row, label.column});
        ++perRow[label.row];
        if (label.width != 255)
            narrow.append(name);
        if (label.height != 255)
            shortLabels.append(name);
        QVERIFY(label.width == 255 || label.width == 240);
        QVERIFY(label.height == 255 || label.height == 240);
        if (label.font == GridFont::SmallSerif)
            serif.append(name);
        QCOMPARE(label.font == GridFont::SmallSerif, label.row == 7 && label.column >= 4);

        // The design colour follows from the column, with Label66 as the one exception that is
        // told by its name.
        const bool he = name == u"Label66"_s;
        const platform::Rgb expected = label.column <= 2 || he ? colour(255, 192, 192)
                                       : label.column <= 12    ? colour(192, 192, 255)
                                                               : colour(255, 255, 192);
        QCOMPARE((label.design), expected);
    }
    QSet<QString> numbered;
    // The names run from Label1 to Label83 with 80 and 82 left out, which gives the 81 labels.
    for (int n = 1; n <= 83; ++n) {
        if (n != 80 && n != 82)
            numbered.insert(u"Label%1"_s.arg(n));
    }
    QCOMPARE(names, numbered);
    // As many different cells as labels means that no two labels share a place.
    QCOMPARE(cells.size(), 81);
    QCOMPARE(perRow, (QList<int>{0, 2, 8, 8, 18, 18, 18, 9}));
    // Sorted as text, so Label10 and Label12 come before Label3. The expected list is written in
    // that order, and the order of the grid itself doesn't matter.
    narrow.sort();
    QCOMPARE(narrow, (QStringList{u"Label1"_s, u"Label10"_s, u"Label12"_s, u"Label3"_s,
                                  u"Label42"_s, u"Label49"_s, u"Label5"_s, u"Label63"_s}));
    QCOMPARE(shortLabels, QStringList{u"Label66"_s});
    QCOMPARE(serif.size(), 6);
}

// Ties the three tables together: entry n - 1 of the location index must name a label of the grid
// whose caption is the symbol of shell entry n. If one table were reordered alone, the exercise
// would mark the wrong element.
void ShellCoreTest::indexTableMatchesShellTable()
{
    QHash<QString, QString> captions;
    for (const GridLabel &label : locationGrid())
        captions.insert(QString::fromUtf8(label.name), QString::fromUtf8(label.caption));

    const auto index = locationIndex();
    QCOMPARE(index.size(), std::size_t(54));
    QSet<QString> labels;
    for (qint16 n = 1; n <= 54; ++n) {
        const LocatedElement &element = index[n - 1];
        const QString label = QString::fromUtf8(element.label);
        labels.insert(label);
        QVERIFY2(captions.contains(label), qPrintable(label));
        // Captions may carry blanks around the symbol, so they are trimmed before the comparison.
        QCOMPARE(captions.value(label).trimmed(), shellEntry(n).symbol.toString());
        QCOMPARE((element.block), blockColour(n));
    }
    QCOMPARE(labels.size(), 54);
}

void ShellCoreTest::markingColours()
{
    // An index just outside the table on either side must mark nothing, so no label may turn red.
    for (qint16 marked : {qint16(0), qint16(55), qint16(-1)}) {
        for (const LabelColour &c : elementLocationColours(marked))
            QVERIFY(c.colour != platform::rgb(255, 0, 0));
    }
    // For a valid index exactly one label is red and the others keep their block colour. The
    // result must also list its labels in the order of locationIndex, since both are read at the
    // same position.
    for (qint16 marked = 1; marked <= 54; ++marked) {
        const auto colours = elementLocationColours(marked);
        for (qint16 n = 1; n <= 54; ++n) {
            QCOMPARE(QString::fromUtf8(colours[n - 1].label),
                     QString::fromUtf8(locationIndex()[n - 1].label));
            const platform::Rgb expected = n == marked ? colour(255, 0, 0) : blockColour(n);
            QCOMPARE((colours[n - 1].colour), expected);
        }
    }
}

namespace {

// Splits a total over two saturating counters, the way the run would have to reach it.
void spread(int total, qint16 &first, qint16 &second)
{
    // A total up to 65534 fits into the two counters; more would overflow the second one. 32768
    // becomes 32767 and 1.
    first = qint16(qMin(total, 32767));
    second = qint16(total - first);
}

} // namespace

// Checks the percentage and the grade. The counters of both exercises are added up before the
// division, and the grade follows from the rounded percentage.
class GradingTest : public QObject {
    Q_OBJECT
private slots:
    void noTasksIsNoSuccess();
    void percentAndGrade_data();
    void percentAndGrade();
    void matchesSinglePrecisionFormWhereItIsDefined();
    void wrongAnswersAndUncheckedTasks();
};

void GradingTest::percentAndGrade_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("tasks");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("grade");

    // The argument order is right answers, tasks, expected percentage, expected grade.
    const auto row = [](const char *name, int right, int tasks, int percent, const char *grade) {
        QTest::newRow(name) << right << tasks << percent << QString::fromUtf8(grade);
    };
    row("nothing right, one task", 0, 1, 0, "1");
    row("nothing right, most tasks", 0, 32767, 0, "1");
    row("one task, right", 1, 1, 100, "5");
    row("half", 1, 2, 50, "1");

    row("60 exactly", 3, 5, 60, "2");
    row("70 exactly", 7, 10, 70, "3");
    row("80 exactly", 4, 5, 80, "4");
    row("90 exactly", 9, 10, 90, "5");

    // The grade is taken after rounding: 25 of 42 is 59.52, which becomes 60 and so reaches "2",
    // while 13 of 22 is 59.09 and stays at "1".
    row("59.09", 13, 22, 59, "1");
    row("59.52", 25, 42, 60, "2");
    row("69.23", 9, 13, 69, "2");
    row("69.57", 16, 23, 70, "3");
    row("79.17", 19, 24, 79, "3");
    row("79.55", 35, 44, 80, "4");
    row("89.47", 17, 19, 89, "4");
    row("89.66", 26, 29, 90, "5");

    // Halves go to the even neighbour. The bounds 60, 70, 80 and 90 are even, so a half just below
    // a bound moves up to it.
    row("59.5 up to the bound", 119, 200, 60, "2");
    row("69.5 up to the bound", 139, 200, 70, "3");
    row("79.5 up to the bound", 159, 200, 80, "4");
    row("89.5 up to the bound", 179, 200, 90, "5");

    // Away from the bounds the same rule can also go down: 58.5 gives 58 and 62.5 gives 62,
    // whereas 87.5 goes up to 88.
    row("58.5 to even", 117, 200, 58, "1");
    row("60.5 to even", 121, 200, 60, "2");
    row("62.5 to even", 5, 8, 62, "2");
    row("87.5 to even", 7, 8, 88, "4");

    row("more right than tasks", 3, 1, 300, "5");
    // 327 * 100 = 32700 still fits into 16 bits. One more gives 32800, above 32767, and the
    // percentage is then held at 32767. The limit applies to the result and not to the product, as
    // 328 of 400 still gives 82.
    row("327 right, one task", 327, 1, 32700, "5");
    // From 328 on, a 16-bit product would wrap negative and give "1".
    row("328 right, one task", 328, 1, 32767, "5");
    row("328 right of 400", 328, 400, 82, "4");
    row("328 right of 328", 328, 328, 100, "5");
    row("both right counters full, one task", 65534, 1, 32767, "5");
    row("both counters full", 65534, 65534, 100, "5");
    // A 16-bit sum of the task counters would wrap negative.
    row("tasks beyond 32767", 29491, 32768, 90, "5");
    row("half of all tasks", 32767, 65534, 50, "1");
}

void GradingTest::percentAndGrade()
{
    QFETCH(int, right);
    QFETCH(int, tasks);
    QFETCH(int, percent);
    QFETCH(QString, grade);

    PracticeState state;
    // Shares the totals between the formula and shell counters, so totals above 32767 can be
    // tested at all.
    spread(right, state.formulaRight, state.shellRight);
    spread(tasks, state.formulaTasks, state.shellTasks);
    const ResultTexts texts = resultTexts(state);
    QCOMPARE(texts.percent, qint16(percent));
    QCOMPARE(texts.grade, grade);
}

// Compares about 10.7 million pairs with a plain floating-point calculation. The range ends at 327
// right answers, the last for which right * 100 fits into 16 bits. nearbyint follows the current
// rounding mode, by default to nearest with halves to even.
void GradingTest::matchesSinglePrecisionFormWhereItIsDefined()
{
    // The 16-bit product divided in single precision, rounded half to even.
    for (qint32 right = 0; right <= 327; ++right) {
        const float product = float(qint16(right * 100));
        for (qint32 tasks = 1; tasks <= 32767; ++tasks) {
            const auto expected = qint16(std::nearbyint(product / float(tasks)));
            if (successPercent(right, tasks) != expected)
                QFAIL(qPrintable(QStringLiteral("%1 of %2: %3, not %4")
                                     .arg(right)
                                     .arg(tasks)
                                     .arg(successPercent(right, tasks))
                                     .arg(expected)));
        }
    }
}

// Wrong answers don't enter the percentage: 1 right of 2 tasks is 50, whatever the 4 and 9 wrong
// ones say. A task without a right answer still counts as a task.
void GradingTest::wrongAnswersAndUncheckedTasks()
{
    PracticeState state;
    state.formulaTasks = 1;
    state.formulaRight = 1;
    state.formulaWrong = 4;
    state.shellTasks = 1;
    state.shellWrong = 9;
    const ResultTexts texts = resultTexts(state);
    QCOMPARE(texts.percent, qint16(50));
    QCOMPARE(texts.grade, QStringLiteral("1"));
}

// Without tasks there is nothing to divide by, so the result is set to 0 even if right answers are
// passed in, and the grade is the lowest.
void GradingTest::noTasksIsNoSuccess()
{
    QCOMPARE(successPercent(0, 0), qint16(0));
    QCOMPARE(successPercent(5, 0), qint16(0));
    QCOMPARE(resultTexts(PracticeState{}).percent, qint16(0));
    QCOMPARE(resultTexts(PracticeState{}).grade, u"1"_s);
}

// Checks the conversion of a time of day to seconds, and that the system clock uses the same
// scale.
class ClockTest : public QObject {
    Q_OBJECT
private slots:
    void secondsSinceMidnight_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<float>("seconds");
        // The fractions are quarters, which a float holds exactly at this size. The afternoon row
        // is 13 * 3600 + 45 * 60 + 30 = 49530, plus 0.25.
        QTest::newRow("midnight") << QTime(0, 0) << 0.0f;
        QTest::newRow("a quarter second") << QTime(0, 0, 0, 250) << 0.25f;
        QTest::newRow("afternoon") << QTime(13, 45, 30, 250) << 49530.25f;
        QTest::newRow("last second") << QTime(23, 59, 59) << 86399.0f;
    }
    void secondsSinceMidnight()
    {
        QFETCH(QTime, time);
        QFETCH(float, seconds);
        // The leading :: is needed: inside the class the plain name would find the test slot and
        // not the function under test.
        QCOMPARE(::secondsSinceMidnight(time), seconds);
    }
    // The real clock reads the time of day, not some other count of seconds.
    void systemClockReadsTheTimeOfDay()
    {
        // The time moves on during the test, so the clock reading is held between two readings of
        // the current time and not compared with one value.
        const float before = ::secondsSinceMidnight(QTime::currentTime());
        const float now = SystemClock().secondsSinceMidnight();
        const float after = ::secondsSinceMidnight(QTime::currentTime());
        // Past midnight between the readings, `after` starts again from 0.
        if (after >= before)
            QVERIFY(now >= before && now <= after);
    }
};

// Runs the four test classes one after the other, each in its own scope so that it is destroyed
// before the next begins. QCoreApplication is enough, as no widget or window is created.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        FormulaCoreTest formula;
        // qExec returns a nonzero value when tests fail. Joining the values with | keeps an
        // earlier failure from being overwritten by a later success, so the program returns 0 only
        // if all four runs did.
        status |= QTest::qExec(&formula, argc, argv);
    }
    {
        ShellCoreTest shells;
        status |= QTest::qExec(&shells, argc, argv);
    }
    {
        GradingTest grading;
        status |= QTest::qExec(&grading, argc, argv);
    }
    {
        ClockTest clock;
        status |= QTest::qExec(&clock, argc, argv);
    }
    return status;
}

#include "tst_core.moc"
