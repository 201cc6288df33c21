#pragma once

#include "platform/Rgb.h"
#include "shells/ShellTable.h"

#include <QtGlobal>

#include <array>
#include <span>

enum class GridFont {
    Default,
    SmallSerif, // "MS Serif" 6.75 pt, for the long symbols of row 7
};

// One label of the location window's small periodic table: period (row) and group (column),
// caption (UTF-8, leading blanks kept), size in twips, font and background at design.
struct GridLabel {
    const char *name;
    int row;
    int column;
    const char *caption;
    int width;
    int height;
    platform::Rgb design;
    GridFont font;
};

// The label that stands for a shell table entry, and the colour of its block.
struct LocatedElement {
    const char *label;
    platform::Rgb block;
};

struct LabelColour {
    const char *label;
    platform::Rgb colour;
};

// The 81 labels, row by row.
std::span<const GridLabel> locationGrid();

// Index n of the shell table (1 to 54) at position n - 1.
std::span<const LocatedElement> locationIndex();

// Twips from the window's client area to a cell's top-left corner; cells are 240 twips apart.
constexpr int gridLeft(int column)
{
    return 600 + 240 * (column - 1);
}
constexpr int gridTop(int row)
{
    return 240 + 240 * (row - 1);
}

// The backgrounds of the 54 labels of the shell table's elements once `shellElementIndex` is
// marked: each takes its block colour, then the current element's turns red. An index outside
// 1 to 54 marks nothing.
std::array<LabelColour, shellTableSize> elementLocationColours(qint16 shellElementIndex);
