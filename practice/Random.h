#pragma once

#include <QtGlobal>

// The program's source of chance: re-seeded from a number, it gives values r with 0 <= r < 1.
class Random {
public:
    virtual ~Random() = default;
    // Mixes the seed into the state; never restarts the sequence.
    virtual void reseed(float seed) = 0;
    // A float with 24 random bits, so 1 - 2^-24 can come out.
    virtual float next() = 0;
};

// xorshift128+, started from the system's entropy unless a state is given.
class ProgramRandom final : public Random {
public:
    explicit ProgramRandom(quint64 initialState);
    ProgramRandom();
    void reseed(float seed) override;
    float next() override;

private:
    quint64 nextBits();
    quint64 m_state[2];
};
