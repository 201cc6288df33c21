#pragma once

#include "formula/FormulaCodes.h"

#include <QList>

#include <cmath>

// The r values that make the formula draw give a chosen pair.
namespace FormulaScript {

using namespace FormulaCodes;

// One of the largest floats below 1: 1 - k * 2^-24.
inline float nearOne(int k)
{
    return 1.0f - static_cast<float>(k) * std::ldexp(1.0f, -24);
}

// An r value in the middle of the first draw's step for `code` (100 to 137).
inline float firstR(int code)
{
    return (static_cast<float>(code - 100) + 0.5f) / 38.0f;
}

// An r value in the middle of the second draw's step for `code`; 152 only from the top floats.
inline float secondR(int code)
{
    return code == secondMax ? nearOne(1) : (static_cast<float>(code - 140) + 0.5f) / 12.0f;
}

inline QList<float> script(int first, int second)
{
    if (first == Boron)
        return {firstR(first)};
    return {first == Hydrogen ? nearOne(1) : firstR(first), secondR(second)};
}

} // namespace FormulaScript
