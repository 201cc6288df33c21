/*
 * Lays out a periodic table picture: each atomic number from 1 to 112 gets a grid cell and a
 * class, both worked out from where it falls in its period. Position is settled first, since the
 * class is read mainly from row and column; a short list of metals decides what columns 13 to 16
 * leave open. The cells are built once and shared, and class colours are looked up separately.
 */
#include "tools/ElementCells.h"

#include <array>
#include <vector>

namespace tools {

namespace {

// Symbols of 1..105 in order; 104 and 105 carry the names of their time.
constexpr std::array<const char *, 105> symbols = {
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",
    "S",  "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn",
    "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh",
    "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd",
    "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W",  "Re",
    "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th",
    "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr", "Rf", "Ha",
};

constexpr std::array<int, 10> mainGroupMetals = {13, 31, 32, 49, 50, 51, 81, 82, 83, 84};

// First atomic number of each period.
constexpr std::array<int, 8> periodStart = {1, 3, 11, 19, 37, 55, 87, 113};

ElementCell cellOf(int number)
{
    int period = 1;
    // Stops at the first period that starts past the number: 26 ends in period 4, between 19 and
    // 37. The closing 113 bounds the search, so the number has to lie in 1..112.
    while (number >= periodStart[period])
        ++period;
    const int offset = number - periodStart[period - 1];
    int row = period;
    int column = 0;
    if (period == 1) {
        column = number == 1 ? 1 : 18;
    } else if (period <= 3) {
        // Offset 2 of a short period, such as B (5), jumps the gap to column 13.
        column = offset < 2 ? offset + 1 : offset + 11;
    } else if (period <= 5) {
        column = offset + 1;
    } else if (offset < 3) {
        column = offset + 1;
    } else if (offset < 17) {
        // Offsets 3 to 16 go below the table: 58 (Ce) to row 8, column 3, and 71 (Lu) to column
        // 16. 72 (Hf), offset 17, resumes in column 4.
        row = period + 2;
        column = offset;
    } else {
        column = offset - 13;
    }

    ElementClass elementClass = ElementClass::Transition;
    // The order matters: hydrogen shares column 1 with group IA, and rows 8 and 9 reach into
    // columns 13 to 16, so both are settled before the columns are tested.
    if (number == 1) {
        elementClass = ElementClass::Hydrogen;
    } else if (row >= 8) {
        elementClass = ElementClass::InnerTransition;
    } else if (column == 1) {
        elementClass = ElementClass::GroupIA;
    } else if (column == 2) {
        elementClass = ElementClass::GroupIIA;
    } else if (column >= 13 && column <= 16) {
        bool metal = false;
        for (int m : mainGroupMetals)
            metal = metal || m == number;
        elementClass = metal ? ElementClass::MainGroupMetal : ElementClass::MainGroupNonMetal;
    } else if (column == 17) {
        elementClass = ElementClass::Halogen;
    } else if (column == 18) {
        elementClass = ElementClass::NobleGas;
    }

    const char *symbol = number <= int(symbols.size()) ? symbols[number - 1] : nullptr;
    if (number == 57)
        symbol = "*La";
    else if (number == 89)
        symbol = "+Ac";
    return {number, symbol, row, column, elementClass};
}

std::vector<ElementCell> buildCells()
{
    std::vector<ElementCell> cells;
    for (int number = 1; number <= 112; ++number)
        cells.push_back(cellOf(number));
    return cells;
}

} // namespace

std::span<const ElementCell> elementCells()
{
    // Built on the first call and kept until the program ends, so the returned span stays valid.
    static const std::vector<ElementCell> cells = buildCells();
    return cells;
}

QRgb classColour(ElementClass elementClass)
{
    switch (elementClass) {
    case ElementClass::Hydrogen:
        return qRgb(255, 102, 0);
    case ElementClass::GroupIA:
        return qRgb(255, 204, 51);
    case ElementClass::GroupIIA:
        return qRgb(153, 153, 255);
    case ElementClass::Transition:
        return qRgb(102, 153, 204);
    case ElementClass::MainGroupMetal:
        return qRgb(204, 102, 204);
    case ElementClass::MainGroupNonMetal:
        return qRgb(153, 255, 153);
    case ElementClass::Halogen:
        return qRgb(255, 204, 102);
    case ElementClass::NobleGas:
        return qRgb(255, 153, 102);
    case ElementClass::InnerTransition:
        return qRgb(153, 204, 255);
    }
    return qRgb(255, 255, 255);
}

} // namespace tools
