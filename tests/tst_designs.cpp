// Every window's look at load, and each window's tab order, against tables of our own.
#include "app/Form1.h"
#include "platform/Rgb.h"
#include "platform/Shape.h"
#include "platform/TextBox.h"
#include "practice/PracticeState.h"
#include "shells/LocationGrid.h"
#include "shells/LocationWindow.h"

#include "TestDoubles.h"
#include "WindowTesting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <span>

using namespace Qt::StringLiterals;
using platform::Rgb;

namespace {

// Twips to pixels, 15 to the pixel.
int px(int twips)
{
    // The divisor is a double, so a value that is not a multiple of 15 rounds to the nearest pixel
    // instead of being cut off: 2295 gives 153, and the negative top -840 of Image1 in form2 gives
    // -56.
    return qRound(twips / 15.0);
}

// The four values are converted one by one, so the right edge is not rounded by itself. Frame1 of
// the main window, (120, 2160, 5295, 2895) in twips, becomes the rectangle (8, 144, 353, 193).
QRect pixelsOf(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// The kind a table row claims for its control. isKind() turns each one into a test on the live
// widget; some kinds share a widget class and differ just by a property, such as Label and
// Picture, which are both a QLabel without or with a pixmap.
enum class Kind {
    Label,
    Button,
    TextBox,
    MultiLineBox,
    Option,
    Frame,
    Rectangle,
    Circle,
    Picture,
    DocumentBothBars,
    DocumentVerticalBar,
};

// With a null family checkFont() compares against the application's font for that widget class and
// ignores points and weight, so an empty Font{} means "nobody set a font here".
struct Font {
    const char *family = nullptr; // nullptr: the toolkit's default font
    qreal points = 0;
    int weight = 400;
};

// One control as its window's table gives it; places in twips.
struct Want {
    // Serves twice: findChild() looks the control up by this object name, and addRows() uses it as
    // the name of the test row. The rows use designated initializers, which must follow the order
    // of declaration, so moving a field here means reordering the rows as well.
    const char *name;
    Kind kind;
    // Measured from the parent's corner, since the check compares QWidget::geometry(). A child of
    // Frame1 therefore counts from the frame: bQV1ipkf at (1440, 480) lies 96 and 32 pixels inside
    // it, not inside the window.
    int left, top, width, height;
    const char *caption = "";
    // Left empty, a shape must have no fill and a plain control must not paint a background of its
    // own. The background of a QTextEdit is not compared at all.
    std::optional<Rgb> back = {}; // background, shape fill
    // Left empty, the expected colour is the palette's default text colour, for shape borders too;
    // it does not mean that the colour goes unchecked.
    std::optional<Rgb> fore = {}; // text colour, shape border colour
    Font font = {};
    int border = 1;    // shapes
    // With 0 the check asks for a limit of at least 32767, which is QLineEdit's own default, so
    // the box must not have been given a shorter one.
    int maxLength = 0; // text boxes; 0 is no limit
    // Compared with isHidden(), the control's own flag. A control that was not itself hidden
    // counts as shown even while its parent is hidden.
    bool hidden = false;
    // Compared with isEnabled(), which is also false under a disabled parent, so a disabled frame
    // would make the rows of its children fail.
    bool disabled = false;
    // When null, the parent must be the client widget that clientOf() returns, matched by object
    // name; a control that slipped into a frame fails even if it looks right on screen.
    const char *parent = nullptr; // a frame, or the window
    // In pixels, unlike the place and size above, because it is compared directly with the size of
    // the label's pixmap.
    QSize bitmap = {};            // pictures
};

constexpr Rgb black{0, 0, 0};
constexpr Rgb white{255, 255, 255};
constexpr Rgb red{255, 0, 0};
constexpr Rgb green{0, 128, 0};
constexpr Rgb blue{0, 0, 255};
constexpr Rgb yellow{255, 255, 0};
constexpr Rgb grey{192, 192, 192};

// The weight is on QFont's numeric scale, where 400 is normal and 700 is bold; checkFont()
// compares it as a plain integer.
constexpr Font sans(qreal points, int weight = 400)
{
    return Font{"MS Sans Serif", points, weight};
}

// The main window: client area of `Form1`, and `Frame1` for its children.
// clang-format off
const Want form1[] = {
    {.name = "Shape3", .kind = Kind::Rectangle, .left = 240, .top = 120, .width = 5175, .height = 1335, .fore = black},
    {.name = "label3", .kind = Kind::Label, .left = 360, .top = 360, .width = 4815, .height = 855},
    {.name = "bQV1n", .kind = Kind::Button, .left = 4560, .top = 1080, .width = 615, .height = 255, .caption = ">>>", .hidden = true, .disabled = true},
    {.name = "bQV1z", .kind = Kind::Button, .left = 480, .top = 1680, .width = 1935, .height = 375, .caption = "ZAČNI", .hidden = true},
    {.name = "bQV1r", .kind = Kind::Button, .left = 3120, .top = 1680, .width = 1815, .height = 375, .caption = "REZULTAT", .hidden = true, .disabled = true},
    {.name = "Frame1", .kind = Kind::Frame, .left = 120, .top = 2160, .width = 5295, .height = 2895},
    {.name = "bQV1ipkf", .kind = Kind::Button, .left = 1440, .top = 480, .width = 2295, .height = 855, .caption = "IZPOLNJEVANJE PREPROSTIH KEMIJSKIH FORMUL", .hidden = true, .parent = "Frame1"},
    {.name = "bQV1dekr", .kind = Kind::Button, .left = 1440, .top = 1680, .width = 2295, .height = 855, .caption = "RAZPOREDITEV ELEKTRONOV V ELEMENTIH", .hidden = true, .parent = "Frame1"},
    {.name = "Shape1", .kind = Kind::Rectangle, .left = 5880, .top = 120, .width = 5415, .height = 1815, .fore = black},
    {.name = "E1x", .kind = Kind::Label, .left = 7320, .top = 480, .width = 735, .height = 735, .back = blue, .fore = yellow, .font = sans(24), .hidden = true},
    {.name = "tNE1x", .kind = Kind::MultiLineBox, .left = 8160, .top = 360, .width = 375, .height = 285, .maxLength = 2, .hidden = true},
    {.name = "tSAE1x", .kind = Kind::MultiLineBox, .left = 8160, .top = 1080, .width = 375, .height = 285, .maxLength = 2, .hidden = true},
    {.name = "E2x", .kind = Kind::Label, .left = 8640, .top = 480, .width = 735, .height = 735, .back = blue, .fore = yellow, .font = sans(24), .hidden = true},
    {.name = "tNE2x", .kind = Kind::MultiLineBox, .left = 9480, .top = 360, .width = 375, .height = 285, .maxLength = 2, .hidden = true},
    {.name = "tSAE2x", .kind = Kind::MultiLineBox, .left = 9480, .top = 1080, .width = 375, .height = 285, .maxLength = 2, .hidden = true},
    {.name = "Option1", .kind = Kind::Option, .left = 6360, .top = 1560, .width = 1335, .height = 195, .caption = "Ionska vez", .hidden = true},
    {.name = "Option2", .kind = Kind::Option, .left = 7800, .top = 1440, .width = 1455, .height = 375, .caption = "Kovalentna polarna vez", .hidden = true},
    {.name = "Option3", .kind = Kind::Option, .left = 9480, .top = 1440, .width = 1575, .height = 375, .caption = "Kovalentna nepolarna vez", .hidden = true},
    {.name = "bQV1nf", .kind = Kind::Button, .left = 6120, .top = 2040, .width = 1935, .height = 375, .caption = "NOVA FORMULA", .hidden = true},
    {.name = "bQV1pr", .kind = Kind::Button, .left = 8760, .top = 2040, .width = 1935, .height = 375, .caption = "PREVERI REŠITEV", .hidden = true},
    {.name = "Shape2", .kind = Kind::Rectangle, .left = 5880, .top = 2640, .width = 5415, .height = 1815},
    {.name = "EKE", .kind = Kind::Label, .left = 6120, .top = 3000, .width = 1095, .height = 975, .back = blue, .fore = Rgb{255, 255, 128}, .font = {"Century Gothic CE", 36, 600}, .hidden = true},
    {.name = "lQV1pe", .kind = Kind::Label, .left = 7320, .top = 2880, .width = 2295, .height = 255, .caption = "1.  2.   3.   4.   5.  6.  7.", .back = grey, .fore = yellow, .font = sans(12), .hidden = true},
    {.name = "tQV1re", .kind = Kind::TextBox, .left = 7320, .top = 3240, .width = 2295, .height = 495, .font = sans(12), .maxLength = 21, .hidden = true},
    {.name = "bQV1le", .kind = Kind::Button, .left = 10080, .top = 3240, .width = 975, .height = 495, .caption = "Lokacija elementa", .hidden = true},
    {.name = "bQV1ne", .kind = Kind::Button, .left = 6120, .top = 4560, .width = 1935, .height = 375, .caption = "NOV ELEMENT", .hidden = true},
    {.name = "bQV1pr2", .kind = Kind::Button, .left = 8760, .top = 4560, .width = 1935, .height = 375, .caption = "PREVERI REŠITEV", .hidden = true, .disabled = true},

    {.name = "Shape14", .kind = Kind::Rectangle, .left = 120, .top = 120, .width = 135, .height = 1455, .back = green, .fore = green, .hidden = true},
    {.name = "Shape15", .kind = Kind::Circle, .left = 120, .top = 1440, .width = 255, .height = 255, .back = green, .fore = green, .hidden = true},
    {.name = "Shape16", .kind = Kind::Rectangle, .left = 240, .top = 1560, .width = 2175, .height = 135, .back = green, .fore = green, .hidden = true},
    {.name = "Shape17", .kind = Kind::Circle, .left = 2280, .top = 1560, .width = 255, .height = 255, .back = green, .fore = green, .hidden = true},
    {.name = "Shape18", .kind = Kind::Rectangle, .left = 840, .top = 240, .width = 135, .height = 1815, .back = green, .fore = green, .hidden = true, .parent = "Frame1"},
    {.name = "Shape19", .kind = Kind::Circle, .left = 840, .top = 1920, .width = 255, .height = 255, .back = green, .fore = green, .hidden = true, .parent = "Frame1"},
    {.name = "Shape20", .kind = Kind::Rectangle, .left = 960, .top = 720, .width = 255, .height = 255, .back = green, .fore = green, .hidden = true, .parent = "Frame1"},
    {.name = "Shape21", .kind = Kind::Rectangle, .left = 960, .top = 1920, .width = 255, .height = 255, .back = green, .fore = green, .hidden = true, .parent = "Frame1"},
    {.name = "Shape22", .kind = Kind::Circle, .left = 1080, .top = 720, .width = 255, .height = 255, .back = green, .fore = green, .hidden = true, .parent = "Frame1"},
    {.name = "Shape23", .kind = Kind::Circle, .left = 1080, .top = 1920, .width = 255, .height = 255, .back = green, .fore = green, .hidden = true, .parent = "Frame1"},
    {.name = "Shape4", .kind = Kind::Rectangle, .left = 5400, .top = 600, .width = 375, .height = 255, .back = red, .fore = red, .hidden = true},
    {.name = "Shape5", .kind = Kind::Circle, .left = 5640, .top = 360, .width = 255, .height = 735, .back = red, .fore = red, .hidden = true},
    {.name = "Shape6", .kind = Kind::Rectangle, .left = 5760, .top = 240, .width = 135, .height = 495, .back = red, .fore = red, .hidden = true},
    {.name = "Shape7", .kind = Kind::Circle, .left = 5760, .top = 120, .width = 255, .height = 255, .back = red, .fore = red, .hidden = true},
    {.name = "Shape8", .kind = Kind::Rectangle, .left = 5880, .top = 120, .width = 5415, .height = 135, .back = red, .fore = red, .hidden = true},
    {.name = "Shape9", .kind = Kind::Circle, .left = 5640, .top = 4200, .width = 255, .height = 255, .back = blue, .fore = blue, .border = 0, .hidden = true},
    {.name = "Shape10", .kind = Kind::Rectangle, .left = 5760, .top = 4320, .width = 5535, .height = 135, .back = blue, .fore = blue, .hidden = true},
    {.name = "Shape11", .kind = Kind::Rectangle, .left = 5640, .top = 1080, .width = 135, .height = 3255, .back = blue, .fore = blue, .hidden = true},
    {.name = "Shape12", .kind = Kind::Circle, .left = 5520, .top = 960, .width = 255, .height = 255, .back = blue, .fore = blue, .hidden = true},
    {.name = "Shape13", .kind = Kind::Rectangle, .left = 5400, .top = 960, .width = 255, .height = 255, .back = blue, .fore = blue, .hidden = true},
};

// The about box.
const Want form2[] = {
    {.name = "Image1", .kind = Kind::Picture, .left = 0, .top = -840, .width = 7200, .height = 9600, .bitmap = {480, 640}},
    {.name = "Label1", .kind = Kind::Label, .left = 7320, .top = 720, .width = 2055, .height = 495, .caption = "TROVELNA", .fore = blue, .font = sans(13.5)},
    {.name = "Label2", .kind = Kind::Label, .left = 7320, .top = 1080, .width = 1935, .height = 495, .caption = "BRAZNIKA  v1.00", .fore = green, .font = sans(13.5)},
    {.name = "Label3", .kind = Kind::Label, .left = 7320, .top = 5400, .width = 2055, .height = 495, .caption = "14. junij 1999", .fore = black, .font = sans(12, 700)},
    {.name = "bVok", .kind = Kind::Button, .left = 7560, .top = 7200, .width = 1575, .height = 495, .caption = "OK"},
};

// The name dialog.
const Want form4[] = {
    {.name = "Frame1", .kind = Kind::Frame, .left = 360, .top = 360, .width = 3735, .height = 2535, .caption = "Vpiši ime in priimek"},
    {.name = "Label1", .kind = Kind::Label, .left = 480, .top = 840, .width = 735, .height = 375, .caption = "IME :", .parent = "Frame1"},
    {.name = "txtTPime", .kind = Kind::TextBox, .left = 1200, .top = 840, .width = 1815, .height = 375, .parent = "Frame1"},
    {.name = "Label2", .kind = Kind::Label, .left = 120, .top = 1440, .width = 975, .height = 255, .caption = "PRIIMEK :", .parent = "Frame1"},
    {.name = "txtTPpr", .kind = Kind::TextBox, .left = 1200, .top = 1440, .width = 1815, .height = 375, .parent = "Frame1"},
    {.name = "bTPok", .kind = Kind::Button, .left = 720, .top = 3480, .width = 2895, .height = 495, .caption = "OK"},
};

// The periodic table and element data windows.
const Want form3[] = {
    {.name = "Picture1", .kind = Kind::Picture, .left = 0, .top = 0, .width = 8535, .height = 5175, .back = grey, .bitmap = {568, 354}},
    {.name = "bPSEok", .kind = Kind::Button, .left = 480, .top = 5280, .width = 7695, .height = 255, .caption = "Zapri"},
};

const Want form11[] = {
    {.name = "RichTextBox1", .kind = Kind::DocumentBothBars, .left = 0, .top = 120, .width = 6495, .height = 6735},
    {.name = "Command1", .kind = Kind::Button, .left = 2760, .top = 6960, .width = 1455, .height = 255, .caption = "OK"},
};

// The help index and its pages.
const Want form5[] = {
    {.name = "RichTextBox1", .kind = Kind::DocumentVerticalBar, .left = 0, .top = 0, .width = 8775, .height = 5175},
    {.name = "Command1", .kind = Kind::Button, .left = 120, .top = 5400, .width = 2055, .height = 375, .caption = "Programski vmesnik", .back = white},
    {.name = "Command2", .kind = Kind::Button, .left = 2280, .top = 5400, .width = 2055, .height = 375, .caption = "Reševanje nalog"},
    {.name = "Command3", .kind = Kind::Button, .left = 4440, .top = 5400, .width = 2055, .height = 375, .caption = "Rezultati reševanja nalog"},
    {.name = "Command4", .kind = Kind::Button, .left = 6600, .top = 5400, .width = 2055, .height = 375, .caption = "Baza podatkov"},
};

// Each help page holds a single picture, as large as its bitmap: 10365 by 7485 twips is 691 by 499
// pixels. The window may be smaller than that, as with Form9, whose client area is 8640 by 7845
// twips for a picture of 9090 by 10080, so the geometry of the label says nothing about how much
// of it shows.
const Want form7[] = {{.name = "Image1", .kind = Kind::Picture, .left = 0, .top = 0, .width = 10365, .height = 7485, .bitmap = {691, 499}}};
const Want form8[] = {{.name = "Image1", .kind = Kind::Picture, .left = 0, .top = 0, .width = 7290, .height = 4320, .bitmap = {486, 288}}};
const Want form9[] = {{.name = "Image1", .kind = Kind::Picture, .left = 0, .top = 0, .width = 9090, .height = 10080, .bitmap = {606, 672}}};
const Want form10[] = {{.name = "Image1", .kind = Kind::Picture, .left = 0, .top = 120, .width = 10500, .height = 3000, .bitmap = {700, 200}}};

// The results window, loaded with someResults() below.
constexpr Font resultsDefault{};
// The names and counts in these captions repeat what Run::open() writes into the state for Form12:
// Ana Novak, 6 formula tasks with 5 right and 1 wrong, 4 shell tasks with 3 right. Change the two
// places together. Label17 expects 0 because open() sets no count of wrong shell tasks, so it also
// relies on a new PracticeState starting without one.
const Want form12[] = {
    {.name = "Label1", .kind = Kind::Label, .left = 120, .top = 120, .width = 1335, .height = 375, .caption = "NALOGE", .fore = green, .font = sans(12, 700)},
    {.name = "Label18", .kind = Kind::Label, .left = 1800, .top = 120, .width = 1335, .height = 255, .caption = "Ana", .back = green, .fore = yellow, .font = sans(9.75, 700)},
    {.name = "Label19", .kind = Kind::Label, .left = 1800, .top = 480, .width = 1335, .height = 255, .caption = "Novak", .back = green, .fore = yellow, .font = sans(9.75, 700)},
    {.name = "Label2", .kind = Kind::Label, .left = 1800, .top = 1200, .width = 975, .height = 495, .caption = "Kemijske formule", .fore = red, .font = sans(9.75, 700)},
    {.name = "Label4", .kind = Kind::Label, .left = 4920, .top = 600, .width = 1335, .height = 255, .caption = "Število nalog :", .fore = red, .font = sans(8.25, 700)},
    {.name = "Label5", .kind = Kind::Label, .left = 4920, .top = 1320, .width = 1335, .height = 495, .caption = "Število pravilno rešenih nalog :", .fore = red, .font = sans(8.25, 700)},
    {.name = "Label6", .kind = Kind::Label, .left = 4920, .top = 2040, .width = 1335, .height = 495, .caption = "Število narobe rešenih nalog :", .fore = red, .font = sans(8.25, 700)},
    {.name = "Label12", .kind = Kind::Label, .left = 6360, .top = 600, .width = 495, .height = 375, .caption = "6", .back = red, .fore = yellow, .font = sans(9.75, 700)},
    {.name = "Label13", .kind = Kind::Label, .left = 6360, .top = 1320, .width = 495, .height = 375, .caption = "5", .back = red, .fore = yellow, .font = sans(9.75, 700)},
    {.name = "Label14", .kind = Kind::Label, .left = 6360, .top = 2040, .width = 495, .height = 375, .caption = "1", .back = red, .fore = yellow, .font = sans(9.75, 700)},
    {.name = "Label3", .kind = Kind::Label, .left = 1800, .top = 3720, .width = 1335, .height = 495, .caption = "Elektronska konfiguracija", .fore = blue, .font = sans(9.75, 700)},
    {.name = "Label7", .kind = Kind::Label, .left = 4920, .top = 3000, .width = 1335, .height = 255, .caption = "Število nalog :", .fore = blue, .font = sans(8.25, 700)},
    {.name = "Label8", .kind = Kind::Label, .left = 4920, .top = 3720, .width = 1335, .height = 495, .caption = "Število pravilno rešenih nalog :", .fore = blue, .font = sans(8.25, 700)},
    {.name = "Label9", .kind = Kind::Label, .left = 4920, .top = 4560, .width = 1335, .height = 495, .caption = "Število narobe rešenih nalog :", .fore = blue, .font = sans(8.25, 700)},
    {.name = "Label15", .kind = Kind::Label, .left = 6360, .top = 3000, .width = 495, .height = 375, .caption = "4", .back = blue, .fore = yellow, .font = sans(9.75, 700)},
    {.name = "Label16", .kind = Kind::Label, .left = 6360, .top = 3720, .width = 495, .height = 375, .caption = "3", .back = blue, .fore = yellow, .font = sans(9.75, 700)},
    {.name = "Label17", .kind = Kind::Label, .left = 6360, .top = 4560, .width = 495, .height = 375, .caption = "0", .back = blue, .fore = yellow, .font = sans(9.75, 700)},
    {.name = "Label10", .kind = Kind::Label, .left = 8280, .top = 1800, .width = 1095, .height = 255, .caption = "Ocena :", .fore = green, .font = sans(12, 700)},
    {.name = "Label11", .kind = Kind::Label, .left = 8400, .top = 2280, .width = 735, .height = 735, .caption = "4", .back = green, .fore = yellow, .font = resultsDefault},
    {.name = "Command1", .kind = Kind::Button, .left = 8280, .top = 3120, .width = 975, .height = 255, .caption = "OVEŽI"},

    {.name = "Shape1", .kind = Kind::Rectangle, .left = 720, .top = 600, .width = 135, .height = 3375, .back = green, .fore = green},
    {.name = "Shape5", .kind = Kind::Rectangle, .left = 840, .top = 1320, .width = 855, .height = 255, .back = green, .fore = green},
    {.name = "Shape2", .kind = Kind::Circle, .left = 720, .top = 3840, .width = 255, .height = 255, .back = green, .fore = green},
    {.name = "Shape3", .kind = Kind::Rectangle, .left = 840, .top = 3840, .width = 855, .height = 255, .back = green, .fore = green},
    {.name = "Shape4", .kind = Kind::Rectangle, .left = 2880, .top = 1440, .width = 1095, .height = 135, .back = red, .fore = red},
    {.name = "Shape6", .kind = Kind::Circle, .left = 3840, .top = 1320, .width = 255, .height = 375, .back = red, .fore = red},
    {.name = "Shape7", .kind = Kind::Rectangle, .left = 3960, .top = 720, .width = 135, .height = 1575, .back = red, .fore = red},
    {.name = "Shape8", .kind = Kind::Circle, .left = 3960, .top = 600, .width = 255, .height = 255, .back = red, .fore = red},
    {.name = "Shape9", .kind = Kind::Circle, .left = 3960, .top = 2160, .width = 255, .height = 255, .back = red, .fore = red},
    {.name = "Shape12", .kind = Kind::Rectangle, .left = 4080, .top = 600, .width = 615, .height = 135, .back = red, .fore = red},
    {.name = "Shape11", .kind = Kind::Rectangle, .left = 4080, .top = 1440, .width = 615, .height = 135, .back = red, .fore = red},
    {.name = "Shape10", .kind = Kind::Rectangle, .left = 4080, .top = 2280, .width = 615, .height = 135, .back = red, .fore = red},
    {.name = "Shape13", .kind = Kind::Rectangle, .left = 3240, .top = 3840, .width = 735, .height = 135, .back = blue, .fore = blue},
    {.name = "Shape14", .kind = Kind::Circle, .left = 3840, .top = 3720, .width = 255, .height = 375, .back = blue, .fore = blue},
    {.name = "Shape15", .kind = Kind::Rectangle, .left = 3960, .top = 3120, .width = 135, .height = 1575, .back = blue, .fore = blue},
    {.name = "Shape16", .kind = Kind::Circle, .left = 3960, .top = 3000, .width = 255, .height = 255, .back = blue, .fore = blue},
    {.name = "Shape17", .kind = Kind::Circle, .left = 3960, .top = 4560, .width = 255, .height = 255, .back = blue, .fore = blue},
    {.name = "Shape20", .kind = Kind::Rectangle, .left = 4080, .top = 3000, .width = 615, .height = 135, .back = blue, .fore = blue},
    {.name = "Shape19", .kind = Kind::Rectangle, .left = 4080, .top = 3840, .width = 615, .height = 135, .back = blue, .fore = blue},
    {.name = "Shape18", .kind = Kind::Rectangle, .left = 4080, .top = 4680, .width = 615, .height = 135, .back = blue, .fore = blue},
    {.name = "Shape24", .kind = Kind::Rectangle, .left = 7080, .top = 600, .width = 495, .height = 255, .back = green, .fore = green},
    {.name = "Shape29", .kind = Kind::Rectangle, .left = 7080, .top = 1440, .width = 495, .height = 255, .back = green, .fore = green},
    {.name = "Shape28", .kind = Kind::Rectangle, .left = 7080, .top = 2160, .width = 495, .height = 255, .back = green, .fore = green},
    {.name = "Shape27", .kind = Kind::Rectangle, .left = 7080, .top = 3000, .width = 495, .height = 255, .back = green, .fore = green},
    {.name = "Shape26", .kind = Kind::Rectangle, .left = 7080, .top = 3840, .width = 495, .height = 255, .back = green, .fore = green},
    {.name = "Shape25", .kind = Kind::Rectangle, .left = 7080, .top = 4680, .width = 495, .height = 255, .back = green, .fore = green},
    {.name = "Shape23", .kind = Kind::Circle, .left = 7440, .top = 600, .width = 255, .height = 255, .back = green, .fore = green},
    {.name = "Shape22", .kind = Kind::Circle, .left = 7440, .top = 4680, .width = 255, .height = 255, .back = green, .fore = green},
    {.name = "Shape21", .kind = Kind::Rectangle, .left = 7560, .top = 720, .width = 135, .height = 4095, .back = green, .fore = green},
    {.name = "Shape30", .kind = Kind::Rectangle, .left = 7680, .top = 2520, .width = 495, .height = 255, .back = green, .fore = green},
};
// clang-format on

const Want form6Button{.name = "Command1",
                       .kind = Kind::Button,
                       .left = 3120,
                       .top = 1800,
                       .width = 1575,
                       .height = 255,
                       .caption = "Lokacija elementa"};

// One label of the location window's grid: its place, caption, design colour, and the block
// colour that the window's Load gives it when it stands for an element of the shell table.
struct GridWant {
    // The rows of this table are written by position, not by field name, so a new field belongs at
    // the end with a default; put anywhere else it would shift the values of the existing rows.
    const char *name;
    int left, top, width, height;
    // Compared exactly, leading blanks included: the captions " Y" and "  I" carry theirs on
    // purpose of the table, and trimming them would make their rows fail.
    const char *caption;
    // Checked twice: against the colour on screen where no block colour replaces it, and against
    // the program's own grid table in each case.
    Rgb design;
    // Empty means that the label keeps its design colour when the window is loaded for no element.
    std::optional<Rgb> block;
    bool serif = false; // "MS Serif" 6.75 pt
};

constexpr Rgb pink{255, 192, 192};
constexpr Rgb lilac{192, 192, 255};
constexpr Rgb cream{255, 255, 192};
// In the grid below pink goes with sBlock, lilac with dBlock and cream with pBlock, or else with
// none. The block colours lie close to the design colours, for instance (255, 180, 180) beside
// (255, 192, 192), so mixing up the two is hard to see by eye but fails the comparison.
constexpr Rgb sBlock{255, 180, 180};
constexpr Rgb dBlock{180, 180, 255};
constexpr Rgb pBlock{235, 235, 170};
// Typed as an optional so that a grid row can write a bare word in the block column; the constant
// below does the same for the last column, where "serif" reads better than "true".
constexpr std::optional<Rgb> none{};
constexpr bool serif = true;

// clang-format off
const GridWant grid[] = {
    {"Label1", 600, 240, 240, 255, "H", pink, sBlock},
    {"Label66", 4680, 240, 255, 240, "He", pink, sBlock},
    {"Label2", 600, 480, 255, 255, "Li", pink, sBlock},
    {"Label12", 840, 480, 240, 255, "Be", pink, sBlock},
    {"Label55", 3480, 480, 255, 255, "B", cream, pBlock},
    {"Label68", 3720, 480, 255, 255, "C", cream, pBlock},
    {"Label61", 3960, 480, 255, 255, "N", cream, pBlock},
    {"Label60", 4200, 480, 255, 255, "O", cream, pBlock},
    {"Label64", 4440, 480, 255, 255, "F", cream, pBlock},
    {"Label65", 4680, 480, 255, 255, "Ne", cream, pBlock},
    {"Label9", 600, 720, 255, 255, "Na", pink, sBlock},
    {"Label5", 840, 720, 240, 255, "Mg", pink, sBlock},
    {"Label54", 3480, 720, 255, 255, "Al", cream, pBlock},
    {"Label57", 3720, 720, 255, 255, "Si", cream, pBlock},
    {"Label67", 3960, 720, 255, 255, "P", cream, pBlock},
    {"Label79", 4200, 720, 255, 255, "S", cream, pBlock},
    {"Label72", 4440, 720, 255, 255, "Cl", cream, pBlock},
    {"Label75", 4680, 720, 255, 255, "Ar", cream, pBlock},
    {"Label14", 600, 960, 255, 255, "K", pink, sBlock},
    {"Label3", 840, 960, 240, 255, "Ca", pink, sBlock},
    {"Label7", 1080, 960, 255, 255, "Sc", lilac, dBlock},
    {"Label18", 1320, 960, 255, 255, "Ti", lilac, dBlock},
    {"Label25", 1560, 960, 255, 255, "V", lilac, none},
    {"Label21", 1800, 960, 255, 255, "Cr", lilac, none},
    {"Label33", 2040, 960, 255, 255, "Mn", lilac, dBlock},
    {"Label34", 2280, 960, 255, 255, "Fe", lilac, dBlock},
    {"Label31", 2520, 960, 255, 255, "Co", lilac, dBlock},
    {"Label32", 2760, 960, 255, 255, "Ni", lilac, dBlock},
    {"Label35", 3000, 960, 255, 255, "Cu", lilac, dBlock},
    {"Label39", 3240, 960, 255, 255, "Zn", lilac, dBlock},
    {"Label69", 3480, 960, 255, 255, "Ga", cream, pBlock},
    {"Label63", 3720, 960, 240, 255, "Ge", cream, pBlock},
    {"Label58", 3960, 960, 255, 255, "As", cream, pBlock},
    {"Label77", 4200, 960, 255, 255, "Se", cream, pBlock},
    {"Label78", 4440, 960, 255, 255, "Br", cream, pBlock},
    {"Label81", 4680, 960, 255, 255, "Kr", cream, pBlock},
    {"Label11", 600, 1200, 255, 255, "Rb", pink, sBlock},
    {"Label10", 840, 1200, 240, 255, "Sr", pink, sBlock},
    {"Label6", 1080, 1200, 255, 255, " Y", lilac, dBlock},
    {"Label23", 1320, 1200, 255, 255, "Zr", lilac, dBlock},
    {"Label20", 1560, 1200, 255, 255, "Nb", lilac, none},
    {"Label22", 1800, 1200, 255, 255, "Mo", lilac, none},
    {"Label37", 2040, 1200, 255, 255, "Tc", lilac, none},
    {"Label38", 2280, 1200, 255, 255, "Ru", lilac, none},
    {"Label41", 2520, 1200, 255, 255, "Rh", lilac, none},
    {"Label42", 2760, 1200, 240, 255, "Pd", lilac, none},
    {"Label30", 3000, 1200, 255, 255, "Ag", lilac, dBlock},
    {"Label40", 3240, 1200, 255, 255, "Cd", lilac, dBlock},
    {"Label59", 3480, 1200, 255, 255, "In", cream, pBlock},
    {"Label44", 3720, 1200, 255, 255, "Sn", cream, pBlock},
    {"Label62", 3960, 1200, 255, 255, "Sb", cream, pBlock},
    {"Label74", 4200, 1200, 255, 255, "Te", cream, pBlock},
    {"Label71", 4440, 1200, 255, 255, "  I", cream, pBlock},
    {"Label76", 4680, 1200, 255, 255, "Xe", cream, pBlock},
    {"Label13", 600, 1440, 255, 255, "Cs", pink, sBlock},
    {"Label4", 840, 1440, 255, 255, "Ba", pink, sBlock},
    {"Label16", 1080, 1440, 255, 255, "La", lilac, none},
    {"Label24", 1320, 1440, 255, 255, "Hf", lilac, dBlock},
    {"Label26", 1560, 1440, 255, 255, "Ta", lilac, none},
    {"Label29", 1800, 1440, 255, 255, "W", lilac, none},
    {"Label36", 2040, 1440, 255, 255, "Re", lilac, none},
    {"Label45", 2280, 1440, 255, 255, "Os", lilac, none},
    {"Label43", 2520, 1440, 255, 255, "Ir", lilac, none},
    {"Label49", 2760, 1440, 240, 255, "Pt", lilac, none},
    {"Label48", 3000, 1440, 255, 255, "Au", lilac, dBlock},
    {"Label52", 3240, 1440, 255, 255, "Hg", lilac, dBlock},
    {"Label56", 3480, 1440, 255, 255, "Tl", cream, none},
    {"Label53", 3720, 1440, 255, 255, "Pb", cream, pBlock},
    {"Label51", 3960, 1440, 255, 255, "Bi", cream, none},
    {"Label70", 4200, 1440, 255, 255, "Po", cream, none},
    {"Label83", 4440, 1440, 255, 255, "At", cream, pBlock},
    {"Label73", 4680, 1440, 255, 255, "Rn", cream, pBlock},
    {"Label15", 600, 1680, 255, 255, "Fr", pink, none},
    {"Label8", 840, 1680, 255, 255, "Ra", pink, none},
    {"Label17", 1080, 1680, 255, 255, "Ac", lilac, none},
    {"Label27", 1320, 1680, 255, 255, "Unq", lilac, none, serif},
    {"Label19", 1560, 1680, 255, 255, "Unp", lilac, none, serif},
    {"Label28", 1800, 1680, 255, 255, "Unh", lilac, none, serif},
    {"Label47", 2040, 1680, 255, 255, "Uns", lilac, none, serif},
    {"Label46", 2280, 1680, 255, 255, "Uno", lilac, none, serif},
    {"Label50", 2520, 1680, 255, 255, "Une", lilac, none, serif},
};
// clang-format on

// Each window: caption, its client area on the screen in twips, background, and its controls.
struct WindowWant {
    const char *form;
    const char *caption;
    // The place and size of the client area alone, without title bar, window border or menu bar.
    // For Form1 that is pixel (31, 140) on the screen and 757 by 347 pixels in size.
    int left, top, width, height;
    // Empty means that the window does not fill its own background and shows the default window
    // colour; Form6 and Form12 are the two with a colour of their own.
    std::optional<Rgb> back;
    // A view of one of the tables above, not a copy. Those tables live as long as the program, so
    // the view stays valid; a temporary array must not be put here.
    std::span<const Want> controls;
    // How many rows of grid add their names to the controls expected in the window. It is used as
    // an index bound in windows(), so it must not exceed the length of grid.
    int gridLabels = 0;
};

const WindowWant windowTable[] = {
    {"Form1", "TROVELNA BRAZNIKA 1", 465, 2100, 11355, 5205, {}, form1},
    {"Form2", "VIZITKA", 1080, 435, 9420, 8025, {}, form2},
    {"Form3", "PERIODNI SISTEM ELEMENTOV", 1830, 1725, 8535, 5565, {}, form3},
    {"Form4", "TVOJI PODATKI", 3270, 2565, 4320, 4215, {}, form4},
    {"Form5", "POMOČ - F1", 1515, 1890, 8865, 5970, {}, form5},
    {"Form6", "Lokacija elementa na periodnem sistemu elementov", 1275, 2640, 5625, 2220,
     Rgb{128, 128, 128}, std::span(&form6Button, 1), int(std::size(grid))},
    {"Form7", "POMOČ - F1 : Programski vmesnik", 795, 675, 10290, 7500, {}, form7},
    {"Form8", "POMOČ - F1 : Rezultati reševanja nalog", 1695, 1575, 7320, 4020, {}, form8},
    {"Form9", "POMOČ - F1 : Reševanje nalog", 1905, 570, 8640, 7845, {}, form9},
    {"Form10", "POMOČ - F1 : Baza podatkov", 1710, 1695, 8910, 3120, {}, form10},
    {"Form11", "Podatki o elementih", 3135, 870, 6540, 7290, {}, form11},
    {"Form12", "Rezultati reševanja nalog", 1275, 1935, 9795, 5250, grey, form12},
};

// Two passes, because several top-level windows can carry one name at the same time. The first
// accepts just a window that is not marked hidden; the second falls back to a hidden one, so null
// means that no window of that name exists at all.
QWidget *topLevel(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && !w->testAttribute(Qt::WA_WState_Hidden))
            return w;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

// A run of the program, from start-up on.
struct Run {
    PracticeState state;
    ScriptedRandom random;
    FixedClock clock;
    // Built from the three members above, so they must stay declared before it: members are
    // constructed in order of declaration and destroyed in reverse. In the same way location,
    // declared last, goes before the state it was given.
    Form1 form{state, random, clock};
    std::unique_ptr<LocationWindow> location;

    // Searches below the main window alone, so controls of the other windows are not found. A
    // missing control, or one that is not a T, ends the whole test program through qFatal(), which
    // is why the callers use the result without a check.
    template <class T = QWidget> T *control(const char *name)
    {
        auto *w = form.findChild<T *>(QString::fromUtf8(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    // QAbstractButton::click() does nothing on a disabled button. A step that names one passes
    // silently, and the mistake shows up later as a wrong tab order.
    void click(const char *name) { control<QAbstractButton>(name)->click(); }

    // One step of the run: a button of the main window by name, or one of these.
    void step(const QString &s)
    {
        // The fixed words are compared first; a string that matches none of them is taken as the
        // object name of a button. A misspelt step therefore ends in the qFatal() of control().
        if (s == u"start") {
            form.startPractice();
        } else if (s == u"formula") { // Na with Cl
            // Each value is the middle of one of several equal parts of the range 0 to 1, well
            // away from the borders where float rounding could tip it over: 1.5/38 lies in the
            // second of 38 parts, 10.5/12 in the eleventh of 12. They are set before the click so
            // that they are in place for what the click draws.
            random.values = {1.5f / 38, 10.5f / 12};
            click("bQV1nf");
        } else if (s == u"shell") { // Ar
            // The middle of the 51st of 54 equal parts, about 0.935.
            random.values = {50.5f / 54};
            click("bQV1ne");
        } else if (s.startsWith(u"answer ")) {
            // The prefix "answer " is 7 characters long, so "answer 2, 8" puts "2, 8" in the box.
            // setText() cuts at the box's maximum length, 21 by the table, so a longer answer
            // would not arrive whole.
            control<QLineEdit>("tQV1re")->setText(s.mid(7));
            click("bQV1pr2");
        } else {
            click(s.toUtf8().constData());
        }
    }

    // Opens the window as the program does and returns it.
    QWidget *open(const QString &name)
    {
        // The about box is taken as it stands once the form has been built, with no call to open
        // it. This case must come before closeAboutBox() below, which the other windows need so
        // that the box is out of their way.
        if (name == u"Form2")
            return form.windows().aboutBox.window();
        form.closeAboutBox();
        if (name == u"Form1")
            return &form;
        if (name == u"Form4") {
            // Starting practice is what brings up the name dialog, so this is the same call as the
            // step "start", made here for the sake of the dialog.
            form.startPractice();
            return form.windows().nameDialog.window();
        }
        if (name == u"Form3") {
            form.showPeriodicTable();
            return form.windows().periodicTable.window();
        }
        if (name == u"Form11") {
            form.showElementTable();
            return form.windows().elementTable.window();
        }
        if (name == u"Form12") {
            // The state must be complete before showResults(), since the captions of form12 are
            // expected as soon as the window is up, without a click on its button.
            state.studentFirstName = u"Ana"_s;
            state.studentSurname = u"Novak"_s;
            state.formulaTasks = 6;
            state.formulaRight = 5;
            state.formulaWrong = 1;
            state.shellTasks = 4;
            state.shellRight = 3;
            form.showResults();
            return form.windows().results.window();
        }
        if (name == u"Form6") {
            // Loaded for no element yet: every label in its block or design colour.
            location = std::make_unique<LocationWindow>(state);
            location->show();
            // The window belongs to this Run and lives until the Run is destroyed or opens
            // another; the caller gets a plain pointer and must not delete it.
            return location.get();
        }
        // The names left over are the help index and its pages. A page is reached through the
        // index, so the index is shown first for them as well.
        form.showHelpIndex();
        QWidget *index = form.windows().helpIndex.window();
        if (name == u"Form5")
            return index;
        // The buttons do not follow the numbers of the windows: Command2 leads to Form9 and
        // Command3 to Form8. A name that is not one of the three listed falls through to Command4,
        // which stands for Form10.
        const char *button = name == u"Form7"   ? "Command1"
                             : name == u"Form9" ? "Command2"
                             : name == u"Form8" ? "Command3"
                                                : "Command4";
        index->findChild<QAbstractButton *>(QString::fromUtf8(button))->click();
        // The page is found by name among the application's top-level windows after the click. If
        // the click brought up nothing the result is null, which opened() and tabOrder() both
        // check.
        return topLevel(name);
    }
};

// The widget that holds a window's controls.
QWidget *clientOf(QWidget *window)
{
    // A main window also holds a menu bar, so its tables count from the central widget. Other
    // windows place their controls directly, and the window is its own client.
    if (auto *main = qobject_cast<QMainWindow *>(window))
        return main->centralWidget();
    return window;
}

QStringList namedControls(QWidget *client)
{
    // findChildren() searches at every depth, so the children of a frame are listed beside the
    // frame itself. Widgets without a name and Qt's internal ones, whose names start with "qt_",
    // are left out; otherwise a scroll area's viewport would count as an unexpected control.
    QStringList names;
    for (QWidget *w : client->findChildren<QWidget *>()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"))
            names << w->objectName();
    }
    // Sorted so that the comparison in windows() does not depend on the order of creation.
    // Duplicates are kept, so a name used twice in a window shows up as a difference.
    names.sort();
    return names;
}

Rgb rgbOf(const QColor &c)
{
    return Rgb{c.red(), c.green(), c.blue()};
}

// Colours are compared as text so that a failed check prints readable values, for instance "(0,
// 128, 0)" against "none". A plain Rgb converts to the optional by itself, so both kinds of value
// can be passed.
QString text(std::optional<Rgb> c)
{
    return c ? u"(%1, %2, %3)"_s.arg(c->red).arg(c->green).arg(c->blue) : u"none"_s;
}

// The toolkit's colour for that role where nothing set one.
Rgb defaultColour(QWidget *w, QPalette::ColorRole role)
{
    // Asks for the application's palette for this widget's class, and for the Active group by
    // name, so that the result does not change with the window's activation or the control's
    // enabled state. checkControl() reads its colours from the same group.
    return rgbOf(QApplication::palette(w).color(QPalette::Active, role));
}

bool isKind(QWidget *w, Kind kind)
{
    // className() gives the exact class of the object, so a comparison by name rejects subclasses,
    // whereas the casts below accept them. The casts give null for unrelated classes, so each case
    // tests the class or the pointer before using it.
    const QByteArray cls = w->metaObject()->className();
    auto *shape = qobject_cast<platform::Shape *>(w);
    auto *box = qobject_cast<platform::TextBox *>(w);
    auto *view = qobject_cast<QTextEdit *>(w);
    auto *label = qobject_cast<QLabel *>(w);
    switch (kind) {
    case Kind::Label:
        return cls == "QLabel" && label->pixmap().isNull();
    case Kind::Button:
        return cls == "platform::WrapButton";
    case Kind::TextBox:
        return box && !box->isMultiLine();
    case Kind::MultiLineBox:
        return box && box->isMultiLine();
    case Kind::Option:
        return cls == "platform::WrapOption";
    case Kind::Frame:
        return cls == "QGroupBox";
    case Kind::Rectangle:
        return shape && shape->kind() == platform::Shape::Kind::Rectangle;
    case Kind::Circle:
        return shape && shape->kind() == platform::Shape::Kind::Circle;
    case Kind::Picture:
        return cls == "QLabel" && !label->pixmap().isNull();
    // A bar counts as present unless its policy is "always off"; showing it just when needed is
    // enough. The two document kinds differ in the horizontal bar alone.
    case Kind::DocumentBothBars:
        return cls == "platform::RichTextView" &&
               view->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
               view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    case Kind::DocumentVerticalBar:
        return cls == "platform::RichTextView" &&
               view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
               view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    }
    // Reached just for a value outside the enumerators, since each case above returns.
    return false;
}

void checkFont(QWidget *w, const Font &font)
{
    // With no font asked for, the whole font must equal the default for this widget class, which
    // would also reveal a stray italic or underline.
    if (!font.family) {
        QCOMPARE(w->font(), QApplication::font(w));
        return;
    }
    // QFont::family() returns the name that was requested, not the font the system put in its
    // place, so this holds on machines where "MS Sans Serif" is not installed.
    QCOMPARE(w->font().family(), QString::fromUtf8(font.family));
    // pointSizeF() is -1 for a font whose size was set in pixels, so the controls must set theirs
    // in points, fractions such as 9.75 included.
    QCOMPARE(w->font().pointSizeF(), font.points);
    QCOMPARE(int(w->font().weight()), font.weight);
}

// Checks one live control against its row, from identity and place to font and colours. The test
// macros leave the function at the first mismatch, so a row reports one difference at a time, and
// later lines can rely on what earlier ones have established, such as the widget being there and
// of the right kind.
void checkControl(QWidget *window, const Want &want)
{
    QWidget *client = clientOf(window);
    auto *w = client->findChild<QWidget *>(QString::fromUtf8(want.name));
    QVERIFY2(w, want.name);
    QVERIFY2(isKind(w, want.kind), w->metaObject()->className());
    QCOMPARE(w->parentWidget()->objectName(),
             want.parent ? QString::fromUtf8(want.parent) : client->objectName());
    QCOMPARE(w->geometry(), pixelsOf(want.left, want.top, want.width, want.height));
    auto *box = qobject_cast<QLineEdit *>(w);
    // A text box is compared by its contents, anything else through captionOf(). The tables give
    // no caption for text boxes, so these must be empty when the window loads.
    QCOMPARE(box ? box->text() : captionOf(w), QString::fromUtf8(want.caption));
    QCOMPARE(w->isHidden(), want.hidden);
    QCOMPARE(w->isEnabled(), !want.disabled);
    // A failing macro inside checkFont() returns from that function alone; the test is marked as
    // failed, but the checks below still run.
    checkFont(w, want.font);

    // For a shape the row's colours mean fill and border, which are not taken from the palette
    // here. The early return keeps shapes away from the background and text checks further down.
    if (auto *shape = qobject_cast<platform::Shape *>(w)) {
        QCOMPARE(text(shape->fill()), text(want.back));
        QCOMPARE(text(shape->borderColor()),
                 text(want.fore.value_or(defaultColour(w, QPalette::WindowText))));
        QCOMPARE(shape->borderWidth(), want.border);
        return;
    }
    if (want.kind == Kind::Picture)
        QCOMPARE(qobject_cast<QLabel *>(w)->pixmap().size(), want.bitmap);
    if (auto *box = qobject_cast<QLineEdit *>(w)) {
        if (want.maxLength > 0)
            QCOMPARE(box->maxLength(), want.maxLength);
        else
            QVERIFY(box->maxLength() >= 32767);
    }
    // A button takes its background from another palette role than a label. The white Command1 of
    // Form5 is therefore looked up under Button, and the blue E1x of the main window under Window.
    const QPalette::ColorRole backRole =
        qobject_cast<QAbstractButton *>(w) ? QPalette::Button : QPalette::Window;
    if (!qobject_cast<QTextEdit *>(w)) {
        // Without a colour of its own a control shows the window's background through.
        QCOMPARE(w->autoFillBackground(), want.back.has_value());
        if (want.back)
            QCOMPARE(text(rgbOf(w->palette().color(QPalette::Active, backRole))), text(want.back));
    }
    // For every control that is not a shape the text colour is read from the WindowText role, so a
    // colour set under another role, such as ButtonText, would not be noticed here.
    QCOMPARE(text(rgbOf(w->palette().color(QPalette::Active, QPalette::WindowText))),
             text(want.fore.value_or(defaultColour(w, QPalette::WindowText))));
}

// The rows hold pointers into the static tables, which outlive the test. Each row is named after
// its control, so a single control can be run alone. The column name "want" must match the
// variable name in the QFETCH of the test.
void addRows(std::span<const Want> rows)
{
    QTest::addColumn<const Want *>("want");
    for (const Want &row : rows)
        QTest::newRow(row.name) << &row;
}

} // namespace

// Test columns need a type known to Qt's meta-type system. The declarations have to stand at
// global scope, outside the unnamed namespace that holds the types, and before the first
// addColumn() that uses them.
Q_DECLARE_METATYPE(const Want *)
Q_DECLARE_METATYPE(const GridWant *)
Q_DECLARE_METATYPE(const WindowWant *)

class TestDesigns : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Run> m_run;
    // Name of the test function for which the run was started. Together with m_openName it decides
    // whether opened() may hand out the same window again.
    QByteArray m_runFor;

    // A QPointer turns null when its widget is destroyed, so opened() notices a window that has
    // gone and builds a new run instead of returning a dangling pointer.
    QPointer<QWidget> m_open;
    QString m_openName;

    // One run per test function and window, so the rows of a table look at one window.
    QWidget *opened(const char *form)
    {
        const QString name = QString::fromUtf8(form);
        // The rows of mainWindow() thus share one window, which saves a start-up per control; the
        // checks must leave it unchanged. A different test function, another form or a destroyed
        // window starts from scratch.
        if (!m_open || m_runFor != QTest::currentTestFunction() || m_openName != name) {
            // The old windows must be gone before the new run starts, because topLevel() searches
            // the whole application by name and could otherwise find a page left from the previous
            // run.
            closeAll();
            m_run = std::make_unique<Run>();
            m_runFor = QTest::currentTestFunction();
            m_openName = name;
            m_open = m_run->open(name);
            if (!m_open)
                qFatal("%s did not open", form);
        }
        return m_open;
    }
    void closeAll()
    {
        // The run goes first, so that it destroys the windows it owns itself. The main form is a
        // plain member of Run and was not allocated alone; were deleteAllWindows() to come first,
        // it could reach widgets that the run would destroy a second time.
        m_run.reset();
        deleteAllWindows();
    }

    // QFETCH reads the current row, so this works from a helper too, but just in a test whose data
    // function has filled a "want" column.
    void checkTable(const char *form)
    {
        QFETCH(const Want *, want);
        checkControl(opened(form), *want);
    }

private slots:
    // opened() closes a window on the way to the next one, so the window of the last test is still
    // there when the tests end.
    void cleanupTestCase() { closeAll(); }

    void windows_data();
    void windows();

    // Qt Test pairs a function with its rows by name: mainWindow_data() feeds mainWindow(). In
    // these pairs the table and the form name must belong together, and nothing but the failing
    // rows would reveal a mix-up.
    void mainWindow_data() { addRows(form1); }
    void mainWindow() { checkTable("Form1"); }
    void aboutBox_data() { addRows(form2); }
    void aboutBox() { checkTable("Form2"); }
    void nameDialog_data() { addRows(form4); }
    void nameDialog() { checkTable("Form4"); }
    void periodicTable_data() { addRows(form3); }
    void periodicTable() { checkTable("Form3"); }
    void elementData_data() { addRows(form11); }
    void elementData() { checkTable("Form11"); }
    void helpIndex_data() { addRows(form5); }
    void helpIndex() { checkTable("Form5"); }
    void resultsWindow_data() { addRows(form12); }
    void resultsWindow() { checkTable("Form12"); }
    // Form6 has one control besides its grid, so this test calls checkControl() directly and needs
    // no rows.
    void locationWindowButton() { checkControl(opened("Form6"), form6Button); }
    void locationGrid_data();
    void locationGrid();

    void helpPages_data();
    void helpPages();

    void mainWindowMenus_data();
    void mainWindowMenus();
    void mainWindowIgnoresItsSize();

    void tabOrder_data();
    void tabOrder();
};

void TestDesigns::windows_data()
{
    QTest::addColumn<const WindowWant *>("want");
    for (const WindowWant &row : windowTable)
        QTest::newRow(row.form) << &row;
}

void TestDesigns::windows()
{
    QFETCH(const WindowWant *, want);
    // Drops whatever an earlier test kept, so that each row looks at a window opened for the first
    // time, in the place and size it has at load.
    closeAll();
    QWidget *window = opened(want->form);
    // Place and size are reliable only once the window system has really put the window on the
    // screen, so the checks wait for that.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->objectName(), QString::fromUtf8(want->form));
    QCOMPARE(window->windowTitle(), QString::fromUtf8(want->caption));
    QWidget *client = clientOf(window);
    // Mapping the client's own corner to the screen leaves out the title bar, the border and, for
    // the main window, the menu bar.
    QCOMPARE(client->mapToGlobal(QPoint(0, 0)), QPoint(px(want->left), px(want->top)));
    QCOMPARE(client->size(), QSize(px(want->width), px(want->height)));
    QCOMPARE(window->autoFillBackground(), want->back.has_value());
    QCOMPARE(text(rgbOf(window->palette().color(QPalette::Window))),
             text(want->back.value_or(defaultColour(window, QPalette::Window))));

    // Nothing but the controls of its table.
    QStringList names;
    for (const Want &c : want->controls)
        names << QString::fromUtf8(c.name);
    // The names of the location window's labels come from grid, which has its own row type and so
    // cannot be part of the controls span.
    for (int i = 0; i < want->gridLabels; ++i)
        names << QString::fromUtf8(grid[i].name);
    names.sort();
    // Both lists are sorted, so this finds a missing control as well as one that no table
    // mentions. The tests per control could not see the latter, as they look up just the names
    // they know.
    QCOMPARE(namedControls(client), names);
}

void TestDesigns::locationGrid_data()
{
    QTest::addColumn<const GridWant *>("want");
    for (const GridWant &row : grid)
        QTest::newRow(row.name) << &row;
}

void TestDesigns::locationGrid()
{
    QFETCH(const GridWant *, want);
    QWidget *window = opened("Form6");
    auto *label = window->findChild<QLabel *>(QString::fromUtf8(want->name));
    QVERIFY(label);
    QCOMPARE(label->metaObject()->className(), "QLabel");
    QCOMPARE(label->geometry(), pixelsOf(want->left, want->top, want->width, want->height));
    QCOMPARE(label->text(), QString::fromUtf8(want->caption));
    QVERIFY(label->alignment() & Qt::AlignLeft);
    QVERIFY(label->isVisibleTo(window));
    // "MS Serif" is expected on the six labels whose captions have three letters, Unq to Une; an
    // empty Font makes checkFont() ask for the default.
    checkFont(label, want->serif ? Font{"MS Serif", 6.75, 400} : Font{});
    QCOMPARE(text(rgbOf(label->palette().color(QPalette::Active, QPalette::WindowText))),
             text(defaultColour(label, QPalette::WindowText)));
    // Loaded for no element, each label of the shell table shows its block colour and the
    // others their design colour; the design colour of the former is the table's alone.
    QVERIFY(label->autoFillBackground());
    // Label1 "H" must show its block colour (255, 180, 180), while Label25 "V" has none and must
    // show its design colour (192, 192, 255).
    QCOMPARE(text(rgbOf(label->palette().color(QPalette::Window))),
             text(want->block.value_or(want->design)));
    // The leading "::" is needed: inside this class the plain name would find the test function
    // itself, not the program's function that returns the grid.
    const auto cells = ::locationGrid();
    const auto cell = std::find_if(cells.begin(), cells.end(), [&](const GridLabel &g) {
        // The names are C strings, so their text has to be compared; "==" would compare addresses.
        return qstrcmp(g.name, want->name) == 0;
    });
    QVERIFY(cell != cells.end());
    // Where a block colour covers the design colour, the screen cannot show the latter, so it is
    // read from the program's own table.
    QCOMPARE(text(cell->design), text(want->design));
}

// The four pages have one control each, so the form's name travels in the row beside the control,
// and one test function serves them all.
void TestDesigns::helpPages_data()
{
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<const Want *>("want");
    QTest::newRow("Form7") << QByteArray("Form7") << &form7[0];
    QTest::newRow("Form8") << QByteArray("Form8") << &form8[0];
    QTest::newRow("Form9") << QByteArray("Form9") << &form9[0];
    QTest::newRow("Form10") << QByteArray("Form10") << &form10[0];
}

void TestDesigns::helpPages()
{
    QFETCH(QByteArray, form);
    QFETCH(const Want *, want);
    closeAll();
    checkControl(opened(form.constData()), *want);
}

// An empty "in" stands for the menu bar itself; otherwise it names the menu that holds the entry.
// The position is the zero-based index among the entries there, and an empty key sequence means
// that the entry must have no shortcut.
void TestDesigns::mainWindowMenus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("in");
    QTest::addColumn<int>("position");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("mDatoteka") << u"mDatoteka"_s << u"&Datoteka"_s << u""_s << 0 << QKeySequence();
    QTest::newRow("mZačni") << u"mZačni"_s << u"&Začni"_s << u"mDatoteka"_s << 0
                            << QKeySequence(u"Ctrl+Z"_s);
    QTest::newRow("mIzhod") << u"mIzhod"_s << u"&Izhod"_s << u"mDatoteka"_s << 1
                            << QKeySequence(u"Ctrl+X"_s);
    QTest::newRow("mPodatki") << u"mPodatki"_s << u"&Podatki"_s << u""_s << 1 << QKeySequence();
    QTest::newRow("mBp") << u"mBp"_s << u"&Baza podatkov"_s << u"mPodatki"_s << 0 << QKeySequence();
    QTest::newRow("mPsistem") << u"mPsistem"_s << u"&Periodni sistem"_s << u"mBp"_s << 0
                              << QKeySequence(u"Ctrl+P"_s);
    QTest::newRow("mTiVE") << u"mTiVE"_s << u"&Podatki o elementih "_s << u"mBp"_s << 1
                           << QKeySequence();
    QTest::newRow("mVizitka") << u"mVizitka"_s << u"&Vizitka"_s << u"mPodatki"_s << 1
                              << QKeySequence();
    QTest::newRow("mPom") << u"mPom"_s << u"&Pomoč"_s << u"mPodatki"_s << 2
                          << QKeySequence(u"F1"_s);
}

void TestDesigns::mainWindowMenus()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, in);
    QFETCH(int, position);
    QFETCH(QKeySequence, shortcut);
    auto *form = static_cast<QMainWindow *>(opened("Form1"));
    QAction *action = form->findChild<QAction *>(name);
    // A submenu appears in its parent through its menuAction(), which carries the caption and the
    // place. If the name belongs to a QMenu, that action is the one to check.
    if (auto *menu = form->findChild<QMenu *>(name))
        action = menu->menuAction();
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
    QVERIFY(action->isEnabled() && action->isVisible() && !action->isCheckable());
    const QList<QAction *> siblings =
        in.isEmpty() ? form->menuBar()->actions() : form->findChild<QMenu *>(in)->actions();
    // indexOf() gives -1 for an entry that sits in another menu, so a wrong parent fails here too.
    QCOMPARE(siblings.indexOf(action), position);
    // The number of entries is fixed as well, to catch extra ones: 3 in mPodatki, 2 in mDatoteka,
    // in mBp and on the menu bar. Separators are actions too and would count.
    QCOMPARE(siblings.size(), in == u"mDatoteka" || in.isEmpty() || in == u"mBp" ? 2 : 3);
}

void TestDesigns::mainWindowIgnoresItsSize()
{
    QWidget *form = opened("Form1");
    QVERIFY(QTest::qWaitForWindowExposed(form));
    auto *button = form->findChild<QWidget *>(u"bQV1pr2"_s);
    // Much smaller than the 757 pixels of the design, so the button lies outside the visible part.
    // That the width really reaches 300 also shows that no minimum size holds the window open.
    form->resize(300, 200);
    // The window system may apply a new size with a delay, so the test retries for a while instead
    // of comparing at once; the same goes for maximizing below.
    QTRY_COMPARE(form->width(), 300);
    // The same twips as in the button's row of form1, which makes pixels (584, 304, 129, 25):
    // controls keep their place and do not stretch with the window.
    QCOMPARE(button->geometry(), pixelsOf(8760, 4560, 1935, 375));
    form->showMaximized();
    QTRY_VERIFY(form->width() > 300);
    QCOMPARE(button->geometry(), pixelsOf(8760, 4560, 1935, 375));
    // The instruction panel lies beneath the hint button that covers its corner.
    QWidget *client = clientOf(form);
    // The order of children() is the stacking order, with later ones on top. The two overlap
    // between 1080 and 1215 twips from the top, so with the order reversed label3 would cover the
    // upper part of the button.
    QVERIFY(client->children().indexOf(form->findChild<QWidget *>(u"label3"_s)) <
            client->children().indexOf(form->findChild<QWidget *>(u"bQV1n"_s)));
}

// Each row opens a form, plays the steps through Run::step() in order, and gives the names that
// repeated Tab presses should visit. The shared lists below are prefixes of steps or parts of
// orders, so changing one changes several rows.
void TestDesigns::tabOrder_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("order");
    const QStringList chooser{u"start"_s, u"bQV1z"_s};
    const QStringList shellTask = chooser + QStringList{u"bQV1dekr"_s, u"shell"_s};
    const QStringList formulaTask = chooser + QStringList{u"bQV1ipkf"_s, u"formula"_s};
    const QStringList formula{u"bQV1nf"_s,  u"bQV1pr"_s, u"bQV1n"_s,  u"Option1"_s, u"Option2"_s,
                              u"Option3"_s, u"tSAE1x"_s, u"tSAE2x"_s, u"tNE1x"_s,   u"tNE2x"_s};
    const QStringList shell{u"bQV1ne"_s, u"bQV1pr2"_s, u"tQV1re"_s, u"bQV1le"_s};

    QTest::newRow("Form1 before practice start") << u"Form1"_s << QStringList() << QStringList();
    QTest::newRow("Form1 practice started")
        << u"Form1"_s << QStringList{u"start"_s} << QStringList{u"bQV1z"_s};
    QTest::newRow("Form1 chooser")
        << u"Form1"_s << chooser << QStringList{u"bQV1z"_s, u"bQV1ipkf"_s, u"bQV1dekr"_s};
    QTest::newRow("Form1 formula panel open")
        << u"Form1"_s << chooser + QStringList{u"bQV1ipkf"_s}
        << QStringList{u"bQV1z"_s, u"bQV1ipkf"_s, u"bQV1dekr"_s, u"bQV1nf"_s};
    QTest::newRow("Form1 formula task")
        << u"Form1"_s << formulaTask
        << QStringList{u"bQV1z"_s, u"bQV1ipkf"_s, u"bQV1dekr"_s} + formula;
    // The first eight names of the formula list, which leaves out tNE1x and tNE2x: once Option3 is
    // chosen these two are no longer stops.
    QTest::newRow("Form1 nonpolar bond chosen")
        << u"Form1"_s << formulaTask + QStringList{u"Option3"_s}
        << QStringList{u"bQV1z"_s, u"bQV1ipkf"_s, u"bQV1dekr"_s} + formula.mid(0, 8);
    // After the check the options, the text boxes and bQV1n have dropped out, and bQV1r has joined
    // right after bQV1z.
    QTest::newRow("Form1 formula checked")
        << u"Form1"_s << formulaTask + QStringList{u"Option1"_s, u"bQV1pr"_s}
        << QStringList{u"bQV1z"_s,    u"bQV1r"_s,  u"bQV1ipkf"_s,
                       u"bQV1dekr"_s, u"bQV1nf"_s, u"bQV1pr"_s};
    QTest::newRow("Form1 shell task")
        << u"Form1"_s << shellTask << QStringList{u"bQV1z"_s, u"bQV1ipkf"_s, u"bQV1dekr"_s} + shell;
    // The full answer for Ar is 2, 8, 8, so "2, 8" is wrong. Compared with the row above, tQV1re
    // is no longer a stop, and bQV1r is new.
    QTest::newRow("Form1 shell answer wrong")
        << u"Form1"_s << shellTask + QStringList{u"answer 2, 8"_s}
        << QStringList{u"bQV1z"_s,  u"bQV1r"_s,   u"bQV1ipkf"_s, u"bQV1dekr"_s,
                       u"bQV1ne"_s, u"bQV1pr2"_s, u"bQV1le"_s};
    // A right answer followed by a formula task leaves both panels open, so this is the longest
    // order: four buttons, then the ten formula stops, then the four shell stops.
    QTest::newRow("Form1 everything")
        << u"Form1"_s << shellTask + QStringList{u"answer 2, 8, 8"_s, u"bQV1ipkf"_s, u"formula"_s}
        << QStringList{u"bQV1z"_s, u"bQV1r"_s, u"bQV1ipkf"_s, u"bQV1dekr"_s} + formula + shell;

    QTest::newRow("Form2") << u"Form2"_s << QStringList() << QStringList{u"bVok"_s};
    // The button comes before the two text boxes, so the dialog is expected to open with the focus
    // on bTPok.
    QTest::newRow("Form4") << u"Form4"_s << QStringList()
                           << QStringList{u"bTPok"_s, u"txtTPime"_s, u"txtTPpr"_s};
    QTest::newRow("Form3") << u"Form3"_s << QStringList()
                           << QStringList{u"bPSEok"_s, u"Picture1"_s};
    QTest::newRow("Form11") << u"Form11"_s << QStringList()
                            << QStringList{u"RichTextBox1"_s, u"Command1"_s};
    QTest::newRow("Form5") << u"Form5"_s << QStringList()
                           << QStringList{u"RichTextBox1"_s, u"Command1"_s, u"Command2"_s,
                                          u"Command3"_s, u"Command4"_s};
    QTest::newRow("Form6") << u"Form6"_s << QStringList() << QStringList{u"Command1"_s};
    QTest::newRow("Form12") << u"Form12"_s << QStringList() << QStringList{u"Command1"_s};
    // The help pages hold a picture and nothing that takes the focus, so their walk must be empty.
    for (const char *page : {"Form7", "Form8", "Form9", "Form10"})
        QTest::newRow(page) << QString::fromUtf8(page) << QStringList() << QStringList();
}

void TestDesigns::tabOrder()
{
    QFETCH(QString, form);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, order);
    // Steps change the state of the program, so each row gets a run of its own and does not go
    // through opened(), which might share one.
    closeAll();
    m_run = std::make_unique<Run>();
    Run &r = *m_run;
    QWidget *window = r.open(form);
    QVERIFY(window);
    for (const QString &s : steps)
        r.step(s);
    // Key presses and focusWidget() depend on the active window. The steps may have brought up
    // another one, such as the name dialog after "start", so the window under test is activated
    // again before the walk.
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));

    // The main window's order is a cycle through what the run has revealed; every other
    // window opens with the focus on the first of its order.
    const bool main = form == u"Form1";
    // Gives null if nothing has the focus, if the window itself has it, or if it lies in another
    // window; just a control inside the tested window counts as a stop.
    const auto focused = [window]() -> QWidget * {
        QWidget *f = QApplication::focusWidget();
        return f && f != window && window->isAncestorOf(f) ? f : nullptr;
    };
    QWidget *first = focused();
    // The main window may come up with the focus on none of its controls, and one Tab then enters
    // the cycle. Other windows get no such help: without an initial focus their walk stays empty
    // and fails wherever an order is expected.
    if (!first && main) {
        QTest::keyClick(window, Qt::Key_Tab);
        first = focused();
    }
    QStringList walked;
    // Ends when Tab comes back to the first control. The limit of 40 names stops a walk that falls
    // into a loop which never returns there, and the long list then fails the comparison.
    for (QWidget *f = first; f && walked.size() <= 40;) {
        walked << f->objectName();
        QTest::keyClick(f, Qt::Key_Tab);
        f = focused();
        if (f == first)
            break;
        // Marks the point where Tab led out of the window's controls, so that an order which
        // breaks off differs from one that closes its cycle.
        if (!f)
            walked << u"<nothing>"_s;
    }
    // Where the steps leave the focus does not matter for the main window, so the walk is turned
    // to begin with the first expected name: bQV1ipkf, bQV1dekr, bQV1z becomes bQV1z, bQV1ipkf,
    // bQV1dekr. If that name was not visited, the walk stays as it is and the comparison fails.
    if (main && order.size() > 0 && walked.contains(order.first()))
        std::rotate(walked.begin(), walked.begin() + walked.indexOf(order.first()), walked.end());
    // Joined into one string each, so that a failure prints both orders in full instead of the
    // first differing entry.
    QCOMPARE(walked.join(u", "), order.join(u", "));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestDesigns)
#include "tst_designs.moc"
