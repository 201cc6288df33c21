/*
 * Keeps two 64-bit words of state and turns them into floats, and folds outside seeds into that
 * state. Construction expands one number, given or drawn from the system, into both words. From
 * then on each reseed and each draw changes the state in place, so a result depends on the order
 * of all earlier calls.
 */
#include "practice/Random.h"

#include <QRandomGenerator>

#include <bit>
#include <cstring>

namespace {

quint64 splitMix(quint64 &x)
{
    quint64 z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

ProgramRandom::ProgramRandom(quint64 initialState)
{
    quint64 s = initialState;
    m_state[0] = splitMix(s);
    m_state[1] = splitMix(s);
}

// Two runs started this way differ; pass a fixed state to the other constructor for a repeatable
// sequence.
ProgramRandom::ProgramRandom() : ProgramRandom(QRandomGenerator::system()->generate64()) {}

void ProgramRandom::reseed(float seed)
{
    // The seed joins the state; the old state stays in it, so equal seeds still move on.
    quint64 s = std::bit_cast<quint32>(seed) ^ m_state[0];
    m_state[0] ^= splitMix(s);
    m_state[1] ^= splitMix(s);
    // From an all-zero state the generator would give zero for ever, so one word is forced to 1.
    if (m_state[0] == 0 && m_state[1] == 0)
        m_state[1] = 1;
    nextBits();
}

quint64 ProgramRandom::nextBits()
{
    // xorshift128+
    quint64 s1 = m_state[0];
    const quint64 s0 = m_state[1];
    const quint64 result = s0 + s1;
    m_state[0] = s0;
    s1 ^= s1 << 23;
    m_state[1] = s1 ^ s0 ^ (s1 >> 18) ^ (s0 >> 5);
    return result;
}

float ProgramRandom::next()
{
    // Keeps the top 24 bits, which a float holds exactly: the largest result is 16777215 /
    // 16777216, still below 1. With more bits the conversion could round up to 1.
    return static_cast<float>(nextBits() >> 40) / 16777216.0f;
}
