/*
 * Looks up an element's symbol and charge in one table indexed by code. Both public functions go
 * through the same lookup, which folds a second code onto its first, so the two codes of a
 * non-metal cannot disagree. Each turns a null result into its own neutral value, so no caller
 * handles a pointer.
 */
#include "formula/FormulaCodes.h"

#include <array>

namespace FormulaCodes {

namespace {

// A row's position is its code, so rows cannot be moved. With too few rows the array still
// compiles and its tail holds null symbols.
struct Element {
    const char16_t *symbol;
    qint16 charge;
};

// clang-format off
// Indexed by first code - 100.
constexpr std::array<Element, firstMax - firstMin + 1> elements{{
    {u"Li", 1},  // 100
    {u"Na", 1},  // 101
    {u"K", 1},   // 102
    {u"Rb", 1},  // 103
    {u"Cs", 1},  // 104
    {u"Be", 2},  // 105
    {u"Mg", 2},  // 106
    {u"Ca", 2},  // 107
    {u"Sr", 2},  // 108
    {u"Ba", 2},  // 109
    {u"Sc", 3},  // 110
    {u"Y", 3},   // 111
    {u"La", 3},  // 112
    {u"Ti", 4},  // 113
    {u"Zr", 4},  // 114
    {u"Hf", 4},  // 115
    {u"Fe", 3},  // 116
    {u"Cu", 2},  // 117
    {u"Ag", 1},  // 118
    {u"Au", 1},  // 119
    {u"Zn", 2},  // 120
    {u"Cd", 2},  // 121
    {u"Hg", 2},  // 122
    {u"Al", 3},  // 123
    {u"B", -3},  // 124
    {u"C", -4},  // 125, second 140
    {u"Si", -4}, // 126, second 141
    {u"N", -3},  // 127, second 142
    {u"P", -3},  // 128, second 143
    {u"As", -3}, // 129, second 144
    {u"O", -2},  // 130, second 145
    {u"S", -2},  // 131, second 146
    {u"Se", -2}, // 132, second 147
    {u"Te", -2}, // 133, second 148
    {u"F", -1},  // 134, second 149
    {u"Cl", -1}, // 135, second 150
    {u"Br", -1}, // 136, second 151
    {u"I", -1},  // 137, second 152
    {u"H", 1},   // 138
}};
// clang-format on

const Element *find(qint16 code)
{
    // Folding comes before the range check: 145 becomes 130, index 30, the row of O. 139 lies in
    // neither range and gives null.
    if (code >= secondMin && code <= secondMax)
        code = static_cast<qint16>(code - secondOffset);
    if (code < firstMin || code > firstMax)
        return nullptr;
    return &elements[static_cast<std::size_t>(code - firstMin)];
}

} // namespace

QString symbol(qint16 code)
{
    const Element *e = find(code);
    return e ? QString::fromUtf16(e->symbol) : QString();
}

qint16 charge(qint16 code)
{
    const Element *e = find(code);
    return e ? e->charge : qint16(0);
}

} // namespace FormulaCodes
