#pragma once

#include "practice/Verdict.h"

#include <QString>

struct PracticeState;

// What the formula panel shows and holds when the answer is checked, named like its controls:
// the two symbol captions and the four boxes' texts.
struct FormulaTexts {
    QString E1x;
    QString E2x;
    QString tNE1x;
    QString tNE2x;
    QString tSAE1x;
    QString tSAE2x;
};

// Takes each box's text into its field when it is exactly one of the accepted texts; any other
// text leaves the field as an earlier check left it.
void convertFormulaAnswer(const FormulaTexts &texts, PracticeState &state);

// Judges an answer whose bond type was right, by the rules of `state.expectedBond`: 2 polar,
// 3 nonpolar, anything else ionic. Reads the task, `enteredCharge1`, `enteredCharge2`,
// `ruleCount1` and `ruleCount2` from `state`.
Verdict judgeFormulaAnswer(const PracticeState &state, const FormulaTexts &texts);

// The check after the conversion: `BondWrong` when the chosen bond type is not the task's, and
// then nothing in `state` changes; otherwise the atom counts become the rules' counts and the
// rules judge the answer right or wrong.
Verdict formulaVerdict(PracticeState &state, const FormulaTexts &texts);
