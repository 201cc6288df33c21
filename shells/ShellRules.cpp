#include "shells/ShellRules.h"

#include "practice/Clock.h"
#include "practice/Random.h"
#include "shells/ShellTable.h"

#include <cmath>

qint16 drawShellIndex(Random &random, const Clock &clock)
{
    random.reseed(clock.secondsSinceMidnight());
    // In single precision the largest r below 1 gives 53.999996, so 55 cannot come out.
    const float product = random.next() * static_cast<float>(shellTableSize);
    return static_cast<qint16>(static_cast<int>(std::floor(product)) + 1);
}

Verdict judgeShellAnswer(const QString &typed, const QString &expected)
{
    return typed == expected ? Verdict::Right : Verdict::Wrong;
}
