#pragma once

#include "platform/Rgb.h"
#include "platform/Twips.h"

#include <QFont>
#include <QHash>
#include <QString>
#include <QWidget>

#include <optional>
#include <span>

namespace platform {

enum class Kind {
    Label,
    Button,
    TextBox,      // one line
    MultiLineBox, // several lines: Enter breaks the line
    Option,
    Frame,
    Rectangle,
    Circle,
    Picture,
    RichText, // a read-only document; the row's `picture` names it
};

struct FontSpec {
    const char *family = nullptr; // nullptr: the toolkit's default font
    qreal points = 0;
    int weight = 400;
};

// One control of a window, as the window's design table lists it.
struct ControlRow {
    const char *name = nullptr;
    Kind kind;
    Place place;
    const char *caption = "";     // UTF-8
    const char *parent = nullptr; // a frame listed above, or the window
    std::optional<Rgb> back = {}; // label background, shape fill
    std::optional<Rgb> fore = {}; // text colour, shape border colour
    FontSpec font = {};
    int borderWidth = 1; // shapes; 0 draws no border
    int maxLength = 0;   // text boxes; 0 keeps the toolkit's limit of 32767
    bool hidden = false;
    bool disabled = false;
    const char *picture = nullptr; // resource path of a picture's bitmap or a document
    bool wideLines = false;        // documents: lines run on under a horizontal scroll bar
};

// Every control and menu of a window by its name.
using Controls = QHash<QString, QObject *>;

// The control of that name from `made`, as the kind its row gives it. A name no row has, or a
// control of another kind, is a fault in the window's list: it stops the program at once rather
// than leave a null pointer for a later click.
template <class T> T *control(const Controls &made, const char *name)
{
    auto *w = qobject_cast<T *>(made.value(QString::fromUtf8(name)));
    if (!w)
        qFatal("no control %s of the kind its list gives", name);
    return w;
}

constexpr ControlRow named(const char *name, ControlRow row)
{
    row.name = name;
    return row;
}

// A shape filled solid in its colour, with a border of `border` pixels in the same colour.
constexpr ControlRow solidShape(Kind kind, Place place, Rgb colour, int border = 1)
{
    return ControlRow{
        .kind = kind, .place = place, .back = colour, .fore = colour, .borderWidth = border};
}

constexpr ControlRow hidden(ControlRow row)
{
    row.hidden = true;
    return row;
}

// The row inside the frame of that name.
constexpr ControlRow within(const char *frame, ControlRow row)
{
    row.parent = frame;
    return row;
}

// Creates the rows' controls in `window`. Labels and shapes go beneath every other control.
Controls createControls(QWidget *window, std::span<const ControlRow> rows);

QFont fontFor(const FontSpec &spec, const QFont &base);

} // namespace platform
