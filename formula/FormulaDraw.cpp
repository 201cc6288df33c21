#include "formula/FormulaDraw.h"

#include "formula/BondType.h"
#include "formula/FormulaCodes.h"

#include <cmath>
#include <initializer_list>

using namespace FormulaCodes;

namespace {

// span * r + base, each step rounded to float, then the largest whole number not above it.
qint16 drawCode(Random &random, float span, float base)
{
    const float r = random.next();
    const float t = span * r;
    const float s = t + base;
    return static_cast<qint16>(std::floor(s));
}

bool isOneOf(qint16 code, std::initializer_list<qint16> codes)
{
    for (qint16 c : codes)
        if (code == c)
            return true;
    return false;
}

bool isRejected(const FormulaTask &t)
{
    const qint16 code1 = t.element1Code;
    const qint16 code2 = t.element2Code;
    // A non-metal is never paired with one that stands before it; this also drops every H.
    if (code2 < code1 + secondOffset)
        return true;
    if (isOneOf(code1, {Carbon, Silicon}) &&
        isOneOf(code2, {second(Nitrogen), second(Phosphorus), second(Arsenic)}))
        return true;
    if (t.captionE1x == t.captionE2x &&
        isOneOf(code1, {Carbon, Silicon, Arsenic, Selenium, Tellurium}))
        return true;
    if (isOneOf(code1, {Oxygen, Sulfur}) && isOneOf(code2, {second(Selenium), second(Tellurium)}))
        return true;
    if (code1 == Nitrogen && isOneOf(code2, {second(Phosphorus), second(Arsenic)}))
        return true;
    if (code1 == Phosphorus && code2 == second(Arsenic))
        return true;
    return false;
}

} // namespace

FormulaTask drawFormulaTaskCore(Random &random, const Clock &clock)
{
    FormulaTask task;
    for (;;) {
        ++task.attempts;
        random.reseed(clock.secondsSinceMidnight());
        task.element1Code = drawCode(random, 38.0f, 100.0f);
        // B is never shown: the attempt ends before its partner is drawn.
        if (task.element1Code == Boron)
            continue;
        task.captionE1x = symbol(task.element1Code);
        task.element1Charge = charge(task.element1Code);
        task.element2Code = drawCode(random, 12.0f, 140.0f);
        task.captionE2x = symbol(task.element2Code);
        task.element2Charge = charge(task.element2Code);
        if (!isRejected(task))
            break;
    }

    // O drawn first with S or a halogen is written second, as the formula is written.
    const QString oxygen = QStringLiteral("O");
    const QString &partner = task.captionE2x;
    if (task.captionE1x == oxygen && (partner == u"S" || partner == u"F" || partner == u"Cl" ||
                                      partner == u"Br" || partner == u"I")) {
        task.captionE1x = partner;
        task.captionE2x = oxygen;
    }

    // Later assignments override earlier ones.
    if (task.element1Code > Boron && task.element2Code >= secondMin)
        task.expectedBond = BondType::Polar;
    if (isOneOf(task.element1Code, {Carbon, Silicon}) && task.element2Code >= second(Oxygen) &&
        task.element2Code <= second(Iodine))
        task.expectedBond = BondType::Nonpolar;
    if (task.element1Code < Carbon && task.element2Code >= secondMin)
        task.expectedBond = BondType::Ionic;
    if (task.element1Code + secondOffset == task.element2Code) {
        task.captionE1x = QStringLiteral(" ");
        task.expectedBond = BondType::Nonpolar;
    }
    return task;
}
