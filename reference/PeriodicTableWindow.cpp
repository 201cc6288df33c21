/*
 * Builds the window with the periodic table picture, puts the keyboard focus on its button and
 * hides the window when that button is clicked. Focus and tab order are set after bind, since both
 * need the created controls.
 */
#include "reference/PeriodicTableWindow.h"

#include "platform/WindowPlace.h"

namespace {

using platform::Kind;
using namespace platform::colour;

const platform::ControlRow controls[] = {FORM3_CONTROLS(DRILL_CONTROL_ROW)};

} // namespace

PeriodicTableWindow::PeriodicTableWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("PERIODNI SISTEM ELEMENTOV"));
    platform::placeWindow(this, platform::Place{1830, 1725, 8535, 5565});
    ui.bind(platform::createControls(this, controls));
    // The picture box follows "Zapri" in the tab order, and the window opens on "Zapri".
    ui.Picture1->setFocusPolicy(Qt::TabFocus);
    // The picture is first in the control list, so the order has to be turned round here.
    setTabOrder(ui.bPSEok, ui.Picture1);
    // The window is not yet shown at this point; Qt remembers the choice and gives the button the
    // focus once the window becomes active.
    ui.bPSEok->setFocus();
    connect(ui.bPSEok, &QPushButton::clicked, this, &PeriodicTableWindow::closePeriodicTable);
}

void PeriodicTableWindow::closePeriodicTable()
{
    hide();
}
