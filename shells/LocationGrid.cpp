/*
 * Holds two constant tables about the small periodic table and computes the colours that show
 * where an element lies. The first table describes the 81 labels by row, column, caption and
 * design colour. The second lists the 54 elements of the shell tasks in task order and ties each
 * to a label of the first by its name. elementLocationColours works from the second table alone,
 * so a label renamed in one table has to be renamed in the other; the asserts check only the
 * sizes.
 */
#include "shells/LocationGrid.h"

using platform::Rgb;

namespace {

// At design: columns 1 and 2 and He, columns 3 to 12, columns 13 to 18.
constexpr Rgb pink{255, 192, 192};
constexpr Rgb lilac{192, 192, 255};
constexpr Rgb cream{255, 255, 192};

// A shade deeper than the design colour of the same columns, so the marked set stands out.
constexpr Rgb sBlock{255, 180, 180};
// Lilac with red and green lowered from 192 to 180, while blue stays at 255.
constexpr Rgb dBlock{180, 180, 255};
// Cream with every channel lowered: 255 to 235 and 192 to 170.
constexpr Rgb pBlock{235, 235, 170};
// Pure red, which no block colour equals, so the one chosen element cannot be confused with its
// neighbours.
constexpr Rgb marking{255, 0, 0};

constexpr int full = 255;
// Used as a width for some labels, such as H, but as a height for He.
constexpr int narrow = 240;

// The defaults cover the common cell, so most rows stop at the colour. Arguments are positional:
// to change the height or the font, the ones before it must be written out too, as He does with
// `full, narrow`.
constexpr GridLabel cell(const char *name, int row, int column, const char *caption, Rgb design,
                         int width = full, int height = full, GridFont font = GridFont::Default)
{
    return GridLabel{name, row, column, caption, width, height, design, font};
}

// For the three-letter symbols in row 7, columns 4 to 9, which get the smaller font while the cell
// keeps its full size. Row and colour are fixed here, so it does not suit a cell elsewhere.
constexpr GridLabel longSymbol(const char *name, int column, const char *caption)
{
    return cell(name, 7, column, caption, lilac, full, full, GridFont::SmallSerif);
}

// clang-format off
constexpr GridLabel grid[] = {
    // name, row, column, caption, design colour, width, height
    cell("Label1", 1, 1, "H", pink, narrow),
    cell("Label66", 1, 18, "He", pink, full, narrow),

    cell("Label2", 2, 1, "Li", pink),
    cell("Label12", 2, 2, "Be", pink, narrow),
    cell("Label55", 2, 13, "B", cream),
    cell("Label68", 2, 14, "C", cream),
    cell("Label61", 2, 15, "N", cream),
    cell("Label60", 2, 16, "O", cream),
    cell("Label64", 2, 17, "F", cream),
    cell("Label65", 2, 18, "Ne", cream),

    cell("Label9", 3, 1, "Na", pink),
    cell("Label5", 3, 2, "Mg", pink, narrow),
    cell("Label54", 3, 13, "Al", cream),
    cell("Label57", 3, 14, "Si", cream),
    cell("Label67", 3, 15, "P", cream),
    cell("Label79", 3, 16, "S", cream),
    cell("Label72", 3, 17, "Cl", cream),
    cell("Label75", 3, 18, "Ar", cream),

    cell("Label14", 4, 1, "K", pink),
    cell("Label3", 4, 2, "Ca", pink, narrow),
    cell("Label7", 4, 3, "Sc", lilac),
    cell("Label18", 4, 4, "Ti", lilac),
    cell("Label25", 4, 5, "V", lilac),
    cell("Label21", 4, 6, "Cr", lilac),
    cell("Label33", 4, 7, "Mn", lilac),
    cell("Label34", 4, 8, "Fe", lilac),
    cell("Label31", 4, 9, "Co", lilac),
    cell("Label32", 4, 10, "Ni", lilac),
    cell("Label35", 4, 11, "Cu", lilac),
    cell("Label39", 4, 12, "Zn", lilac),
    cell("Label69", 4, 13, "Ga", cream),
    cell("Label63", 4, 14, "Ge", cream, narrow),
    cell("Label58", 4, 15, "As", cream),
    cell("Label77", 4, 16, "Se", cream),
    cell("Label78", 4, 17, "Br", cream),
    cell("Label81", 4, 18, "Kr", cream),

    cell("Label11", 5, 1, "Rb", pink),
    cell("Label10", 5, 2, "Sr", pink, narrow),
    cell("Label6", 5, 3, " Y", lilac),
    cell("Label23", 5, 4, "Zr", lilac),
    cell("Label20", 5, 5, "Nb", lilac),
    cell("Label22", 5, 6, "Mo", lilac),
    cell("Label37", 5, 7, "Tc", lilac),
    cell("Label38", 5, 8, "Ru", lilac),
    cell("Label41", 5, 9, "Rh", lilac),
    cell("Label42", 5, 10, "Pd", lilac, narrow),
    cell("Label30", 5, 11, "Ag", lilac),
    cell("Label40", 5, 12, "Cd", lilac),
    cell("Label59", 5, 13, "In", cream),
    cell("Label44", 5, 14, "Sn", cream),
    cell("Label62", 5, 15, "Sb", cream),
    cell("Label74", 5, 16, "Te", cream),
    cell("Label71", 5, 17, "  I", cream),
    cell("Label76", 5, 18, "Xe", cream),

    cell("Label13", 6, 1, "Cs", pink),
    cell("Label4", 6, 2, "Ba", pink),
    cell("Label16", 6, 3, "La", lilac),
    cell("Label24", 6, 4, "Hf", lilac),
    cell("Label26", 6, 5, "Ta", lilac),
    cell("Label29", 6, 6, "W", lilac),
    cell("Label36", 6, 7, "Re", lilac),
    cell("Label45", 6, 8, "Os", lilac),
    cell("Label43", 6, 9, "Ir", lilac),
    cell("Label49", 6, 10, "Pt", lilac, narrow),
    cell("Label48", 6, 11, "Au", lilac),
    cell("Label52", 6, 12, "Hg", lilac),
    cell("Label56", 6, 13, "Tl", cream),
    cell("Label53", 6, 14, "Pb", cream),
    cell("Label51", 6, 15, "Bi", cream),
    cell("Label70", 6, 16, "Po", cream),
    cell("Label83", 6, 17, "At", cream),
    cell("Label73", 6, 18, "Rn", cream),

    cell("Label15", 7, 1, "Fr", pink),
    cell("Label8", 7, 2, "Ra", pink),
    cell("Label17", 7, 3, "Ac", lilac),
    longSymbol("Label27", 4, "Unq"),
    longSymbol("Label19", 5, "Unp"),
    longSymbol("Label28", 6, "Unh"),
    longSymbol("Label47", 7, "Uns"),
    longSymbol("Label46", 8, "Uno"),
    longSymbol("Label50", 9, "Une"),
};
// clang-format on

static_assert(std::size(grid) == 81);

// clang-format off
constexpr LocatedElement located[] = {
    {"Label1", sBlock},  // 1 H
    {"Label2", sBlock},  // 2 Li
    {"Label12", sBlock}, // 3 Be
    {"Label9", sBlock},  // 4 Na
    {"Label5", sBlock},  // 5 Mg
    {"Label14", sBlock}, // 6 K
    {"Label3", sBlock},  // 7 Ca
    {"Label11", sBlock}, // 8 Rb
    {"Label10", sBlock}, // 9 Sr
    {"Label13", sBlock}, // 10 Cs
    {"Label4", sBlock},  // 11 Ba
    {"Label7", dBlock},  // 12 Sc
    {"Label6", dBlock},  // 13 Y
    {"Label18", dBlock}, // 14 Ti
    {"Label23", dBlock}, // 15 Zr
    {"Label24", dBlock}, // 16 Hf
    {"Label33", dBlock}, // 17 Mn
    {"Label34", dBlock}, // 18 Fe
    {"Label31", dBlock}, // 19 Co
    {"Label32", dBlock}, // 20 Ni
    {"Label35", dBlock}, // 21 Cu
    {"Label30", dBlock}, // 22 Ag
    {"Label48", dBlock}, // 23 Au
    {"Label39", dBlock}, // 24 Zn
    {"Label40", dBlock}, // 25 Cd
    {"Label52", dBlock}, // 26 Hg
    {"Label55", pBlock}, // 27 B
    {"Label68", pBlock}, // 28 C
    {"Label61", pBlock}, // 29 N
    {"Label60", pBlock}, // 30 O
    {"Label64", pBlock}, // 31 F
    {"Label65", pBlock}, // 32 Ne
    {"Label54", pBlock}, // 33 Al
    {"Label69", pBlock}, // 34 Ga
    {"Label59", pBlock}, // 35 In
    {"Label57", pBlock}, // 36 Si
    {"Label63", pBlock}, // 37 Ge
    {"Label44", pBlock}, // 38 Sn
    {"Label53", pBlock}, // 39 Pb
    {"Label67", pBlock}, // 40 P
    {"Label58", pBlock}, // 41 As
    {"Label62", pBlock}, // 42 Sb
    {"Label79", pBlock}, // 43 S
    {"Label77", pBlock}, // 44 Se
    {"Label74", pBlock}, // 45 Te
    {"Label72", pBlock}, // 46 Cl
    {"Label78", pBlock}, // 47 Br
    {"Label71", pBlock}, // 48 I
    {"Label83", pBlock}, // 49 At
    {"Label66", sBlock}, // 50 He
    {"Label75", pBlock}, // 51 Ar
    {"Label81", pBlock}, // 52 Kr
    {"Label76", pBlock}, // 53 Xe
    {"Label73", pBlock}, // 54 Rn
};
// clang-format on

static_assert(std::size(located) == shellTableSize);

} // namespace

// Gives the labels row by row, from left to right. Captions are for display and make poor search
// keys, since \" Y\" and \"  I\" carry leading spaces; the name identifies a label.
std::span<const GridLabel> locationGrid()
{
    // A span over a constant array, so callers may keep it for the whole run.
    return grid;
}

// Entry n - 1 belongs to shell element number n: number 17 is at index 16 and names Label33, the
// Mn cell. The order is that of the task numbers, not of the atomic numbers, so rows must not be
// sorted or inserted in between. Some labels of the grid have no entry, Label21 (Cr) among them.
std::span<const LocatedElement> locationIndex()
{
    return located;
}

// Returns a colour for each of the 54 listed labels: red for the chosen element and the block
// colour for the others. With 17, Label33 becomes red and the other 53 keep their block colours;
// with 50, it is Label66, the He cell, that becomes red. The result is built afresh on each call,
// so no earlier marking lingers in it.
std::array<LabelColour, shellTableSize> elementLocationColours(qint16 shellElementIndex)
{
    std::array<LabelColour, shellTableSize> colours{};
    // n counts from 1 like the element numbers, hence the n - 1 for both arrays. This pass sets
    // every entry, so the next one has to change only a colour.
    for (qint16 n = 1; n <= shellTableSize; ++n)
        colours[n - 1] = {located[n - 1].label, located[n - 1].block};
    // Runs after the block colours are in place; in the opposite order they would overwrite the
    // red.
    for (qint16 n = 1; n <= shellTableSize; ++n) {
        // The number is compared and never used as an index, so one outside 1 to 54, such as the
        // initial 0 in PracticeState, marks nothing and touches no memory beyond the array.
        if (shellElementIndex == n)
            colours[n - 1].colour = marking;
    }
    return colours;
}
