#pragma once

#include <QRgb>

#include <span>

namespace tools {

enum class ElementClass {
    Hydrogen,
    GroupIA,
    GroupIIA,
    Transition,
    MainGroupMetal,
    MainGroupNonMetal,
    Halogen,
    NobleGas,
    InnerTransition,
};

// One cell of the periodic table picture. Rows 1..7 are the periods, rows 8 and 9 the
// lanthanides and actinides set below the table; columns 1..18.
struct ElementCell {
    int number;
    const char *symbol; // nullptr: the cell shows its number in bold instead
    int row;
    int column;
    ElementClass elementClass;
};

std::span<const ElementCell> elementCells();

QRgb classColour(ElementClass elementClass);

} // namespace tools
