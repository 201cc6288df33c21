/*
 * Turns a window's design rows into Qt widgets and hands them back keyed by name. Rows are worked
 * through in order: each widget is made for its kind, then named, placed, coloured and given its
 * state, and a later row can name an earlier one as its parent. The stacking order is settled
 * last, once all the widgets exist.
 */
#include "platform/ControlTable.h"

#include "platform/Bitmap.h"
#include "platform/Colors.h"
#include "platform/RichTextView.h"
#include "platform/Shape.h"
#include "platform/TextBox.h"
#include "platform/WrapButton.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>

namespace platform {

QFont fontFor(const FontSpec &spec, const QFont &base)
{
    // Without a family the rest of the spec counts for nothing: points and weight are dropped and
    // the base font comes back as it was.
    if (!spec.family)
        return base;
    QFont f(QString::fromUtf8(spec.family));
    f.setPointSizeF(spec.points);
    f.setWeight(QFont::Weight(spec.weight));
    // Liberation Sans stands in for "MS Sans Serif", which is a little narrower: without this,
    // captions that fit their boxes in the original font would wrap or be cut.
    if (qstrcmp(spec.family, "MS Sans Serif") == 0)
        f.setStretch(88);
    return f;
}

namespace {

// Builds only what differs between kinds; createControls sets what they share. Each Kind needs its
// case here, because createControls uses the result at once.
QWidget *makeControl(const ControlRow &row, QWidget *parent)
{
    const QString caption = QString::fromUtf8(row.caption);
    switch (row.kind) {
    case Kind::Label: {
        auto *label = new QLabel(caption, parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        // Plain text keeps Qt from taking a caption that looks like markup for rich text.
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case Kind::Button:
        return new WrapButton(caption, parent);
    case Kind::TextBox:
    case Kind::MultiLineBox: {
        auto *box = new TextBox(row.kind == Kind::MultiLineBox, parent);
        // Without a limit of its own a box keeps the toolkit's, 32767: far above any name, and
        // a pasted megabyte cannot stall the program.
        if (row.maxLength > 0)
            box->setMaxLength(row.maxLength);
        return box;
    }
    case Kind::Option:
        return new WrapOption(caption, parent);
    case Kind::Frame:
        return new QGroupBox(caption, parent);
    case Kind::Rectangle:
        return new Shape(Shape::Kind::Rectangle, parent);
    case Kind::Circle:
        return new Shape(Shape::Kind::Circle, parent);
    case Kind::RichText:
        return new RichTextView(QString::fromUtf8(row.picture),
                                row.wideLines ? RichTextView::ScrollBars::Both
                                              : RichTextView::ScrollBars::Vertical,
                                parent);
    case Kind::Picture: {
        auto *picture = new QLabel(parent);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (row.picture)
            picture->setPixmap(QPixmap::fromImage(readBitmap(QString::fromUtf8(row.picture)),
                                                  Qt::NoFormatConversion));
        return picture;
    }
    }
    return nullptr;
}

bool liesBeneath(Kind kind)
{
    return kind == Kind::Label || kind == Kind::Rectangle || kind == Kind::Circle ||
           kind == Kind::Picture;
}

} // namespace

Controls createControls(QWidget *window, std::span<const ControlRow> rows)
{
    Controls made;
    // Gathered in row order and lowered after the loop. With labels A and B in one parent,
    // lowering B first and A second leaves A undermost, as it was created.
    QList<QWidget *> beneath;
    for (const ControlRow &row : rows) {
        // The parent is looked up among the controls made so far, so a frame's row has to come
        // before the rows inside it.
        QWidget *parent = row.parent
                              ? qobject_cast<QWidget *>(made.value(QString::fromUtf8(row.parent)))
                              : window;
        Q_ASSERT(parent);
        QWidget *w = makeControl(row, parent);
        w->setObjectName(QString::fromUtf8(row.name));
        w->setGeometry(pixelRect(row.place));
        if (row.font.family)
            w->setFont(fontFor(row.font, w->font()));
        // A shape takes its colours through its own setters, with a black border where the row
        // gives none; other widgets take theirs through the palette.
        if (auto *shape = qobject_cast<Shape *>(w)) {
            shape->setFill(row.back);
            shape->setBorderColor(row.fore.value_or(Rgb{0, 0, 0}));
            shape->setBorderWidth(row.borderWidth);
        } else {
            // Starting from the widget's own palette leaves every role the row does not mention
            // unchanged.
            QPalette pal = w->palette();
            if (row.back) {
                pal.setColor(QPalette::Window, toQColor(*row.back));
                pal.setColor(QPalette::Button, toQColor(*row.back));
                w->setAutoFillBackground(true);
            }
            if (row.fore)
                pal.setColor(QPalette::WindowText, toQColor(*row.fore));
            w->setPalette(pal);
        }
        if (row.kind == Kind::Label || row.kind == Kind::Frame || row.kind == Kind::Picture)
            w->setFocusPolicy(Qt::NoFocus);
        w->setEnabled(!row.disabled);
        // A child hidden explicitly stays hidden when its window is shown later.
        w->setVisible(!row.hidden);
        if (liesBeneath(row.kind))
            beneath.append(w);
        made.insert(w->objectName(), w);
    }
    // Lower in reverse, so labels and shapes keep their order among themselves.
    for (auto it = beneath.crbegin(); it != beneath.crend(); ++it)
        (*it)->lower();
    return made;
}

} // namespace platform
