/*
 * Turns the control list of the results window into a constant table and hands it out as a span.
 * Small helpers build the three recurring kinds of row, a fixed text, a value label and a piece of
 * the tree, so that the list states only what differs.
 */
#include "results/ResultsWindowTable.h"

#include "results/Form12Ui.h"

using platform::ControlRow;
using platform::FontSpec;
using platform::Kind;
using platform::Place;
using platform::Rgb;

namespace {

using namespace platform::colour;

constexpr FontSpec bold(qreal points)
{
    return FontSpec{"MS Sans Serif", points, 700};
}

constexpr ControlRow text(Place place, const char *caption, Rgb fore, qreal points)
{
    // No background is given here, so the row keeps the default of ControlRow, unlike a value
    // label.
    return ControlRow{.kind = Kind::Label,
                      .place = place,
                      .caption = caption,
                      .fore = fore,
                      .font = bold(points)};
}

// A label that shows a value: empty at design, on a background of its own.
constexpr ControlRow value(Place place, Rgb back, FontSpec font)
{
    return ControlRow{
        .kind = Kind::Label, .place = place, .back = back, .fore = yellow, .font = font};
}

// Fill and border in one colour.
constexpr ControlRow piece(Kind kind, Place place, Rgb colour)
{
    return ControlRow{.kind = kind, .place = place, .back = colour, .fore = colour};
}

// Short names for the list's rows. Like the helpers above, they must be declared before
// `controls`, where the rows are expanded.
constexpr Kind box = Kind::Rectangle;
constexpr Kind circle = Kind::Circle;

const ControlRow controls[] = {RESULTS_WINDOW_CONTROLS(DRILL_CONTROL_ROW)};

} // namespace

std::span<const ControlRow> resultsWindowControls()
{
    // The array has static storage, so the span stays valid for the whole run.
    return controls;
}
