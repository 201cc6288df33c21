/*
 * Judges a formula answer in two steps: the box texts are first converted into numbers in the
 * practice state, then a verdict is given against the drawn task. The bond type is compared first,
 * and just a matching one leads on to the rules for ionic, polar or nonpolar bonds. The ionic
 * rules calculate with the converted numbers, while the other two compare box texts and captions
 * with tables and fixed strings. The conversion therefore has to run before the verdict, and the
 * captions in the texts must be those of the task in the state.
 */
#include "formula/FormulaRules.h"

#include "formula/BondType.h"
#include "formula/FormulaCodes.h"
#include "practice/PracticeState.h"

#include <array>
#include <initializer_list>

using namespace FormulaCodes;

namespace {

struct Accepted {
    const char16_t *text;
    qint16 value;
};

// 8 has no entry here, although S8 is a molecule the nonpolar rules name; they compare the box
// text itself and do not need the number.
constexpr std::array<Accepted, 5> countTexts{
    {{u"1", 1}, {u"2", 2}, {u"3", 3}, {u"4", 4}, {u"5", 5}}};
// The sign is part of the text: the first charge is typed bare and the second with its minus, so 2
// and -2 are taken but +2 is not.
constexpr std::array<Accepted, 4> firstChargeTexts{{{u"1", 1}, {u"2", 2}, {u"3", 3}, {u"4", 4}}};
constexpr std::array<Accepted, 4> secondChargeTexts{
    {{u"-1", -1}, {u"-2", -2}, {u"-3", -3}, {u"-4", -4}}};

template <std::size_t N>
void convert(const QString &text, const std::array<Accepted, N> &accepted, qint16 &field)
{
    for (const Accepted &a : accepted) {
        if (text == QStringView(a.text)) {
            field = a.value;
            return;
        }
    }
}

bool is(const QString &text, const char16_t *expected)
{
    return text == QStringView(expected);
}

bool isOneOf(const QString &text, std::initializer_list<const char16_t *> expected)
{
    for (const char16_t *e : expected)
        if (is(text, e))
            return true;
    return false;
}

Verdict ionic(const PracticeState &s, const FormulaTexts &t)
{
    // The values are small, so sums in int equal those in 16 bits.
    const int charge1 = s.enteredCharge1;
    const int charge2 = s.enteredCharge2;
    const int count1 = s.ruleCount1;
    const int count2 = s.ruleCount2;
    if (charge1 != s.element1Charge)
        return Verdict::Wrong;
    if (charge2 != s.element2Charge)
        return Verdict::Wrong;
    // Each count equals the other element's charge without its sign. Al with O has 3 and -2, so
    // counts 2 and 3 give 3 - 3 = 0 and 2 - 2 = 0.
    if (charge1 - count2 == 0 && count1 + charge2 == 0)
        return Verdict::Right;
    // Opposite charges of equal size take equal counts: Mg with O, 2 and -2, passes with 1 and 1,
    // which the crossed test above refuses.
    if (charge1 + charge2 == 0 && count1 - count2 == 0)
        return Verdict::Right;
    if (charge1 + count1 == count2 - charge2)
        return Verdict::Right;
    // The crossed test wants counts 4 and 2 for charges 2 and -4; this line takes the reduced 2
    // and 1. The next one does the same for 4 and -2, where 1 and 2 stand for 2 and 4.
    if (charge1 == 2 && charge2 == -4 && count1 == 2 && count2 == 1)
        return Verdict::Right;
    if (is(t.tNE1x, u"4") && is(t.tNE2x, u"-2") && is(t.tSAE1x, u"1") && is(t.tSAE2x, u"2"))
        return Verdict::Right;
    return Verdict::Wrong;
}

struct ChargeRow {
    qint16 charge1;
    qint16 charge2;
    const char16_t *count1;
    const char16_t *count2;
};

struct CaptionRow {
    const char16_t *E1x;
    const char16_t *E2x;
    const char16_t *count1;
    const char16_t *count2;
};

constexpr std::array<ChargeRow, 3> polarChargeRows{{
    {-3, -2, u"2", u"3"},
    {-3, -1, u"1", u"3"},
    {-2, -1, u"1", u"2"},
}};

// These pairs are shown with O second although O was drawn first, so they are matched by caption.
// S and O both have -2, which a charge row could not tell from Se with Te.
constexpr std::array<CaptionRow, 5> polarCaptionRows{{
    {u"S", u"O", u"1", u"2"},
    {u"F", u"O", u"2", u"1"},
    {u"Cl", u"O", u"2", u"1"},
    {u"Br", u"O", u"2", u"1"},
    {u"I", u"O", u"2", u"1"},
}};

// C with Si, two different halogens, and Se with Te pair one to one; the rows above meet none
// of them, which left those tasks without any right answer.
constexpr std::array<ChargeRow, 2> polarOneToOneChargeRows{{
    {-4, -4, u"1", u"1"},
    {-1, -1, u"1", u"1"},
}};
constexpr std::array<CaptionRow, 1> polarOneToOneCaptionRows{{
    {u"Se", u"Te", u"1", u"1"},
}};

template <std::size_t N>
bool matchesCharges(const std::array<ChargeRow, N> &rows, const PracticeState &s,
                    const FormulaTexts &t)
{
    for (const ChargeRow &row : rows)
        if (s.element1Charge == row.charge1 && s.element2Charge == row.charge2 &&
            is(t.tSAE1x, row.count1) && is(t.tSAE2x, row.count2))
            return true;
    return false;
}

template <std::size_t N>
bool matchesCaptions(const std::array<CaptionRow, N> &rows, const FormulaTexts &t)
{
    for (const CaptionRow &row : rows)
        if (is(t.E1x, row.E1x) && is(t.E2x, row.E2x) && is(t.tSAE1x, row.count1) &&
            is(t.tSAE2x, row.count2))
            return true;
    return false;
}

Verdict polar(const PracticeState &s, const FormulaTexts &t)
{
    if (matchesCharges(polarChargeRows, s, t) || matchesCaptions(polarCaptionRows, t) ||
        matchesCharges(polarOneToOneChargeRows, s, t) ||
        matchesCaptions(polarOneToOneCaptionRows, t))
        return Verdict::Right;
    return Verdict::Wrong;
}

// Only the first alternative is tied to `first`; the other three stand on the second code alone.
bool matchesPartners(const PracticeState &s, const FormulaTexts &t, qint16 first,
                     const std::array<qint16, 4> &partners, const char16_t *count1,
                     const char16_t *count2)
{
    const qint16 code2 = s.element2Code;
    return (s.element1Code == first && code2 == partners[0]) || code2 == partners[1] ||
           code2 == partners[2] ||
           (code2 == partners[3] && is(t.tSAE1x, count1) && is(t.tSAE2x, count2));
}

Verdict nonpolar(const PracticeState &s, const FormulaTexts &t)
{
    if (isOneOf(t.E2x, {u"N", u"F", u"Cl", u"Br"}) || (is(t.E2x, u"I") && is(t.tSAE2x, u"2")))
        return Verdict::Right;
    if (is(t.E2x, u"S") && (is(t.tSAE2x, u"8") || is(t.tSAE2x, u"2")))
        return Verdict::Right;
    // Second codes, because the partner is drawn from 140 up: O stands here as 145, not 130.
    const std::array<qint16, 4> chalcogens{second(Oxygen), second(Sulfur), second(Selenium),
                                           second(Tellurium)};
    const std::array<qint16, 4> halogens{second(Fluorine), second(Chlorine), second(Bromine),
                                         second(Iodine)};
    if (matchesPartners(s, t, Carbon, chalcogens, u"1", u"2"))
        return Verdict::Right;
    if (matchesPartners(s, t, Silicon, chalcogens, u"1", u"2"))
        return Verdict::Right;
    if (matchesPartners(s, t, Carbon, halogens, u"1", u"4"))
        return Verdict::Right;
    // O2 and O3 are the molecules of oxygen; any other count is wrong.
    if (is(t.E2x, u"O") && !is(t.tSAE2x, u"2") && !is(t.tSAE2x, u"3"))
        return Verdict::Wrong;
    if (is(t.E2x, u"P") && is(t.tSAE2x, u"5"))
        return Verdict::Wrong;
    return Verdict::Right;
}

} // namespace

void convertFormulaAnswer(const FormulaTexts &texts, PracticeState &state)
{
    convert(texts.tSAE1x, countTexts, state.enteredCount1);
    convert(texts.tSAE2x, countTexts, state.enteredCount2);
    convert(texts.tNE1x, firstChargeTexts, state.enteredCharge1);
    convert(texts.tNE2x, secondChargeTexts, state.enteredCharge2);
}

Verdict formulaVerdict(PracticeState &state, const FormulaTexts &texts)
{
    if (state.expectedBond != state.chosenBond)
        return Verdict::BondWrong;
    // The ionic rules read these copies and not the entered counts, so a direct caller of
    // judgeFormulaAnswer has to set them itself.
    state.ruleCount1 = state.enteredCount1;
    state.ruleCount2 = state.enteredCount2;
    return judgeFormulaAnswer(state, texts);
}

Verdict judgeFormulaAnswer(const PracticeState &state, const FormulaTexts &texts)
{
    switch (state.expectedBond) {
    case BondType::Polar:
        return polar(state, texts);
    case BondType::Nonpolar:
        return nonpolar(state, texts);
    default:
        return ionic(state, texts);
    }
}
