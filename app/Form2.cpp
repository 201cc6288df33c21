/*
 * Builds the title card from a constant table of controls and keeps typed pointers to them in ui.
 * The OK button has no handler here: Form1 connects it when it loads a new card, because leaving
 * the card must also bring up the main window.
 */
#include "app/Form2.h"

#include "platform/ControlTable.h"

using platform::ControlRow;
using platform::Kind;

namespace {

// The picture starts above the window: top -840 and height 9600 put its lower edge at 8760, and
// its first 840 units are cut off.
const ControlRow controls[] = {
    {.name = "Image1", .kind = Kind::Picture, .place = {0, -840, 7200, 9600},
     .picture = ":/assets/about-dna.bmp"},
    {.name = "Label1", .kind = Kind::Label, .place = {7320, 720, 2055, 495},
     .caption = "TROVELNA", .fore = platform::Rgb{0, 0, 255},
     .font = {"MS Sans Serif", 13.5, 400}},
    {.name = "Label2", .kind = Kind::Label, .place = {7320, 1080, 1935, 495},
     .caption = "BRAZNIKA  v1.00", .fore = platform::Rgb{0, 128, 0},
     .font = {"MS Sans Serif", 13.5, 400}},
    {.name = "Label3", .kind = Kind::Label, .place = {7320, 5400, 2055, 495},
     .caption = "14. junij 1999", .fore = platform::Rgb{0, 0, 0},
     .font = {"MS Sans Serif", 12, 700}},
    {.name = "bVok", .kind = Kind::Button, .place = {7560, 7200, 1575, 495}, .caption = "OK"},
};

} // namespace

Form2::Form2(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("VIZITKA"));
    platform::placeWindow(this, {1080, 435, 9420, 8025});
    const platform::Controls c = platform::createControls(this, controls);
    // The name is the link to the table row, so both must change together.
    ui.Image1 = platform::control<QLabel>(c, "Image1");
    ui.Label1 = platform::control<QLabel>(c, "Label1");
    ui.Label2 = platform::control<QLabel>(c, "Label2");
    ui.Label3 = platform::control<QLabel>(c, "Label3");
    ui.bVok = platform::control<QPushButton>(c, "bVok");
    ui.bVok->setFocus();
}
