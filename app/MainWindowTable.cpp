/*
 * Expands the lists of app/Form1Ui.h into static tables and hands them out as spans, which stay
 * valid for the whole run.
 */
#include "app/MainWindowTable.h"

#include "app/Form1Ui.h"

#include <type_traits>

using platform::ControlRow;
using platform::hidden;
using platform::Kind;
using platform::Rgb;
using platform::solidShape;
using platform::within;
using namespace platform::colour;

namespace {

// The type in the list decides isMenu: QMenu gives true for mBp, QAction gives false for mPom.
template <class T> constexpr MenuRow menuRow(const char *name, MenuRow row)
{
    row.name = name;
    row.isMenu = std::is_same_v<T, QMenu>;
    return row;
}

// Variadic because the commas inside a row's braces split it into several macro arguments.
#define MENU_ROW(Type, name, ...) menuRow<Type>(#name, __VA_ARGS__),

const ControlRow controls[] = {FORM1_CONTROLS(DRILL_CONTROL_ROW)};

const MenuRow menus[] = {MAIN_WINDOW_MENUS(MENU_ROW)};

// clang-format off
const char *const tabOrder[] = {
    "bQV1z",  "bQV1r",  "bQV1ipkf", "bQV1dekr", "bQV1nf", "bQV1pr",  "bQV1n",
    "Option1", "Option2", "Option3", "tSAE1x",  "tSAE2x", "tNE1x",   "tNE2x",
    "bQV1ne", "bQV1pr2", "tQV1re",  "bQV1le",
};
// clang-format on

} // namespace

std::span<const ControlRow> mainWindowControls()
{
    return controls;
}

std::span<const MenuRow> mainWindowMenus()
{
    return menus;
}

std::span<const char *const> mainWindowTabOrder()
{
    return tabOrder;
}
