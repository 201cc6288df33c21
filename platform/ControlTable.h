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
};

struct FontSpec {
    const char *family = nullptr; // nullptr: the toolkit's default font
    qreal points = 0;
    int weight = 400;
};

// One control of a window, as the window's design table lists it.
struct ControlRow {
    const char *name;
    Kind kind;
    Place place;
    const char *caption = ""; // UTF-8
    const char *parent = nullptr; // a frame listed above, or the window
    std::optional<Rgb> back = {}; // label background, shape fill
    std::optional<Rgb> fore = {}; // text colour, shape border colour
    FontSpec font = {};
    int borderWidth = 1; // shapes; 0 draws no border
    int maxLength = 0;   // text boxes; 0 keeps the toolkit's limit of 32767
    bool hidden = false;
    bool disabled = false;
    const char *picture = nullptr; // resource path of a picture's bitmap
};

using Controls = QHash<QString, QWidget *>;

// The control of that name from `made`, as the kind its row gives it.
template <class T>
T *control(const Controls &made, const char *name)
{
    auto *w = qobject_cast<T *>(made.value(QString::fromUtf8(name)));
    Q_ASSERT(w);
    return w;
}

// Creates the rows' controls in `window`. Labels and shapes go beneath every other control.
Controls createControls(QWidget *window, std::span<const ControlRow> rows);

QFont fontFor(const FontSpec &spec, const QFont &base);

// Places a top-level window: its client area at (left, top) on the screen, width x height.
// `extraTop` is what lies above the client area inside the window, such as a menu bar.
void placeWindow(QWidget *window, const Place &clientArea, int extraTop = 0);

} // namespace platform
