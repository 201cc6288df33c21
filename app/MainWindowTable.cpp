/*
 * Describes the main window as two constant tables, one row per control and a list of names for
 * the Tab order. Form1::buildControls passes the rows to platform::createControls and then fetches
 * the controls by name, so a renamed row must also be renamed there, in the Tab list and in any
 * row that uses it as parent. At load only Shape3, label3, Frame1, Shape1 and Shape2 are not
 * hidden; startPractice and showTaskTypeChooser reveal the start and chooser groups later.
 */
#include "app/MainWindowTable.h"

using platform::ControlRow;
using platform::FontSpec;
using platform::Kind;
using platform::Rgb;

namespace {

// Border colour of Shape3 and Shape1 at load; startPractice gives Shape3 another one.
constexpr Rgb black{0, 0, 0};
// Background of E1x, E2x and EKE, and the colour of the shell connector.
constexpr Rgb blue{0, 0, 255};
// Text colour of E1x, E2x and lQV1pe; EKE has a lighter yellow of its own in its row.
constexpr Rgb yellow{255, 255, 0};
// Marks the start and chooser connectors, which Form1 shows itself.
constexpr Rgb green{0, 128, 0};
constexpr Rgb red{255, 0, 0};
// Shared by E1x and E2x, so that the two symbols of a formula keep the same size.
constexpr FontSpec symbolFont{"MS Sans Serif", 24, 400};

// A connector piece: filled solid in its colour, with a border of width 1 in the same colour.
constexpr ControlRow piece(const char *name, Kind kind, platform::Place place, Rgb colour,
                           const char *parent = nullptr, int border = 1)
{
    // Border and fill share one colour, so overlapping pieces read as a single band. At the first
    // corner Shape14 ends at 120 + 1455 = 1575, inside the circle Shape15, which spans 1440 to
    // 1695; Shape16 also ends at 1560 + 135 = 1695, so the circle rounds the bend. A null parent
    // puts the piece directly on the window's client area. Shape9 wants border 0 and therefore has
    // to pass the null parent explicitly.
    return ControlRow{.name = name,
                      .kind = kind,
                      .place = place,
                      .parent = parent,
                      .back = colour,
                      .fore = colour,
                      .borderWidth = border,
                      .hidden = true};
}

// Names must be unique, since controls are looked up by them. Designated initializers must follow
// the order in which ControlRow declares its members, and a member left out keeps its default. A
// row with a parent is placed from that parent's corner: bQV1ipkf at 1440, 480 inside Frame1 at
// 120, 2160 stands at 1560, 2640 in the client area. bQV1n, bQV1r and bQV1pr2 load disabled as
// well as hidden, so they need enabling as well as showing.
const ControlRow controls[] = {
    // name, kind, {left, top, width, height}, caption, ..., design state
    {.name = "Shape3", .kind = Kind::Rectangle, .place = {240, 120, 5175, 1335}, .fore = black},
    {.name = "label3", .kind = Kind::Label, .place = {360, 360, 4815, 855}},
    {.name = "bQV1n", .kind = Kind::Button, .place = {4560, 1080, 615, 255}, .caption = ">>>",
     .hidden = true, .disabled = true},
    {.name = "bQV1z", .kind = Kind::Button, .place = {480, 1680, 1935, 375}, .caption = "ZAČNI",
     .hidden = true},
    {.name = "bQV1r", .kind = Kind::Button, .place = {3120, 1680, 1815, 375},
     .caption = "REZULTAT", .hidden = true, .disabled = true},
    {.name = "Frame1", .kind = Kind::Frame, .place = {120, 2160, 5295, 2895}},
    {.name = "bQV1ipkf", .kind = Kind::Button, .place = {1440, 480, 2295, 855},
     .caption = "IZPOLNJEVANJE PREPROSTIH KEMIJSKIH FORMUL", .parent = "Frame1",
     .hidden = true},
    {.name = "bQV1dekr", .kind = Kind::Button, .place = {1440, 1680, 2295, 855},
     .caption = "RAZPOREDITEV ELEKTRONOV V ELEMENTIH", .parent = "Frame1", .hidden = true},
    {.name = "Shape1", .kind = Kind::Rectangle, .place = {5880, 120, 5415, 1815}, .fore = black},
    {.name = "E1x", .kind = Kind::Label, .place = {7320, 480, 735, 735}, .back = blue,
     .fore = yellow, .font = symbolFont, .hidden = true},
    {.name = "tNE1x", .kind = Kind::MultiLineBox, .place = {8160, 360, 375, 285},
     .maxLength = 2, .hidden = true},
    {.name = "tSAE1x", .kind = Kind::MultiLineBox, .place = {8160, 1080, 375, 285},
     .maxLength = 2, .hidden = true},
    {.name = "E2x", .kind = Kind::Label, .place = {8640, 480, 735, 735}, .back = blue,
     .fore = yellow, .font = symbolFont, .hidden = true},
    {.name = "tNE2x", .kind = Kind::MultiLineBox, .place = {9480, 360, 375, 285},
     .maxLength = 2, .hidden = true},
    {.name = "tSAE2x", .kind = Kind::MultiLineBox, .place = {9480, 1080, 375, 285},
     .maxLength = 2, .hidden = true},
    {.name = "Option1", .kind = Kind::Option, .place = {6360, 1560, 1335, 195},
     .caption = "Ionska vez", .hidden = true},
    {.name = "Option2", .kind = Kind::Option, .place = {7800, 1440, 1455, 375},
     .caption = "Kovalentna polarna vez", .hidden = true},
    {.name = "Option3", .kind = Kind::Option, .place = {9480, 1440, 1575, 375},
     .caption = "Kovalentna nepolarna vez", .hidden = true},
    {.name = "bQV1nf", .kind = Kind::Button, .place = {6120, 2040, 1935, 375},
     .caption = "NOVA FORMULA", .hidden = true},
    {.name = "bQV1pr", .kind = Kind::Button, .place = {8760, 2040, 1935, 375},
     .caption = "PREVERI REŠITEV", .hidden = true},
    {.name = "Shape2", .kind = Kind::Rectangle, .place = {5880, 2640, 5415, 1815}},
    {.name = "EKE", .kind = Kind::Label, .place = {6120, 3000, 1095, 975}, .back = blue,
     .fore = Rgb{255, 255, 128}, .font = {"Century Gothic CE", 36, 600}, .hidden = true},
    {.name = "lQV1pe", .kind = Kind::Label, .place = {7320, 2880, 2295, 255},
     .caption = "1.  2.   3.   4.   5.  6.  7.", .back = Rgb{192, 192, 192}, .fore = yellow,
     .font = {"MS Sans Serif", 12, 400}, .hidden = true},
    {.name = "tQV1re", .kind = Kind::TextBox, .place = {7320, 3240, 2295, 495},
     .font = {"MS Sans Serif", 12, 400}, .maxLength = 21, .hidden = true},
    {.name = "bQV1le", .kind = Kind::Button, .place = {10080, 3240, 975, 495},
     .caption = "Lokacija elementa", .hidden = true},
    {.name = "bQV1ne", .kind = Kind::Button, .place = {6120, 4560, 1935, 375},
     .caption = "NOV ELEMENT", .hidden = true},
    {.name = "bQV1pr2", .kind = Kind::Button, .place = {8760, 4560, 1935, 375},
     .caption = "PREVERI REŠITEV", .hidden = true, .disabled = true},

    // Start connector: from the instruction panel to "ZAČNI"
    piece("Shape14", Kind::Rectangle, {120, 120, 135, 1455}, green),
    piece("Shape15", Kind::Circle, {120, 1440, 255, 255}, green),
    piece("Shape16", Kind::Rectangle, {240, 1560, 2175, 135}, green),
    piece("Shape17", Kind::Circle, {2280, 1560, 255, 255}, green),
    // Chooser connector, inside the chooser
    piece("Shape18", Kind::Rectangle, {840, 240, 135, 1815}, green, "Frame1"),
    piece("Shape19", Kind::Circle, {840, 1920, 255, 255}, green, "Frame1"),
    piece("Shape20", Kind::Rectangle, {960, 720, 255, 255}, green, "Frame1"),
    piece("Shape21", Kind::Rectangle, {960, 1920, 255, 255}, green, "Frame1"),
    piece("Shape22", Kind::Circle, {1080, 720, 255, 255}, green, "Frame1"),
    piece("Shape23", Kind::Circle, {1080, 1920, 255, 255}, green, "Frame1"),
    // Formula connector: from the instruction panel to the top of the formula panel
    piece("Shape4", Kind::Rectangle, {5400, 600, 375, 255}, red),
    piece("Shape5", Kind::Circle, {5640, 360, 255, 735}, red),
    piece("Shape6", Kind::Rectangle, {5760, 240, 135, 495}, red),
    piece("Shape7", Kind::Circle, {5760, 120, 255, 255}, red),
    piece("Shape8", Kind::Rectangle, {5880, 120, 5415, 135}, red),
    // Shell connector: from the instruction panel to the bottom of the shell panel
    piece("Shape9", Kind::Circle, {5640, 4200, 255, 255}, blue, nullptr, 0),
    piece("Shape10", Kind::Rectangle, {5760, 4320, 5535, 135}, blue),
    piece("Shape11", Kind::Rectangle, {5640, 1080, 135, 3255}, blue),
    piece("Shape12", Kind::Circle, {5520, 960, 255, 255}, blue),
    piece("Shape13", Kind::Rectangle, {5400, 960, 255, 255}, blue),
};

// Each name must match a row above, because buildControls finds the control by this text and links
// it to the next one. The order is not the one on screen: tSAE1x and tSAE2x come before tNE1x and
// tNE2x. Qt skips hidden and disabled controls when Tab is pressed, so the whole chain can be set
// once, while most of it is still hidden.
const char *const tabOrder[] = {
    "bQV1z",  "bQV1r",  "bQV1ipkf", "bQV1dekr", "bQV1nf", "bQV1pr",  "bQV1n",
    "Option1", "Option2", "Option3", "tSAE1x",  "tSAE2x", "tNE1x",   "tNE2x",
    "bQV1ne", "bQV1pr2", "tQV1re",  "bQV1le",
};

} // namespace

// The span views the static array without copying it and stays valid for the whole run. Its length
// comes from the array, so a new row needs no count changed.
std::span<const ControlRow> mainWindowControls() { return controls; }

std::span<const char *const> mainWindowTabOrder() { return tabOrder; }
