/*
 * Draws the four help pictures from a live main window and saves them as bitmaps. The constructor
 * puts the window into a fixed state with scripted draws and a fixed clock, and isStaged() tells
 * whether the expected tasks came up. Each page then grabs the window, adds a painted frame and
 * title bar, and copies all or part of it onto white. Placement turns the positions of controls
 * into picture points, so the lines of the notes end at the controls wherever the layout puts
 * them. The menu page opens menus on the shared window, which is why it is not const and is saved
 * last.
 */
#include "tools/HelpPages.h"

#include "app/Form1.h"
#include "formula/FormulaPanel.h"
#include "practice/Clock.h"
#include "practice/Random.h"
#include "shells/ShellPanel.h"

#include <QFont>
#include <QMenuBar>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>

#include <cmath>
#include <deque>
#include <initializer_list>
#include <vector>

using namespace Qt::StringLiterals;

namespace tools {

namespace {

// The draws of the pictures' tasks, in the order the window asks for them.
class ScriptedRandom final : public Random {
public:
    // The values are copied into the queue, so the list may be a temporary.
    explicit ScriptedRandom(std::initializer_list<float> values) : m_values(values) {}

    // Ignored, so that no seed can disturb the script.
    void reseed(float) override {}

    float next() override
    {
        // Past the script the tasks are wrong, which isStaged() reports.
        if (m_values.empty())
            return 0.0f;
        // Each call uses up one value, so a single extra draw moves all later tasks on by one.
        const float r = m_values.front();
        m_values.pop_front();
        return r;
    }

private:
    std::deque<float> m_values;
};

// Ten in the morning, 10 * 3600 seconds, on every run.
class FixedClock final : public Clock {
public:
    float secondsSinceMidnight() const override { return 36000.0f; }
};

// floor(38 r + 100) = 116 (Fe), floor(12 r + 140) = 145 (O), floor(54 r) + 1 = 51 (Ar).
constexpr float drawFe = 16.5f / 38.0f;
// The halves aim at the middle of a step, so float rounding cannot tip a draw into its neighbour:
// 12 * 5.5 / 12 + 140 is 145.5, which floors to 145.
constexpr float drawO = 5.5f / 12.0f;
constexpr float drawAr = 50.5f / 54.0f;

// The frame and title bar of a window of the late 1990s, drawn around the window's own grab,
// which shows only the menu bar and the client area.
constexpr int frameWidth = 4;
// The painted title bar's height; the icon and button offsets in drawTitleBar() are measured for
// it.
constexpr int captionHeight = 18;
// The grab starts at (4, 23) in the framed window: 4 pixels of frame, 18 of title bar and one line
// of plain grey below it.
constexpr QPoint grabOffset{frameWidth, frameWidth + captionHeight + 1};

const QColor buttonFace(192, 192, 192);
const QColor buttonShadow(128, 128, 128);
const QColor buttonDarkShadow(0, 0, 0);
const QColor buttonHighlight(255, 255, 255);

// Lines are drawn as filled rectangles, which gives them an exact thickness and length in whole
// pixels, without the rules of a pen.
void fillPixels(QPainter &p, int x, int y, int w, int h, const QColor &colour)
{
    p.fillRect(QRect(x, y, w, h), colour);
}

// A raised edge: the outer pair of lines, then the inner pair.
void raisedEdge(QPainter &p, const QRect &r, const QColor &outerLight, const QColor &innerLight)
{
    // The order settles the corners: the bottom and right lines come after the light ones, so the
    // top right and bottom left pixels are dark. QRect's right() and bottom() are the last pixels
    // inside, so nothing is drawn beyond the rectangle.
    fillPixels(p, r.left(), r.top(), r.width(), 1, outerLight);
    fillPixels(p, r.left(), r.top(), 1, r.height(), outerLight);
    fillPixels(p, r.left(), r.bottom(), r.width(), 1, buttonDarkShadow);
    fillPixels(p, r.right(), r.top(), 1, r.height(), buttonDarkShadow);
    const QRect in = r.adjusted(1, 1, -1, -1);
    fillPixels(p, in.left(), in.top(), in.width(), 1, innerLight);
    fillPixels(p, in.left(), in.top(), 1, in.height(), innerLight);
    fillPixels(p, in.left(), in.bottom(), in.width(), 1, buttonShadow);
    fillPixels(p, in.right(), in.top(), 1, in.height(), buttonShadow);
}

enum class CaptionButton { Minimise, Maximise, Close };

// The signs are drawn pixel by pixel at offsets from the top left corner of a 16 x 14 button, so
// they do not scale with it.
void drawCaptionButton(QPainter &p, QPoint at, CaptionButton kind)
{
    const QRect box(at, QSize(16, 14));
    p.fillRect(box, buttonFace);
    raisedEdge(p, box, buttonHighlight, buttonFace);
    const int x = at.x();
    const int y = at.y();
    switch (kind) {
    case CaptionButton::Minimise:
        fillPixels(p, x + 4, y + 9, 6, 2, Qt::black);
        break;
    case CaptionButton::Maximise:
        fillPixels(p, x + 3, y + 2, 9, 2, Qt::black);
        fillPixels(p, x + 3, y + 4, 1, 7, Qt::black);
        fillPixels(p, x + 11, y + 4, 1, 7, Qt::black);
        fillPixels(p, x + 3, y + 10, 9, 1, Qt::black);
        break;
    case CaptionButton::Close:
        // Two strokes, each two pixels wide, run towards each other and meet in the fourth row,
        // where i is 3 and both start at x + 7.
        for (int i = 0; i < 7; ++i) {
            fillPixels(p, x + 4 + i, y + 3 + i, 2, 1, Qt::black);
            fillPixels(p, x + 10 - i, y + 3 + i, 2, 1, Qt::black);
        }
        break;
    }
}

void drawTitleBar(QPainter &p, const QRect &bar, const QString &caption)
{
    // Navy to light blue, column by column, in whole numbers so every run gives the same bytes.
    const int w = bar.width();
    for (int i = 0; i < w; ++i) {
        // Avoids a division by zero when the bar is one pixel wide.
        const int span = qMax(1, w - 1);
        // Multiplying before dividing keeps the steps in whole numbers. The first column is (0, 0,
        // 128), the last (16, 132, 208); with a span of 100, column 50 gives (8, 66, 168).
        const QColor c(16 * i / span, 132 * i / span, 128 + 80 * i / span);
        fillPixels(p, bar.left() + i, bar.top(), 1, bar.height(), c);
    }
    // One pixel down, so a 16-pixel icon sits centred in the 18-pixel bar.
    const QImage icon(u":/assets/icon-16.png"_s);
    p.drawImage(QPoint(bar.left() + 2, bar.top() + 1), icon);

    QFont font(u"Liberation Sans"_s);
    // Sized in pixels, not points, so the screen's resolution does not change the text.
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    // The text starts 21 pixels in, past the icon, and its box ends at w - 59, seven pixels before
    // the leftmost button at w - 52.
    p.drawText(QRect(bar.left() + 21, bar.top(), w - 80, bar.height()),
               Qt::AlignLeft | Qt::AlignVCenter, caption);

    const int top = bar.top() + 2;
    // right() is the last pixel of the bar, so two pixels stay free beside the button, as many as
    // above and below it.
    const int close = bar.right() - 1 - 16;
    drawCaptionButton(p, QPoint(close, top), CaptionButton::Close);
    // Two pixels separate this button from the close button; the minimise button, 16 pixels
    // further left, touches it.
    drawCaptionButton(p, QPoint(close - 2 - 16, top), CaptionButton::Maximise);
    drawCaptionButton(p, QPoint(close - 2 - 32, top), CaptionButton::Minimise);
}

// The window as the screen shows it: frame, title bar, then its own grab.
QImage framedWindow(const QImage &grab, const QString &caption)
{
    // The frame adds 8 pixels to the width and 27 to the height: an 800 x 600 grab becomes 808 x
    // 627.
    QImage out(grab.width() + 2 * frameWidth, grab.height() + grabOffset.y() + frameWidth,
               QImage::Format_RGB888);
    // This grey stays visible as the inner part of the frame and as the line under the title bar.
    out.fill(buttonFace);
    QPainter p(&out);
    // The two light colours are swapped compared with a button: here the grey line is outside and
    // the white one inside.
    raisedEdge(p, out.rect(), buttonFace, buttonHighlight);
    drawTitleBar(p, QRect(frameWidth, frameWidth, out.width() - 2 * frameWidth, captionHeight),
                 caption);
    p.drawImage(grabOffset, grab);
    return out;
}

// Where a framed window, or a cut-out of it, lies in a picture: form coordinates to picture
// coordinates.
struct Placement {
    QPointF origin; // the picture point of `from`
    QPointF from;   // a point of the framed window
    // A scale of 1 suits the cut-outs, which are copied at full size; only the interface page
    // shrinks the window.
    qreal sx = 1;
    qreal sy = 1;

    QPointF operator()(QPointF formPoint) const
    {
        // The point is first moved from the form into the framed window, then taken relative to
        // the cut, scaled and placed. With origin (4, 4) and no cut, form point (100, 50) becomes
        // (104, 73) and then (108, 77).
        const QPointF framed = formPoint + QPointF(grabOffset);
        return origin + QPointF((framed.x() - from.x()) * sx, (framed.y() - from.y()) * sy);
    }

    QRectF operator()(const QRectF &formRect) const
    {
        return QRectF((*this)(formRect.topLeft()), (*this)(formRect.bottomRight()));
    }

    // A control of the main window, in the picture.
    QRectF box(const QWidget *form, const QWidget *control) const
    {
        // Controls may sit inside panels, so their own position is not enough; mapTo() adds up the
        // parents and requires the form to be one of them.
        return (*this)(QRectF(control->mapTo(form, QPoint(0, 0)), control->size()));
    }
};

// A point of a box, as fractions of its width and height.
QPointF at(const QRectF &box, qreal fx, qreal fy)
{
    return box.topLeft() + QPointF(box.width() * fx, box.height() * fy);
}

// The text starts at the box's top left corner and wraps at its width. The height does not clip
// it, so a longer text runs on below the box.
struct Note {
    QRectF box;
    QString text;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    // Each line runs from the text to its bends, if any, and ends at the control.
    std::vector<std::vector<QPointF>> lines;
};

// A size in pixels keeps the line breaks independent of the screen's resolution.
QFont noteFont(int pixelSize)
{
    QFont font(u"Liberation Serif"_s);
    font.setPixelSize(pixelSize);
    return font;
}

// On the middle of a pixel, so a straight line stays one pixel wide.
QPointF onPixel(QPointF p)
{
    // For example, 100.3 and 100.9 both become 100.5.
    return QPointF(std::floor(p.x()) + 0.5, std::floor(p.y()) + 0.5);
}

// Where a line leaves its note: level with `target` beside the line of text that spans its
// height, else the nearest point on the edge of any line of text, so it leaves next to words.
QPointF lineStart(const std::vector<QRectF> &textLines, QPointF target)
{
    // Clamping puts the start on the side that faces the target: for text from x 10 to 90 and y 20
    // to 35, a target at (200, 30) gives (90, 30).
    for (const QRectF &r : textLines) {
        if (target.y() >= r.top() && target.y() <= r.bottom())
            return QPointF(qBound(r.left(), target.x(), r.right()), target.y());
    }
    QPointF best;
    // A negative distance means that no line has been measured yet.
    qreal bestDistance = -1;
    for (const QRectF &r : textLines) {
        // Clamping both coordinates gives the nearest point of the rectangle: with the same text,
        // a target at (50, 100) gives (50, 35).
        const QPointF p(qBound(r.left(), target.x(), r.right()),
                        qBound(r.top(), target.y(), r.bottom()));
        const qreal d = QLineF(p, target).length();
        if (bestDistance < 0 || d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

// Each note is laid out first, because its lines can only start next to the words once the wrapped
// text's real extent is known. Every line of a note needs at least one point.
void drawNotes(QPainter &p, const std::vector<Note> &notes, int pixelSize = 13)
{
    const QFont font = noteFont(pixelSize);
    for (const Note &note : notes) {
        QTextLayout layout(note.text, font);
        QTextOption option(note.align);
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        std::vector<QRectF> textLines;
        qreal y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Setting the width is what breaks the text, so the height may be read only
            // afterwards.
            line.setLineWidth(note.box.width());
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        // The natural rectangle covers the words, not the full box, and follows the alignment.
        // Three pixels on either side keep the start of a line clear of the letters.
        for (int i = 0; i < layout.lineCount(); ++i)
            textLines.push_back(layout.lineAt(i)
                                    .naturalTextRect()
                                    .translated(note.box.topLeft())
                                    .adjusted(-3, 0, 3, 0));
        p.setPen(Qt::black);
        // Switched off again for each note, since the lines of the note before switched it on.
        p.setRenderHint(QPainter::Antialiasing, false);
        layout.draw(&p, note.box.topLeft());

        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(Qt::black, 1.0));
        for (const auto &line : note.lines) {
            QPolygonF path;
            // The start is chosen for the first point, which is a bend if the line has any, not
            // for the control at the end.
            path << onPixel(lineStart(textLines, line.front()));
            for (const QPointF &point : line)
                path << onPixel(point);
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(path);
            p.setBrush(Qt::black);
            // A filled dot marks the end at the control.
            p.drawEllipse(path.back(), 1.5, 1.5);
        }
    }
}

QImage whitePicture(int width, int height)
{
    // A new QImage holds undefined pixels, so the fill is needed before anything is drawn.
    QImage out(width, height, QImage::Format_RGB888);
    out.fill(Qt::white);
    return out;
}

// A cut-out of the framed window, with a thin grey edge where it was cut.
void drawCutOut(QPainter &p, const QImage &framed, const QRect &cut, QPoint at, Qt::Edges cutEdges)
{
    p.drawImage(at, framed.copy(cut));
    // The grey lines cover the outermost pixels of the copy, so the cut-out does not grow. Only
    // the sides named in cutEdges get one; elsewhere the window's own frame is the border.
    const QRect r(at, cut.size());
    if (cutEdges & Qt::LeftEdge)
        fillPixels(p, r.left(), r.top(), 1, r.height(), buttonShadow);
    if (cutEdges & Qt::TopEdge)
        fillPixels(p, r.left(), r.top(), r.width(), 1, buttonShadow);
    if (cutEdges & Qt::RightEdge)
        fillPixels(p, r.right(), r.top(), 1, r.height(), buttonShadow);
    if (cutEdges & Qt::BottomEdge)
        fillPixels(p, r.left(), r.bottom(), r.width(), 1, buttonShadow);
}

} // namespace

// The form is built from what the random source and the clock point to, so both must be
// initialised before it. That order comes from the declarations in the class, not from this list.
HelpPages::HelpPages()
    : m_random(
          std::make_unique<ScriptedRandom>(std::initializer_list<float>{drawFe, drawO, drawAr})),
      m_clock(std::make_unique<FixedClock>()),
      m_form(std::make_unique<Form1>(m_state, *m_random, *m_clock))
{
    Form1 &form = *m_form;
    form.closeAboutBox();
    form.startPractice();
    // The name dialog may not exist, hence the test; if it does, it is put away before the panels
    // are prepared.
    if (QWidget *nameDialog = form.windows().nameDialog.window())
        nameDialog->hide();
    form.showTaskTypeChooser();
    // The formula task has to be drawn before the shell task, because the script holds iron and
    // oxygen first. The other way round, the shell task would take 16.5 / 38 and show floor(23.4)
    // + 1 = 24, zinc.
    form.formulaPanel().openFormulaPanel();
    form.formulaPanel().drawFormulaTask();
    form.shellPanel().openShellPanel();
    form.shellPanel().drawShellTask();
    // Opened again: both connectors show, and the formula check waits for a new task.
    form.formulaPanel().openFormulaPanel();
}

HelpPages::~HelpPages() = default;

// Compares the symbols on show with those the script is meant to give. An extra draw before the
// tasks makes it false. writeAll() does not ask, so a caller has to.
bool HelpPages::isStaged() const
{
    Form1Ui &u = m_form->ui();
    return u.E1x->text() == u"Fe" && u.E2x->text() == u"O" && u.EKE->text() == u"Ar";
}

// Grabbed afresh on each call, so the picture shows the form as it is at that moment, including a
// highlighted menu title.
QImage HelpPages::framed() const
{
    return framedWindow(m_form->grab().toImage().convertToFormat(QImage::Format_RGB888),
                        m_form->windowTitle());
}

QImage HelpPages::interfacePage() const
{
    // The whole window does not fit beside its notes: shown smaller, smoothly.
    const QImage window = framed();
    // The height follows from the fixed width of 532 pixels: a framed window of 1064 x 800 would
    // become 532 x 400.
    const QSize scaledSize(532, qRound(532.0 * window.height() / window.width()));
    const QImage small = window.scaled(scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage out = whitePicture(691, 499);
    QPainter p(&out);
    const QPoint origin(64, 112);
    p.drawImage(origin, small);
    // The height was rounded to a whole pixel, so the two scales can differ slightly and are
    // worked out separately.
    const Placement map{QPointF(origin), QPointF(0, 0), qreal(small.width()) / window.width(),
                        qreal(small.height()) / window.height()};

    const Form1Ui &u = m_form->ui();
    const QWidget *f = m_form.get();
    const auto box = [&](const QWidget *control) { return map.box(f, control); };
    // The title bar lies above the form's origin, so its top is negative here: -19 plus the offset
    // of 23 gives 4, just inside the frame.
    const QRectF caption = map(QRectF(0, -captionHeight - 1, f->width(), captionHeight));
    const qreal windowRight = origin.x() + small.width();
    const qreal windowBottom = origin.y() + small.height();

    // Between the chooser and the shell connector runs a clear lane up to the shell symbol.
    const qreal lane = (box(u.Frame1).right() + box(u.Shape11).left()) / 2;
    const QPointF symbol = at(box(u.EKE), 0, 0.5);
    // Round the far right, past the location note, down to the lower check button; the
    // window's client area ends at 686 pixels.
    const QPointF lowerCheck = at(box(u.bQV1pr2), 1, 0.5);
    // The location note starts at 64 + 532 + 6 = 602 and is 80 wide, so its box ends at 682; at
    // 684 the line passes it and still stays within the visible 686.
    const qreal farRight = 684;

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    const Qt::Alignment rightAligned = Qt::AlignRight | Qt::AlignTop;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    const qreal top = origin.y();
    const qreal margin = windowRight + 6;
    // The texts stand at fixed distances from the window's edges, while the lines end at the
    // controls. A moved control takes its line along but not its text, which then needs placing by
    // hand. The upper check note has a second line with two bends, leading round the edge to the
    // lower button.
    std::vector<Note> notes = {
        {QRectF(150, top - 40, 100, 20), u"Trenutno okno"_s, centred, {{at(caption, 0.26, 0.5)}}},
        {QRectF(0, top + 36, 58, 40),
         u"Tu dobiš navodila"_s,
         rightAligned,
         {{at(box(u.Shape3), 0, 0.45)}}},
        {QRectF(0, top + 132, 60, 60),
         u"Gumba za izbiro vrste nalog"_s,
         rightAligned,
         {{at(box(u.bQV1ipkf), 0, 0.86)}, {at(box(u.bQV1dekr), 0, 0.77)}}},
        {QRectF(246, top - 66, 110, 40),
         u"Računalnik generira nov element"_s,
         rightAligned,
         {{at(box(u.bQV1nf), 0.05, 0)}}},
        {QRectF(372, top - 92, 105, 40),
         u"Prvi element, ki ga je izbral računalnik"_s,
         centred,
         {{at(box(u.E1x), 0.5, 0)}}},
        {QRectF(478, top - 40, 200, 40),
         u"Tu vpišeš naboj in število atomov elementa v tej molekuli"_s,
         left,
         {{at(box(u.tNE1x), 0.5, 0)}, {at(box(u.tNE2x), 0.5, 0)}}},
        {QRectF(margin, top + 28, 84, 40),
         u"Tu izbereš vrsto vezi v molekuli"_s,
         left,
         {{at(box(u.Option3), 1, 0.5)}}},
        {QRectF(margin, top + 96, 82, 60),
         u"Računalnik preveri, ali je naloga pravilno rešena"_s,
         left,
         {{at(box(u.bQV1pr), 1, 0.5)},
          {QPointF(farRight, top + 103), QPointF(farRight, lowerCheck.y()), lowerCheck}}},
        {QRectF(margin, top + 162, 80, 80),
         u"Če elementa ne najdeš v periodnem sistemu, ti to pokaže, kje je"_s,
         left,
         {{at(box(u.bQV1le), 1, 0.5)}}},
        {QRectF(lane - 100, windowBottom + 14, 100, 20),
         u"Izbrani element"_s,
         rightAligned,
         {{QPointF(lane, symbol.y()), symbol}}},
        {QRectF(340, windowBottom + 14, 110, 40),
         u"Računalnik generira nov element"_s,
         centred,
         {{at(box(u.bQV1ne), 0.5, 1)}}},
        {QRectF(400, windowBottom + 52, 150, 40),
         u"Polje za vpis elektronske konfiguracije elementa"_s,
         centred,
         {{at(box(u.tQV1re), 0.5, 1)}}},
    };
    drawNotes(p, notes, 12);
    return out;
}

QImage HelpPages::resultsPage() const
{
    const QImage window = framed();
    QImage out = whitePicture(486, 288);
    QPainter p(&out);
    const QPoint origin(4, 4);
    // The cut starts at the window's top left corner and measures 370 x 211 pixels. The frame is
    // real on the left and top, so only the other two sides get a grey edge.
    const QRect cut(0, 0, grabOffset.x() + 366, grabOffset.y() + 188);
    drawCutOut(p, window, cut, origin, Qt::RightEdge | Qt::BottomEdge);
    // The cut begins at (0, 0) and is not scaled, so the mapping only shifts points.
    const Placement map{QPointF(origin), QPointF(0, 0)};
    const QRectF result = map.box(m_form.get(), m_form->ui().bQV1r);
    const std::vector<Note> notes = {
        {QRectF(392, 147, 90, 100),
         u"Ko rešiš nekaj nalog, ti to pokaže, kako uspešen si bil"_s,
         Qt::AlignLeft | Qt::AlignTop,
         {{at(result, 1, 0.5)}}},
    };
    drawNotes(p, notes);
    return out;
}

QImage HelpPages::tasksPage() const
{
    const QImage window = framed();
    QImage out = whitePicture(606, 672);
    QPainter p(&out);
    const Form1Ui &u = m_form->ui();
    const QWidget *f = m_form.get();

    // The formula panel with its buttons, then the shell panel with its buttons.
    const QRect upperCut(grabOffset.x() + 386, grabOffset.y() + 18, 371, 168);
    // Starts at the form row where the upper cut ends, 18 + 168 = 186, so no row is lost or shown
    // twice.
    const QRect lowerCut(grabOffset.x() + 386, grabOffset.y() + 186, 371, 176);
    const QPoint upperAt(8, 8);
    // The upper cut-out ends at 8 + 168 = 176, which leaves room for the row of notes at 186
    // before the lower one begins at 240.
    const QPoint lowerAt(8, 240);
    drawCutOut(p, window, upperCut, upperAt,
               Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    drawCutOut(p, window, lowerCut, lowerAt,
               Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    // Each cut has its own mapping, so a control must be mapped with the one whose cut shows it;
    // the other would put the end of the line in the wrong place. The form point (386, 18) lands
    // exactly on (8, 8) here.
    const Placement upper{QPointF(upperAt), QPointF(upperCut.topLeft())};
    const Placement lower{QPointF(lowerAt), QPointF(lowerCut.topLeft())};
    const auto box = [&](const Placement &map, const QWidget *control) {
        return map.box(f, control);
    };

    std::vector<Note> notes;
    notes.push_back({QRectF(20, 186, 160, 20),
                     u"1. Klikni NOVA FORMULA"_s,
                     Qt::AlignLeft | Qt::AlignTop,
                     {{at(box(upper, u.bQV1nf), 0.5, 1)}}});
    notes.push_back({QRectF(392, 100, 180, 60),
                     u"2. Med gumbi izberi vrsto vezi v molekuli"_s,
                     Qt::AlignLeft | Qt::AlignTop,
                     {{at(box(upper, u.Option3), 1, 0.5)}}});
    notes.push_back({QRectF(392, 20, 180, 80),
                     u"3. V spodnja polja vpiši število atomov vsakega elementa v tej molekuli "
                     u"(pri vseh vrstah vezi)"_s,
                     Qt::AlignLeft | Qt::AlignTop,
                     {{at(box(upper, u.tSAE2x), 1, 0.5)}}});
    notes.push_back({QRectF(200, 186, 300, 20),
                     u"4. Formulo preveri s klikom na PREVERI REŠITEV"_s,
                     Qt::AlignLeft | Qt::AlignTop,
                     {{at(box(upper, u.bQV1pr), 0.5, 1)}}});

    // The steps start at 1 again, since these belong to the shell panel.
    notes.push_back({QRectF(20, 426, 160, 20),
                     u"1. Klikni NOV ELEMENT"_s,
                     Qt::AlignLeft | Qt::AlignTop,
                     {{at(box(lower, u.bQV1ne), 0.5, 1)}}});
    notes.push_back({QRectF(392, 260, 180, 60),
                     u"2. Če ne veš, kje v periodnem sistemu je element, klikni Lokacija "
                     u"elementa"_s,
                     Qt::AlignLeft | Qt::AlignTop,
                     {{at(box(lower, u.bQV1le), 1, 0.5)}}});
    notes.push_back({QRectF(392, 340, 180, 60),
                     u"3. V polje vpiši elektronsko konfiguracijo prikazanega elementa"_s,
                     Qt::AlignLeft | Qt::AlignTop,
                     {{at(box(lower, u.tQV1re), 0.7, 1)}}});
    notes.push_back({QRectF(200, 426, 300, 20),
                     u"4. Odgovor preveri s PREVERI REŠITEV"_s,
                     Qt::AlignLeft | Qt::AlignTop,
                     {{at(box(lower, u.bQV1pr2), 0.5, 1)}}});
    drawNotes(p, notes);
    return out;
}

QImage HelpPages::databasePage()
{
    Form1Ui &u = m_form->ui();
    QMenuBar *bar = m_form->menuBar();
    // Opened through the menu bar, as a click would, so the title and the item are highlighted.
    bar->setActiveAction(u.mPodatki->menuAction());
    // Both menus have to stay open until their pictures, positions and item rectangles have been
    // read.
    u.mPodatki->setActiveAction(u.mBp->menuAction());
    const QImage window = framed();
    const QImage podatki = u.mPodatki->grab().toImage().convertToFormat(QImage::Format_RGB888);
    const QImage bp = u.mBp->grab().toImage().convertToFormat(QImage::Format_RGB888);
    // Open menus are windows of their own, and pos() gives their place on the screen. Subtracting
    // the form's origin turns it into form coordinates, which Placement expects.
    const QPoint formOnScreen = m_form->mapToGlobal(QPoint(0, 0));
    const QPoint podatkiAt = u.mPodatki->pos() - formOnScreen;
    const QPoint bpAt = u.mBp->pos() - formOnScreen;
    // The item's rectangle is relative to its menu, so the menu's place in the form is added.
    const QRect psistem = u.mBp->actionGeometry(u.mPsistem).translated(bpAt);
    const QRect tive = u.mBp->actionGeometry(u.mTiVE).translated(bpAt);
    // The submenu is closed first, then its parent.
    u.mBp->hide();
    u.mPodatki->hide();

    QImage out = whitePicture(700, 200);
    QPainter p(&out);
    const QPoint origin(8, 8);
    // Title bar and menu bar, cut to the help window's width.
    const QRect strip(0, 0, 578, grabOffset.y() + bar->height());
    drawCutOut(p, window, strip, origin, Qt::RightEdge | Qt::BottomEdge);
    const Placement map{QPointF(origin), QPointF(0, 0)};
    // The menus are drawn over the strip and reach down onto the white below it; the submenu comes
    // second, so it lies on top where they meet.
    p.drawImage(map(QPointF(podatkiAt)), podatki);
    p.drawImage(map(QPointF(bpAt)), bp);

    const QRectF periodicTable = map(QRectF(psistem));
    const QRectF elementData = map(QRectF(tive));
    const std::vector<Note> notes = {
        {QRectF(440, 100, 150, 20),
         u"Periodni sistem elementov"_s,
         Qt::AlignLeft | Qt::AlignTop,
         {{at(periodicTable, 1, 0.5)}}},
        {QRectF(250, 150, 330, 20),
         u"Podatki o elementih: atomska masa, leto odkritja ..."_s,
         Qt::AlignLeft | Qt::AlignTop,
         {{at(elementData, 0.4, 1)}}},
    };
    drawNotes(p, notes);
    return out;
}

// A failed save does not stop the others: the result names each file that could not be written,
// and is empty when all four were saved.
QString HelpPages::writeAll(const QDir &out)
{
    QStringList failed;
    const auto save = [&](const QImage &image, const QString &name) {
        if (!image.save(out.filePath(name), "BMP"))
            failed.append(name);
    };
    // The first three pages only read the form, so their order is free; the menu page comes after
    // them because it changes which menu is active.
    save(interfacePage(), u"help-interface.bmp"_s);
    save(resultsPage(), u"help-results.bmp"_s);
    save(tasksPage(), u"help-tasks.bmp"_s);
    save(databasePage(), u"help-database.bmp"_s);
    return failed.join(u", "_s);
}

} // namespace tools
