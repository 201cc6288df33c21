/*
 * Builds the window that shows where the current shell element stands in a small periodic table.
 * The constructor joins the form's fixed controls and the grid labels into one list of rows,
 * creates the widgets from it and keeps the labels by name. Marking finds the labels by those same
 * names, so it can run only once they are stored.
 */
#include "shells/LocationWindow.h"

#include "platform/Colors.h"
#include "platform/ControlTable.h"
#include "platform/WindowPlace.h"
#include "practice/PracticeState.h"
#include "shells/LocationGrid.h"

#include <QLabel>
#include <QPushButton>

#include <vector>

using platform::ControlRow;
using platform::Kind;

namespace {

std::vector<ControlRow> locationWindowControls()
{
    std::vector<ControlRow> rows{FORM6_CONTROLS(DRILL_CONTROL_ROW)};
    // A cell's place follows from its row and column: row 2, column 3 gives left 600 + 240 * 2 =
    // 1080 and top 240 + 240 * 1 = 480 twips.
    for (const GridLabel &cell : locationGrid()) {
        rows.push_back(
            {.name = cell.name,
             .kind = Kind::Label,
             .place = {gridLeft(cell.column), gridTop(cell.row), cell.width, cell.height},
             .caption = cell.caption,
             .back = cell.design,
             .font = cell.font == GridFont::SmallSerif ? platform::FontSpec{"MS Serif", 6.75, 400}
                                                       : platform::FontSpec{}});
    }
    return rows;
}

} // namespace

LocationWindow::LocationWindow(const PracticeState &state, QWidget *parent)
    : QWidget(parent, Qt::Window), m_state(state)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Lokacija elementa na periodnem sistemu elementov"));
    platform::setBackground(this, platform::rgb(128, 128, 128));
    platform::placeWindow(this, {1275, 2640, 5625, 2220});

    const std::vector<ControlRow> rows = locationWindowControls();
    const platform::Controls controls = platform::createControls(this, rows);
    m_ui.bind(controls);
    for (const GridLabel &cell : locationGrid()) {
        const QString name = QString::fromUtf8(cell.name);
        m_ui.labels.insert(name, platform::control<QLabel>(controls, cell.name));
    }

    connect(m_ui.Command1, &QPushButton::clicked, this, &LocationWindow::markElementLocation);
    markElementLocation();
}

void LocationWindow::markElementLocation()
{
    // The 54 element labels are repainted on each call, so an earlier red mark returns to its
    // block colour.
    for (const LabelColour &assignment : elementLocationColours(m_state.shellElementIndex)) {
        platform::setBackground(m_ui.labels.value(QString::fromUtf8(assignment.label)),
                                assignment.colour);
    }
}
