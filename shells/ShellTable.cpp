#include "shells/ShellTable.h"

namespace {

// clang-format off
constexpr ShellEntry entries[] = {
    // H, then the group 1 and group 2 metals period by period
    {u"H", u"1"},
    {u"Li", u"2, 1"},
    {u"Be", u"2, 2"},
    {u"Na", u"2, 8, 1"},
    // Without a blank after the last number, like every other answer: the help page teaches
    // the student to write nothing after it.
    {u"Mg", u"2, 8, 2"},
    {u"K", u"2, 8, 8, 1"},
    {u"Ca", u"2, 8, 8, 2"},
    {u"Rb", u"2, 8, 18, 8, 1"},
    {u"Sr", u"2, 8, 18, 8, 2"},
    {u"Cs", u"2, 8, 18, 18, 8, 1"},
    {u"Ba", u"2, 8, 18, 18, 8, 2"},
    // d-block metals, group by group from top to bottom
    {u"Sc", u"2, 8, 9, 2"},
    {u"Y", u"2, 8, 18, 9, 2"},
    {u"Ti", u"2, 8, 10, 2"},
    {u"Zr", u"2, 8, 18, 10, 2"},
    {u"Hf", u"2, 8, 18, 32, 10, 2"},
    {u"Mn", u"2, 8, 13, 2"},
    {u"Fe", u"2, 8, 14, 2"},
    {u"Co", u"2, 8, 15, 2"},
    {u"Ni", u"2, 8, 16, 2"},
    {u"Cu", u"2, 8, 18, 1"},
    {u"Ag", u"2, 8, 18, 18, 1"},
    {u"Au", u"2, 8, 18, 32, 18, 1"},
    {u"Zn", u"2, 8, 18, 2"},
    {u"Cd", u"2, 8, 18, 18, 2"},
    {u"Hg", u"2, 8, 18, 32, 18, 2"},
    // period 2 from B to Ne
    {u"B", u"2, 3"},
    {u"C", u"2, 4"},
    {u"N", u"2, 5"},
    {u"O", u"2, 6"},
    {u"F", u"2, 7"},
    {u"Ne", u"2, 8"},
    // the heavier members of groups 13 to 17, group by group from top to bottom
    {u"Al", u"2, 8, 3"},
    {u"Ga", u"2, 8, 18, 3"},
    {u"In", u"2, 8, 18, 18, 3"},
    {u"Si", u"2, 8, 4"},
    {u"Ge", u"2, 8, 18, 4"},
    {u"Sn", u"2, 8, 18, 18, 4"},
    {u"Pb", u"2, 8, 18, 32, 18, 4"},
    {u"P", u"2, 8, 5"},
    {u"As", u"2, 8, 18, 5"},
    {u"Sb", u"2, 8, 18, 18, 5"},
    {u"S", u"2, 8, 6"},
    {u"Se", u"2, 8, 18, 6"},
    {u"Te", u"2, 8, 18, 18, 6"},
    {u"Cl", u"2, 8, 7"},
    {u"Br", u"2, 8, 18, 7"},
    {u"I", u"2, 8, 18, 18, 7"},
    {u"At", u"2, 8, 18, 32, 18, 7"},
    // noble gases but Ne
    {u"He", u"2"},
    {u"Ar", u"2, 8, 8"},
    {u"Kr", u"2, 8, 18, 8"},
    {u"Xe", u"2, 8, 18, 18, 8"},
    {u"Rn", u"2, 8, 18, 32, 18, 8"},
};
// clang-format on

static_assert(std::size(entries) == shellTableSize);

} // namespace

std::span<const ShellEntry> shellTable()
{
    return entries;
}

const ShellEntry &shellEntry(qint16 index)
{
    Q_ASSERT(index >= 1 && index <= shellTableSize);
    return entries[index - 1];
}
