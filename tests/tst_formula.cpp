#include "app/Form1.h"
#include "app/Form1Ui.h"
#include "app/PracticeState.h"
#include "formula/BondType.h"
#include "formula/FormulaCodes.h"
#include "formula/FormulaDraw.h"
#include "formula/FormulaPanel.h"
#include "formula/FormulaRules.h"
#include "platform/Random.h"
#include "platform/Rgb.h"
#include "platform/Shape.h"
#include "platform/WrapButton.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QHash>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QTest>

#include <cmath>
#include <memory>

using namespace FormulaCodes;
using namespace Qt::StringLiterals;

namespace {

// Hands out the r values it is given; once they run out it gives 0, which draws Li with C, an
// accepted pair, so a script that is too short ends the loop instead of hanging it.
class ScriptedRandom final : public platform::Random {
public:
    void reseed(float seed) override
    {
        seeds.append(seed);
        calls += u'S';
    }
    float next() override
    {
        calls += u'N';
        if (values.isEmpty()) {
            ++overrun;
            return 0.0f;
        }
        return values.takeFirst();
    }

    QList<float> values;
    QList<float> seeds;
    QString calls;
    int overrun = 0;
};

class FixedClock final : public platform::Clock {
public:
    float secondsSinceMidnight() const override { return 45296.5f; }
};

// One of the largest floats below 1: 1 - k * 2^-24.
float nearOne(int k)
{
    return 1.0f - static_cast<float>(k) * std::ldexp(1.0f, -24);
}

// An r value in the middle of the first draw's step for `code` (100 to 137).
float firstR(int code)
{
    return (static_cast<float>(code - 100) + 0.5f) / 38.0f;
}

// An r value in the middle of the second draw's step for `code`; 152 only from the top floats.
float secondR(int code)
{
    return code == secondMax ? nearOne(1) : (static_cast<float>(code - 140) + 0.5f) / 12.0f;
}

QList<float> script(int first, int second)
{
    if (first == Boron)
        return {firstR(first)};
    return {first == Hydrogen ? nearOne(1) : firstR(first), secondR(second)};
}

// Draws the pair (first, second) in the first attempt; a rejected pair falls back to Li with C.
FormulaTask drawPair(int first, int second)
{
    ScriptedRandom random;
    random.values = script(first, second);
    return drawFormulaTaskCore(random, FixedClock());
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
    QMap<QPair<int, int>, qint16> pairs;
    for (int metal = 100; metal <= 123; ++metal)
        for (int partner = secondMin; partner <= secondMax; ++partner)
            pairs.insert({metal, partner}, BondType::Ionic);
    const QStringList chalcogensAndHalogens{u"O"_s, u"S"_s,  u"Se"_s, u"Te"_s,
                                            u"F"_s, u"Cl"_s, u"Br"_s, u"I"_s};
    const auto add = [&](const QString &first, const QStringList &partners, qint16 bond) {
        for (const QString &p : partners)
            pairs.insert({firstCodeOf(first), second(firstCodeOf(p))}, bond);
    };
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
    for (const QString &same : {u"N"_s, u"P"_s, u"O"_s, u"S"_s, u"F"_s, u"Cl"_s, u"Br"_s, u"I"_s})
        add(same, {same}, BondType::Nonpolar);
    return pairs;
}

QString pairName(int first, int second)
{
    return symbol(static_cast<qint16>(first)) + u'-' + symbol(static_cast<qint16>(second));
}

QList<FormulaTask> acceptedTasks(qint16 bond)
{
    QList<FormulaTask> tasks;
    const auto pairs = acceptedPairs();
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it)
        if (it.value() == bond)
            tasks.append(drawPair(it.key().first, it.key().second));
    return tasks;
}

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
    text.replace(u"\r"_s, u"\\r"_s).replace(u"\n"_s, u"\\n"_s);
    return u'\'' + text + u'\'';
}

} // namespace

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
    for (qint16 code = Carbon; code <= Iodine; ++code) {
        QCOMPARE(symbol(second(code)), symbol(code));
        QCOMPARE(charge(second(code)), charge(code));
    }
}

void FormulaCoreTest::everyAttemptReseedsAndBoronEndsItEarly()
{
    ScriptedRandom random;
    // B, then C with N (rejected), then Na with Cl.
    random.values = {firstR(Boron), firstR(Carbon), secondR(second(Nitrogen)), firstR(101),
                     secondR(second(Chlorine))};
    const FormulaTask task = drawFormulaTaskCore(random, FixedClock());
    QCOMPARE(random.calls, u"SN"_s + u"SNN"_s + u"SNN"_s);
    QCOMPARE(random.seeds, QList<float>(3, 45296.5f));
    QCOMPARE(random.overrun, 0);
    QCOMPARE(task.attempts, 3);
    QCOMPARE(task.element1Code, qint16(101));
    QCOMPARE(task.element2Code, second(Chlorine));
    QCOMPARE(task.captionE1x, u"Na"_s);
    QCOMPARE(task.captionE2x, u"Cl"_s);
}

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
    const FormulaTask task = drawFormulaTaskCore(random, FixedClock());
    QCOMPARE(task.attempts, accepted ? 1 : 2);
    if (accepted) {
        QTEST(int(task.element1Code), "code1");
        QTEST(int(task.element2Code), "code2");
    }
}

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
    QCOMPARE(task.attempts, 1);
    QTEST(task.captionE1x, "E1x");
    QTEST(task.captionE2x, "E2x");
    // The codes and charges keep the order of the draw.
    QCOMPARE(int(task.element1Code), first);
    QCOMPARE(int(task.element2Code), partner);
    QCOMPARE(task.element1Charge, charge(qint16(first)));
    QCOMPARE(task.element2Charge, charge(qint16(partner)));
}

void FormulaCoreTest::programRandomMovesOnWithTheSameSeed()
{
    platform::ProgramRandom random(7);
    random.reseed(45296.5f);
    const float a = random.next();
    random.reseed(45296.5f);
    const float b = random.next();
    QVERIFY(a != b);
}

void FormulaCoreTest::programRandomReachesEveryPair()
{
    platform::ProgramRandom random(2024);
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
    const QStringList refused{u""_s,   u"0"_s,  u"6"_s,  u"+2"_s,   u" 1"_s,
                              u"1 "_s, u"01"_s, u"+1"_s, u"\r\n"_s, u"a"_s};
    for (const QString &text : refused) {
        QTest::addRow("tSAE1x %s", qPrintable(quoted(text))) << count1 << text << 7;
        QTest::addRow("tSAE2x %s", qPrintable(quoted(text))) << count2 << text << 7;
        QTest::addRow("tNE1x %s", qPrintable(quoted(text))) << charge1 << text << 7;
        QTest::addRow("tNE2x %s", qPrintable(quoted(text))) << charge2 << text << -7;
    }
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
    const QHash<QString, QString FormulaTexts::*> boxes{{u"tSAE1x"_s, &FormulaTexts::tSAE1x},
                                                        {u"tSAE2x"_s, &FormulaTexts::tSAE2x},
                                                        {u"tNE1x"_s, &FormulaTexts::tNE1x},
                                                        {u"tNE2x"_s, &FormulaTexts::tNE2x}};
    FormulaTexts texts;
    texts.*boxes.value(box) = text;
    convertFormulaAnswer(texts, state);
    QCOMPARE(int(state.enteredCount1), box == u"tSAE1x" ? value : 7);
    QCOMPARE(int(state.enteredCount2), box == u"tSAE2x" ? value : 7);
    QCOMPARE(int(state.enteredCharge1), box == u"tNE1x" ? value : 7);
    QCOMPARE(int(state.enteredCharge2), box == u"tNE2x" ? value : -7);
}

void FormulaCoreTest::ionicCounts_data()
{
    QTest::addColumn<int>("charge1");
    QTest::addColumn<int>("charge2");
    QTest::addColumn<int>("count1");
    QTest::addColumn<int>("count2");
    QTest::addColumn<bool>("right");
    const QString equal = u"11 22 33 44 55"_s;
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

void FormulaCoreTest::ionicTypedAndLeftValues_data()
{
    QTest::addColumn<QList<int>>("task");    // table charges
    QTest::addColumn<QList<int>>("entered"); // enteredCharge1, enteredCharge2, ruleCount1, 2
    QTest::addColumn<QStringList>("boxes");  // tNE1x, tNE2x, tSAE1x, tSAE2x
    QTest::addColumn<bool>("right");
    const QList<int> naCl{1, -1};
    QTest::newRow("Na typed 2") << naCl << QList<int>{2, -1, 1, 1}
                                << QStringList{u"2"_s, u"-1"_s, u"1"_s, u"1"_s} << false;
    QTest::newRow("Cl typed -2, counts of NaCl2")
        << naCl << QList<int>{1, -2, 2, 1} << QStringList{u"1"_s, u"-2"_s, u"2"_s, u"1"_s} << false;
    QTest::newRow("first check, all empty")
        << naCl << QList<int>{0, 0, 0, 0} << QStringList{u""_s, u""_s, u""_s, u""_s} << false;
    QTest::newRow("Na-Cl, counts empty on the first check")
        << naCl << QList<int>{1, -1, 0, 0} << QStringList{u"1"_s, u"-1"_s, u""_s, u""_s} << true;
    QTest::newRow("Ag-C, 3 and empty on the first check")
        << QList<int>{1, -4} << QList<int>{1, -4, 3, 0}
        << QStringList{u"1"_s, u"-4"_s, u"3"_s, u""_s} << true;
    QTest::newRow("K-Br, charges left from an earlier check")
        << naCl << QList<int>{1, -1, 1, 1} << QStringList{u""_s, u""_s, u"1"_s, u"1"_s} << true;
    QTest::newRow("Mg-O, charges left from Na-Cl")
        << QList<int>{2, -2} << QList<int>{1, -1, 1, 1} << QStringList{u""_s, u""_s, u"1"_s, u"1"_s}
        << false;
    QTest::newRow("Ti-O 1 2 typed in full") << QList<int>{4, -2} << QList<int>{4, -2, 1, 2}
                                            << QStringList{u"4"_s, u"-2"_s, u"1"_s, u"2"_s} << true;
    QTest::newRow("Ti-O 1 2, charges left from earlier")
        << QList<int>{4, -2} << QList<int>{4, -2, 1, 2} << QStringList{u""_s, u""_s, u"1"_s, u"2"_s}
        << false;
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
    QTest::addRow("%s %s %s", qPrintable(pairName(task.element1Code, task.element2Code)),
                  qPrintable(quoted(count1)), qPrintable(quoted(count2)))
        << int(task.element1Code) << int(task.element2Code) << task.captionE1x << task.captionE2x
        << count1 << count2 << right;
}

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
    FormulaTexts t{E1x, E2x, u"1"_s, u"-1"_s, tSAE1x, tSAE2x};
    return judgeFormulaAnswer(s, t);
}

} // namespace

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

const QString taskText = QStringLiteral(
    "Računalnik je izbral 2 naključna elementa in ustvaril delno kemijsko formulo. Tvoja naloga "
    "je, da izpolniš mesta za naboj obeh elementov, vpišeš število atomov vsakega elementa v tej "
    "molekuli in izbereš vrsto vezi med atomi te molekule.");
const QString hintText =
    QStringLiteral("Če ne veš nabojev elementov poglev v periodni sistem pod podatki.");
const QString bondMessage = QStringLiteral("Vez v formuli si narobe označil");
const QString rightMessage = QStringLiteral("Formulo si pravilno rešil.");
const QString wrongMessage = QStringLiteral("Formulo si resil napačno");

// The main window's controls as a practice run has them once the chooser is open, for the
// panel alone or for the real main window.
class PanelHost {
public:
    virtual ~PanelHost() = default;
    virtual QWidget *window() = 0;
    virtual Form1Ui &ui() = 0;

    PracticeState state;
    ScriptedRandom random;
    FixedClock clock;
};

class FixtureHost final : public PanelHost {
public:
    FixtureHost()
    {
        Form1Ui &u = m_ui;
        u.Shape3 = shape("Shape3");
        u.label3 = make<QLabel>("label3");
        u.bQV1n = make<QPushButton>("bQV1n");
        u.bQV1z = make<QPushButton>("bQV1z");
        u.bQV1r = make<QPushButton>("bQV1r");
        u.bQV1ipkf = make<QPushButton>("bQV1ipkf");
        u.Shape1 = shape("Shape1");
        u.E1x = make<QLabel>("E1x");
        u.tNE1x = make<QLineEdit>("tNE1x");
        u.tSAE1x = make<QLineEdit>("tSAE1x");
        u.E2x = make<QLabel>("E2x");
        u.tNE2x = make<QLineEdit>("tNE2x");
        u.tSAE2x = make<QLineEdit>("tSAE2x");
        u.Option1 = make<QRadioButton>("Option1");
        u.Option2 = make<QRadioButton>("Option2");
        u.Option3 = make<QRadioButton>("Option3");
        u.bQV1nf = make<QPushButton>("bQV1nf");
        u.bQV1pr = make<QPushButton>("bQV1pr");
        platform::Shape **pieces[] = {&u.Shape4,  &u.Shape5,  &u.Shape6,  &u.Shape7,  &u.Shape8,
                                      &u.Shape13, &u.Shape14, &u.Shape15, &u.Shape16, &u.Shape17};
        const int numbers[] = {4, 5, 6, 7, 8, 13, 14, 15, 16, 17};
        for (int i = 0; i < 10; ++i)
            *pieces[i] = shape(QByteArray("Shape" + QByteArray::number(numbers[i])).constData());
        for (QWidget *w : std::initializer_list<QWidget *>{
                 u.bQV1n, u.E1x, u.tNE1x, u.tSAE1x, u.E2x, u.tNE2x, u.tSAE2x, u.Option1, u.Option2,
                 u.Option3, u.bQV1nf, u.bQV1pr, u.Shape4, u.Shape5, u.Shape6, u.Shape7, u.Shape8,
                 u.Shape13})
            w->hide();
        u.bQV1n->setEnabled(false);
        u.bQV1r->setEnabled(false);
        u.Shape3->setBorderColor(platform::rgb(8, 128, 0));
        u.label3->setText(u"Izberi vrsto nalog"_s);
        m_panel = new FormulaPanel(m_ui, state, random, clock, &m_window);
        m_panel->connectControls();
        m_window.show();
    }

    QWidget *window() override { return &m_window; }
    Form1Ui &ui() override { return m_ui; }

private:
    template <class T> T *make(const char *name)
    {
        auto *w = new T(&m_window);
        w->setObjectName(QString::fromUtf8(name));
        return w;
    }
    platform::Shape *shape(const char *name)
    {
        auto *s = new platform::Shape(platform::Shape::Kind::Rectangle, &m_window);
        s->setObjectName(QString::fromUtf8(name));
        return s;
    }

    QWidget m_window;
    Form1Ui m_ui;
    FormulaPanel *m_panel = nullptr;
};

class MainWindowHost final : public PanelHost {
public:
    MainWindowHost() : m_form(state, random, clock)
    {
        m_form.closeAboutBox();
        m_form.startPractice();
        m_form.showTaskTypeChooser();
    }

    QWidget *window() override { return &m_form; }
    Form1Ui &ui() override { return m_form.ui(); }

private:
    Form1 m_form;
};

} // namespace

class FormulaPanelTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data();
    void init();
    void cleanup();

    void openingShowsTheEmptyPanel();
    void reopeningDisablesTheCheck();
    void newTaskFollowsTheScreenRules();
    void newTaskKeepsAnswerFieldsAndPick();
    void chargeBoxesFollowTheOptions();
    void everyWayOfSelectingChoosesTheBond_data();
    void everyWayOfSelectingChoosesTheBond();
    void hintAlternates();
    void check_data();
    void check();
    void earlierChargesCarryOver();
    void countersStayAtTheirLimit();

private:
    template <class T = QWidget> T *find(const char *name)
    {
        auto *w = m_host->window()->findChild<T *>(QString::fromUtf8(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    void press(const char *name) { find<QAbstractButton>(name)->click(); }
    void type(const char *box, const QString &text)
    {
        if (!text.isEmpty())
            QTest::keyClicks(find<QLineEdit>(box), text);
    }
    bool shown(const char *name) { return find(name)->isVisibleTo(m_host->window()); }
    bool enabled(const char *name) { return find(name)->isEnabled(); }
    // A new task drawing first with partner.
    void newTask(int first, int partner)
    {
        m_host->random.values = script(first, partner);
        press("bQV1nf");
    }

    std::unique_ptr<PanelHost> m_host;
};

void FormulaPanelTest::initTestCase_data()
{
    QTest::addColumn<bool>("mainWindow");
    QTest::newRow("panel alone") << false;
    QTest::newRow("main window") << true;
}

void FormulaPanelTest::init()
{
    QFETCH_GLOBAL(bool, mainWindow);
    if (mainWindow)
        m_host = std::make_unique<MainWindowHost>();
    else
        m_host = std::make_unique<FixtureHost>();
}

void FormulaPanelTest::cleanup()
{
    m_host.reset();
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
}

void FormulaPanelTest::openingShowsTheEmptyPanel()
{
    const QString before = find<QLabel>("label3")->text();
    press("bQV1ipkf");
    QCOMPARE(m_host->ui().Shape1->borderColor(), platform::rgb(255, 0, 0));
    QVERIFY(shown("bQV1nf"));
    QVERIFY(shown("bQV1pr"));
    QVERIFY(!enabled("bQV1pr"));
    for (const char *piece : {"Shape4", "Shape5", "Shape6", "Shape7", "Shape8"})
        QVERIFY2(shown(piece), piece);
    for (const char *hidden :
         {"E1x", "E2x", "tNE1x", "tNE2x", "tSAE1x", "tSAE2x", "Option1", "Option2", "Option3"})
        QVERIFY2(!shown(hidden), hidden);
    QCOMPARE(find<QLabel>("label3")->text(), before);
    QVERIFY(!enabled("bQV1n"));
    QCOMPARE(m_host->state.formulaTasks, qint16(0));
}

void FormulaPanelTest::reopeningDisablesTheCheck()
{
    press("bQV1ipkf");
    newTask(101, second(Chlorine));
    QVERIFY(enabled("bQV1pr"));
    type("tSAE1x", u"1"_s);
    m_host->ui().Shape4->hide();
    press("bQV1ipkf");
    QVERIFY(!enabled("bQV1pr"));
    QVERIFY(shown("Shape4"));
    // The task stays as it stood.
    QCOMPARE(find<QLabel>("E1x")->text(), u"Na"_s);
    QCOMPARE(find<QLineEdit>("tSAE1x")->text(), u"1"_s);
    QCOMPARE(find<QLabel>("label3")->text(), taskText);
    QVERIFY(enabled("bQV1n"));
    newTask(101, second(Chlorine));
    QVERIFY(enabled("bQV1pr"));
}

void FormulaPanelTest::newTaskFollowsTheScreenRules()
{
    press("bQV1ipkf");
    Form1Ui &u = m_host->ui();
    u.Shape4->hide();
    u.Shape13->show();
    QVERIFY(shown("Shape14"));
    // B ends the first attempt, C with N is redrawn, O with Cl stays.
    m_host->random.values = {firstR(Boron), firstR(Carbon), secondR(second(Nitrogen)),
                             firstR(Oxygen), secondR(second(Chlorine))};
    press("bQV1nf");
    QCOMPARE(m_host->random.overrun, 0);
    QVERIFY(m_host->random.values.isEmpty());
    QCOMPARE(m_host->state.formulaTasks, qint16(1));

    QCOMPARE(u.Shape3->borderColor(), platform::rgb(255, 0, 0));
    QCOMPARE(u.Shape3->borderWidth(), 4);
    QVERIFY(shown("Shape4"));
    QVERIFY(!shown("Shape13"));
    for (const char *piece : {"Shape14", "Shape15", "Shape16", "Shape17"})
        QVERIFY2(!shown(piece), piece);
    for (const char *control :
         {"E1x", "E2x", "tNE1x", "tNE2x", "tSAE1x", "tSAE2x", "Option1", "Option2", "Option3"}) {
        QVERIFY2(shown(control), control);
        QVERIFY2(enabled(control), control);
    }
    QVERIFY(enabled("bQV1pr"));
    QVERIFY(enabled("bQV1n"));
    QCOMPARE(find<QLabel>("label3")->text(), taskText);
    QCOMPARE(find<QLabel>("E1x")->text(), u"Cl"_s);
    QCOMPARE(find<QLabel>("E2x")->text(), u"O"_s);
    const PracticeState &s = m_host->state;
    QCOMPARE(s.element1Code, Oxygen);
    QCOMPARE(s.element2Code, second(Chlorine));
    QCOMPARE(s.element1Charge, qint16(-2));
    QCOMPARE(s.element2Charge, qint16(-1));
    QCOMPARE(s.expectedBond, BondType::Polar);
    QCOMPARE(s.taskText, taskText);
    QCOMPARE(s.hintText, hintText);
}

void FormulaPanelTest::newTaskKeepsAnswerFieldsAndPick()
{
    press("bQV1ipkf");
    newTask(101, second(Chlorine));
    type("tNE1x", u"1"_s);
    type("tNE2x", u"-1"_s);
    type("tSAE1x", u"2"_s);
    type("tSAE2x", u"3"_s);
    press("Option2");
    press("bQV1pr");
    QCOMPARE(find<QLabel>("label3")->text(), bondMessage);

    newTask(Nitrogen, second(Oxygen));
    for (const char *box : {"tNE1x", "tNE2x", "tSAE1x", "tSAE2x"}) {
        QVERIFY2(find<QLineEdit>(box)->text().isEmpty(), box);
        QVERIFY2(enabled(box), box);
    }
    const PracticeState &s = m_host->state;
    QCOMPARE(s.chosenBond, BondType::Polar);
    QVERIFY(find<QRadioButton>("Option2")->isChecked());
    QCOMPARE(s.enteredCharge1, qint16(1));
    QCOMPARE(s.enteredCharge2, qint16(-1));
    QCOMPARE(s.enteredCount1, qint16(2));
    QCOMPARE(s.enteredCount2, qint16(3));
    // The bond message took no copy of the counts.
    QCOMPARE(s.ruleCount1, qint16(0));
    QCOMPARE(s.ruleCount2, qint16(0));

    // The old pick judges the new task: N with O, 2 and 3, polar.
    type("tSAE1x", u"2"_s);
    type("tSAE2x", u"3"_s);
    press("bQV1pr");
    QCOMPARE(find<QLabel>("label3")->text(), rightMessage);
    QCOMPARE(s.ruleCount1, qint16(2));
    QCOMPARE(s.ruleCount2, qint16(3));
}

void FormulaPanelTest::chargeBoxesFollowTheOptions()
{
    press("bQV1ipkf");
    newTask(101, second(Chlorine));
    type("tNE1x", u"1"_s);
    type("tNE2x", u"-1"_s);
    press("Option2");
    QCOMPARE(m_host->state.chosenBond, BondType::Polar);
    QVERIFY(!enabled("tNE1x"));
    QVERIFY(!enabled("tNE2x"));
    press("Option1");
    QCOMPARE(m_host->state.chosenBond, BondType::Ionic);
    QVERIFY(enabled("tNE1x"));
    QVERIFY(enabled("tNE2x"));
    QCOMPARE(find<QLineEdit>("tNE1x")->text(), u"1"_s);
    QCOMPARE(find<QLineEdit>("tNE2x")->text(), u"-1"_s);
    press("Option3");
    QCOMPARE(m_host->state.chosenBond, BondType::Nonpolar);
    QVERIFY(!enabled("tNE1x"));
    QVERIFY(!enabled("tNE2x"));
    QVERIFY(enabled("tSAE1x"));
    QVERIFY(enabled("tSAE2x"));
    // A new task enables them, though a covalent option is still selected.
    newTask(101, second(Chlorine));
    QVERIFY(find<QRadioButton>("Option3")->isChecked());
    QVERIFY(enabled("tNE1x"));
    QVERIFY(enabled("tNE2x"));
}

void FormulaPanelTest::everyWayOfSelectingChoosesTheBond_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("screen reader's Toggle") << u"toggle"_s;
    QTest::newRow("mouse") << u"mouse"_s;
    QTest::newRow("Space") << u"space"_s;
}

void FormulaPanelTest::everyWayOfSelectingChoosesTheBond()
{
    QFETCH(QString, way);
    const auto select = [&](const char *name) {
        auto *option = find<QRadioButton>(name);
        if (way == u"toggle"_s) {
            QAccessibleActionInterface *actions =
                QAccessible::queryAccessibleInterface(option)->actionInterface();
            QVERIFY(actions);
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            actions->doAction(QAccessibleActionInterface::toggleAction());
        } else if (way == u"mouse"_s) {
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        } else {
            option->setFocus();
            QTest::keyClick(option, Qt::Key_Space);
        }
        QVERIFY2(option->isChecked(), name);
    };
    int runs = 0;
    for (const char *name : {"Option1", "Option2", "Option3"})
        connect(find(name)->findChild<platform::OptionChoice *>(), &platform::OptionChoice::chosen,
                this, [&runs] { ++runs; });

    press("bQV1ipkf");
    newTask(101, second(Chlorine)); // Na-Cl, ionic
    const struct {
        const char *option;
        qint16 bond;
    } picks[] = {{"Option2", BondType::Polar},
                 {"Option1", BondType::Ionic},
                 {"Option3", BondType::Nonpolar},
                 {"Option1", BondType::Ionic}};
    int expectedRuns = 0;
    for (const auto &pick : picks) {
        select(pick.option);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_host->state.chosenBond, pick.bond);
        QCOMPARE(enabled("tNE1x"), pick.bond == BondType::Ionic);
        QCOMPARE(enabled("tNE2x"), pick.bond == BondType::Ionic);
        // Once for each selection, not once more for the click that made it.
        QCOMPARE(runs, ++expectedRuns);
    }
    type("tNE1x", u"1"_s);
    type("tNE2x", u"-1"_s);
    type("tSAE1x", u"1"_s);
    type("tSAE2x", u"1"_s);
    press("bQV1pr");
    QCOMPARE(find<QLabel>("label3")->text(), rightMessage);

    // A click on the option that is selected already runs its operation again.
    newTask(101, second(Chlorine));
    select("Option3");
    QVERIFY(!enabled("tNE1x"));
    newTask(101, second(Chlorine));
    QVERIFY(enabled("tNE1x"));
    runs = 0;
    press("Option3");
    QCOMPARE(runs, 1);
    QCOMPARE(m_host->state.chosenBond, BondType::Nonpolar);
    QVERIFY(!enabled("tNE1x"));
    QVERIFY(!enabled("tNE2x"));
}

void FormulaPanelTest::hintAlternates()
{
    press("bQV1ipkf");
    newTask(101, second(Chlorine));
    QLabel *label = find<QLabel>("label3");
    const QStringList seen = [&] {
        QStringList texts;
        for (int i = 0; i < 5; ++i) {
            press("bQV1n");
            texts << label->text();
        }
        return texts;
    }();
    QCOMPARE(seen, (QStringList{hintText, taskText, hintText, taskText, hintText}));
    // After an odd number of presses a new task still starts from its instruction.
    newTask(101, second(Chlorine));
    QCOMPARE(label->text(), taskText);
    press("bQV1n");
    QCOMPARE(label->text(), hintText);
    QCOMPARE(m_host->state.taskText, hintText);
    QCOMPARE(m_host->state.hintText, taskText);
    QCOMPARE(m_host->state.spareText, taskText);
}

void FormulaPanelTest::check_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("partner");
    QTest::addColumn<QString>("option");    // empty: no pick in the run
    QTest::addColumn<QStringList>("boxes"); // tNE1x, tNE2x, tSAE1x, tSAE2x
    QTest::addColumn<QString>("message");
    const int naCl[] = {101, second(Chlorine)};
    QTest::newRow("ionic right") << naCl[0] << naCl[1] << u"Option1"_s
                                 << QStringList{u"1"_s, u"-1"_s, u"1"_s, u"1"_s} << rightMessage;
    QTest::newRow("ionic wrong counts")
        << naCl[0] << naCl[1] << u"Option1"_s << QStringList{u"1"_s, u"-1"_s, u"1"_s, u"2"_s}
        << wrongMessage;
    QTest::newRow("ionic, all empty on the first check")
        << naCl[0] << naCl[1] << u"Option1"_s << QStringList{u""_s, u""_s, u""_s, u""_s}
        << wrongMessage;
    QTest::newRow("bond wrong") << naCl[0] << naCl[1] << u"Option3"_s
                                << QStringList{u"1"_s, u"-1"_s, u"1"_s, u"1"_s} << bondMessage;
    QTest::newRow("no bond picked") << naCl[0] << naCl[1] << u""_s
                                    << QStringList{u"1"_s, u"-1"_s, u"1"_s, u"1"_s} << bondMessage;
    QTest::newRow("nonpolar N-N, all empty")
        << int(Nitrogen) << int(second(Nitrogen)) << u"Option3"_s
        << QStringList{u""_s, u""_s, u""_s, u""_s} << rightMessage;
    QTest::newRow("nonpolar O-O, 2") << int(Oxygen) << int(second(Oxygen)) << u"Option3"_s
                                     << QStringList{u""_s, u""_s, u""_s, u"2"_s} << rightMessage;
    QTest::newRow("nonpolar O-O, empty") << int(Oxygen) << int(second(Oxygen)) << u"Option3"_s
                                         << QStringList{u""_s, u""_s, u""_s, u""_s} << wrongMessage;
    QTest::newRow("polar C-Si, 1 1") << int(Carbon) << int(second(Silicon)) << u"Option2"_s
                                     << QStringList{u""_s, u""_s, u"1"_s, u"1"_s} << rightMessage;
}

void FormulaPanelTest::check()
{
    QFETCH(int, first);
    QFETCH(int, partner);
    QFETCH(QString, option);
    QFETCH(QStringList, boxes);
    QFETCH(QString, message);
    press("bQV1ipkf");
    newTask(first, partner);
    const char *names[] = {"tNE1x", "tNE2x", "tSAE1x", "tSAE2x"};
    for (int i = 0; i < 4; ++i)
        type(names[i], boxes[i]);
    if (!option.isEmpty())
        press(option.toUtf8().constData());

    const PracticeState &s = m_host->state;
    const bool verdict = message != bondMessage;
    // Every press judges again and counts again.
    for (qint16 presses = 1; presses <= 3; ++presses) {
        press("bQV1pr");
        QCOMPARE(find<QLabel>("label3")->text(), message);
        QCOMPARE(s.formulaRight, qint16(message == rightMessage ? presses : 0));
        QCOMPARE(s.formulaWrong, qint16(message == wrongMessage ? presses : 0));
        QCOMPARE(enabled("bQV1n"), !verdict);
        QVERIFY(enabled("bQV1r"));
        QVERIFY(enabled("bQV1pr"));
        for (const char *control :
             {"Option1", "Option2", "Option3", "tNE1x", "tNE2x", "tSAE1x", "tSAE2x"})
            QVERIFY2(!enabled(control), control);
    }
    QCOMPARE(s.formulaTasks, qint16(1));
    if (!verdict) {
        // The hint button keeps its state either way; its text is still the hint.
        press("bQV1n");
        QCOMPARE(find<QLabel>("label3")->text(), hintText);
        m_host->ui().bQV1n->setEnabled(false);
        press("bQV1pr");
        QVERIFY(!enabled("bQV1n"));
    }
}

void FormulaPanelTest::earlierChargesCarryOver()
{
    press("bQV1ipkf");
    newTask(101, second(Chlorine)); // Na-Cl
    type("tNE1x", u"1"_s);
    type("tNE2x", u"-1"_s);
    type("tSAE1x", u"1"_s);
    type("tSAE2x", u"1"_s);
    press("Option1");
    press("bQV1pr");
    QCOMPARE(find<QLabel>("label3")->text(), rightMessage);
    newTask(102, second(Bromine)); // K-Br, charge boxes left empty
    QCOMPARE(find<QLabel>("E1x")->text(), u"K"_s);
    type("tSAE1x", u"1"_s);
    type("tSAE2x", u"1"_s);
    press("bQV1pr");
    QCOMPARE(find<QLabel>("label3")->text(), rightMessage);
    QCOMPARE(m_host->state.formulaRight, qint16(2));
}

void FormulaPanelTest::countersStayAtTheirLimit()
{
    PracticeState &s = m_host->state;
    s.formulaTasks = s.formulaRight = s.formulaWrong = 32767;
    press("bQV1ipkf");
    newTask(101, second(Chlorine));
    QCOMPARE(s.formulaTasks, qint16(32767));
    type("tNE1x", u"1"_s);
    type("tNE2x", u"-1"_s);
    type("tSAE1x", u"1"_s);
    type("tSAE2x", u"1"_s);
    press("Option1");
    press("bQV1pr");
    QCOMPARE(s.formulaRight, qint16(32767));
    newTask(101, second(Chlorine));
    type("tSAE2x", u"2"_s);
    press("bQV1pr");
    QCOMPARE(find<QLabel>("label3")->text(), wrongMessage);
    QCOMPARE(s.formulaWrong, qint16(32767));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int status = 0;
    {
        FormulaCoreTest core;
        status |= QTest::qExec(&core, argc, argv);
    }
    {
        FormulaPanelTest panel;
        status |= QTest::qExec(&panel, argc, argv);
    }
    return status;
}

#include "tst_formula.moc"
