#pragma once

#include "practice/Clock.h"
#include "practice/Random.h"

#include <QList>
#include <QString>

#include <initializer_list>

// Hands out the r values it is given and logs every call: 'S' for a re-seed, 'N' for a draw.
// Once the values run out it gives 0 and counts the overrun, so a script that is too short ends
// a draw loop (0 draws an accepted formula pair) instead of hanging it.
class ScriptedRandom final : public Random {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<float> script) : values(script) {}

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

// Always the same time of day.
class FixedClock final : public Clock {
public:
    explicit FixedClock(float seconds = 43200.0f) : m_seconds(seconds) {}
    float secondsSinceMidnight() const override { return m_seconds; }

private:
    float m_seconds;
};

// A clock that moves on by a little at each reading, as a real one would over a run.
class SteppingClock final : public Clock {
public:
    float secondsSinceMidnight() const override
    {
        m_now += 0.37f;
        if (m_now >= 86400.0f)
            m_now = 0.0f;
        return m_now;
    }

private:
    mutable float m_now = 36000.0f;
};
