/*
 * Describes the results window as a table of rows: captions, value labels, one button, and the
 * bars and circles that link them into a diagram. Small constexpr helpers fill in what rows of a
 * kind share, so a row states only what differs. Green marks the parts common to all tasks, red
 * the formula tasks and blue the shell tasks. ResultsWindow creates its controls from these rows
 * and finds them again by name.
 */
#include "results/ResultsWindowTable.h"

using platform::ControlRow;
using platform::FontSpec;
using platform::Kind;
using platform::Place;
using platform::Rgb;

namespace {

constexpr Rgb green{0, 128, 0};
constexpr Rgb red{255, 0, 0};
constexpr Rgb blue{0, 0, 255};
constexpr Rgb yellow{255, 255, 0};

// Gives the labels one family and weight, so that only the size varies; Label11 alone among them
// takes a default FontSpec.
constexpr FontSpec bold(qreal points)
{
    return FontSpec{"MS Sans Serif", points, 700};
}

constexpr ControlRow text(const char *name, Place place, const char *caption, Rgb fore,
                          qreal points)
{
    // No background is set here, so the row keeps the default of ControlRow.
    return ControlRow{
        .name = name, .kind = Kind::Label, .place = place, .caption = caption, .fore = fore,
        .font = bold(points)};
}

// A label that shows a value: empty at design, on a background of its own.
constexpr ControlRow value(const char *name, Place place, Rgb back, FontSpec font)
{
    // The caption stays unset because computeResults supplies the text at run time.
    return ControlRow{.name = name,
                      .kind = Kind::Label,
                      .place = place,
                      .back = back,
                      .fore = yellow,
                      .font = font};
}

// Fill and border in one colour.
constexpr ControlRow piece(const char *name, Kind kind, Place place, Rgb colour)
{
    // With border and fill alike, overlapping pieces show no seam and read as one line.
    return ControlRow{
        .name = name, .kind = kind, .place = place, .back = colour, .fore = colour};
}

constexpr Kind box = Kind::Rectangle;
constexpr Kind circle = Kind::Circle;

// Places are in twips, 15 to a pixel, and multiples of 15 throughout, so nothing is rounded.
// Joined bars overlap by one pixel: Shape1 ends at 720 + 135 = 855 and Shape5 starts at 840.
// Circles round off corners and ends, as Shape2 does at the foot of the trunk. Shape6 and Shape14
// have boxes of 17 by 25 pixels but are drawn as circles of 17, centred in height on the bar that
// reaches them: 88 + 12.5 = 100.5 for Shape6, the middle of Shape4. Moving one piece means moving
// those it touches.
const ControlRow controls[] = {
    // name, {left, top, width, height}, caption or background, text colour, font size
    text("Label1", {120, 120, 1335, 375}, "NALOGE", green, 12),
    value("Label18", {1800, 120, 1335, 255}, green, bold(9.75)),
    value("Label19", {1800, 480, 1335, 255}, green, bold(9.75)),
    text("Label2", {1800, 1200, 975, 495}, "Kemijske formule", red, 9.75),
    text("Label4", {4920, 600, 1335, 255}, "Število nalog :", red, 8.25),
    text("Label5", {4920, 1320, 1335, 495}, "Število pravilno rešenih nalog :", red, 8.25),
    text("Label6", {4920, 2040, 1335, 495}, "Število narobe rešenih nalog :", red, 8.25),
    value("Label12", {6360, 600, 495, 375}, red, bold(9.75)),
    value("Label13", {6360, 1320, 495, 375}, red, bold(9.75)),
    value("Label14", {6360, 2040, 495, 375}, red, bold(9.75)),
    text("Label3", {1800, 3720, 1335, 495}, "Elektronska konfiguracija", blue, 9.75),
    text("Label7", {4920, 3000, 1335, 255}, "Število nalog :", blue, 8.25),
    text("Label8", {4920, 3720, 1335, 495}, "Število pravilno rešenih nalog :", blue, 8.25),
    text("Label9", {4920, 4560, 1335, 495}, "Število narobe rešenih nalog :", blue, 8.25),
    value("Label15", {6360, 3000, 495, 375}, blue, bold(9.75)),
    value("Label16", {6360, 3720, 495, 375}, blue, bold(9.75)),
    value("Label17", {6360, 4560, 495, 375}, blue, bold(9.75)),
    text("Label10", {8280, 1800, 1095, 255}, "Ocena :", green, 12),
    value("Label11", {8400, 2280, 735, 735}, green, FontSpec{}),
    {.name = "Command1", .kind = Kind::Button, .place = {8280, 3120, 975, 255},
     .caption = "OVEŽI"},

    // Trunk below "NALOGE"
    piece("Shape1", box, {720, 600, 135, 3375}, green),
    piece("Shape5", box, {840, 1320, 855, 255}, green),
    piece("Shape2", circle, {720, 3840, 255, 255}, green),
    piece("Shape3", box, {840, 3840, 855, 255}, green),
    // Formula branch
    piece("Shape4", box, {2880, 1440, 1095, 135}, red),
    piece("Shape6", circle, {3840, 1320, 255, 375}, red),
    piece("Shape7", box, {3960, 720, 135, 1575}, red),
    piece("Shape8", circle, {3960, 600, 255, 255}, red),
    piece("Shape9", circle, {3960, 2160, 255, 255}, red),
    piece("Shape12", box, {4080, 600, 615, 135}, red),
    piece("Shape11", box, {4080, 1440, 615, 135}, red),
    piece("Shape10", box, {4080, 2280, 615, 135}, red),
    // Shell branch
    piece("Shape13", box, {3240, 3840, 735, 135}, blue),
    piece("Shape14", circle, {3840, 3720, 255, 375}, blue),
    piece("Shape15", box, {3960, 3120, 135, 1575}, blue),
    piece("Shape16", circle, {3960, 3000, 255, 255}, blue),
    piece("Shape17", circle, {3960, 4560, 255, 255}, blue),
    piece("Shape20", box, {4080, 3000, 615, 135}, blue),
    piece("Shape19", box, {4080, 3840, 615, 135}, blue),
    piece("Shape18", box, {4080, 4680, 615, 135}, blue),
    // Collector to the grade
    piece("Shape24", box, {7080, 600, 495, 255}, green),
    piece("Shape29", box, {7080, 1440, 495, 255}, green),
    piece("Shape28", box, {7080, 2160, 495, 255}, green),
    piece("Shape27", box, {7080, 3000, 495, 255}, green),
    piece("Shape26", box, {7080, 3840, 495, 255}, green),
    piece("Shape25", box, {7080, 4680, 495, 255}, green),
    piece("Shape23", circle, {7440, 600, 255, 255}, green),
    piece("Shape22", circle, {7440, 4680, 255, 255}, green),
    piece("Shape21", box, {7560, 720, 135, 4095}, green),
    piece("Shape30", box, {7680, 2520, 495, 255}, green),
};

} // namespace

// The span points at the static array, so it stays valid for the whole run, and its length follows
// the number of rows.
std::span<const ControlRow> resultsWindowControls()
{
    return controls;
}
