#pragma once

class QTime;

// The time of day that the task generators seed the generator from.
class Clock {
public:
    virtual ~Clock() = default;
    virtual float secondsSinceMidnight() const = 0;
};

class SystemClock final : public Clock {
public:
    float secondsSinceMidnight() const override;
};

// The seconds since midnight at `time`, milliseconds included, in single precision.
float secondsSinceMidnight(const QTime &time);
