#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {
class Random;
class Clock;
} // namespace platform

enum class ShellVerdict { Right, Wrong };

// Re-seeds the generator from the clock once, then draws an index from 1 to 54 into the shell
// table, each about equally likely; the previous index may come again.
qint16 drawShellIndex(platform::Random &random, const platform::Clock &clock);

// Right only when the typed text is the expected one character for character: nothing is
// trimmed, and no other separator counts.
ShellVerdict judgeShellAnswer(const QString &typed, const QString &expected);
