/*
 * Builds the window from its control table and hides it when the button is clicked, so the same
 * object can be shown again later. The button is connected last because ui.Command1 can be used
 * only after bind has filled ui.
 */
#include "reference/ElementDataWindow.h"

#include "platform/WindowPlace.h"

namespace {

using platform::Kind;

const platform::ControlRow controls[] = {FORM11_CONTROLS(DRILL_CONTROL_ROW)};

} // namespace

ElementDataWindow::ElementDataWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("Podatki o elementih"));
    platform::placeWindow(this, platform::Place{3135, 870, 6540, 7290});
    ui.bind(platform::createControls(this, controls));
    connect(ui.Command1, &QPushButton::clicked, this, &ElementDataWindow::closeElementTable);
}

void ElementDataWindow::closeElementTable()
{
    hide();
}
