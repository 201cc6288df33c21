#include "reference/PeriodicTableWindow.h"

#include "platform/ControlTable.h"

using platform::ControlRow;
using platform::Kind;

namespace {

const ControlRow controls[] = {
    {.name = "Picture1", .kind = Kind::Picture, .place = {0, 0, 8535, 5175},
     .back = platform::Rgb{192, 192, 192}, .picture = ":/assets/periodic-table.bmp"},
    {.name = "bPSEok", .kind = Kind::Button, .place = {480, 5280, 7695, 255},
     .caption = "Zapri"},
};

} // namespace

PeriodicTableWindow::PeriodicTableWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("PERIODNI SISTEM ELEMENTOV"));
    platform::placeWindow(this, platform::Place{1830, 1725, 8535, 5565});
    const platform::Controls made = platform::createControls(this, controls);
    ui.Picture1 = platform::control<QLabel>(made, "Picture1");
    ui.bPSEok = platform::control<QPushButton>(made, "bPSEok");
    // The picture box follows "Zapri" in the tab order, and the window opens on "Zapri".
    ui.Picture1->setFocusPolicy(Qt::TabFocus);
    setTabOrder(ui.bPSEok, ui.Picture1);
    ui.bPSEok->setFocus();
    connect(ui.bPSEok, &QPushButton::clicked, this, &PeriodicTableWindow::closePeriodicTable);
}

void PeriodicTableWindow::closePeriodicTable()
{
    hide();
}
