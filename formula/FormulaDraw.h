#pragma once

#include "practice/Clock.h"
#include "practice/Random.h"

#include <QString>
#include <QtGlobal>

// One accepted formula task. Codes and charges stay in draw order; only the captions of the two
// symbol labels are exchanged (O drawn first with S, F, Cl, Br or I shows O second) or blanked
// (" " first for a pair of one element).
struct FormulaTask {
    qint16 element1Code = 0;
    qint16 element2Code = 0;
    qint16 element1Charge = 0;
    qint16 element2Charge = 0;
    QString captionE1x;
    QString captionE2x;
    qint16 expectedBond = 0;
    int attempts = 0;
};

// Draws attempts until one passes the redraw rules. Every attempt re-seeds the generator from
// the clock first; the generator must move on even when the clock has not.
FormulaTask drawFormulaTaskCore(Random &random, const Clock &clock);
