#pragma once

#include "practice/Verdict.h"

#include <QString>
#include <QtGlobal>

class Random;
class Clock;

// Re-seeds the generator from the clock once, then draws an index from 1 to 54 into the shell
// table, each about equally likely; the previous index may come again.
qint16 drawShellIndex(Random &random, const Clock &clock);

// Right only when the typed text is the expected one character for character: nothing is
// trimmed, and no other separator counts.
Verdict judgeShellAnswer(const QString &typed, const QString &expected);
