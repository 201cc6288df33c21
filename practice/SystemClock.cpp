/*
 * Reads the local wall clock and expresses a time of day in seconds, so 00:01:30.500 gives 90.5.
 */
#include "practice/Clock.h"

#include <QTime>

float secondsSinceMidnight(const QTime &time)
{
    return static_cast<float>(time.msecsSinceStartOfDay()) / 1000.0f;
}

float SystemClock::secondsSinceMidnight() const
{
    // The leading :: is needed: without it the name finds this member, which takes no argument.
    return ::secondsSinceMidnight(QTime::currentTime());
}
