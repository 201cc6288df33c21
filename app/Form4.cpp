#include "app/Form4.h"

#include "platform/ControlTable.h"

using platform::ControlRow;
using platform::Kind;

namespace {

const ControlRow controls[] = {
    {.name = "Frame1", .kind = Kind::Frame, .place = {360, 360, 3735, 2535},
     .caption = "Vpiši ime in priimek"},
    {.name = "Label1", .kind = Kind::Label, .place = {480, 840, 735, 375}, .caption = "IME :",
     .parent = "Frame1"},
    {.name = "txtTPime", .kind = Kind::TextBox, .place = {1200, 840, 1815, 375},
     .parent = "Frame1"},
    {.name = "Label2", .kind = Kind::Label, .place = {120, 1440, 975, 255},
     .caption = "PRIIMEK :", .parent = "Frame1"},
    {.name = "txtTPpr", .kind = Kind::TextBox, .place = {1200, 1440, 1815, 375},
     .parent = "Frame1"},
    {.name = "bTPok", .kind = Kind::Button, .place = {720, 3480, 2895, 495}, .caption = "OK"},
};

} // namespace

Form4::Form4(PracticeState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("TVOJI PODATKI"));
    platform::placeWindow(this, {3270, 2565, 4320, 4215});
    const platform::Controls c = platform::createControls(this, controls);
    ui.Frame1 = platform::control<QGroupBox>(c, "Frame1");
    ui.Label1 = platform::control<QLabel>(c, "Label1");
    ui.txtTPime = platform::control<QLineEdit>(c, "txtTPime");
    ui.Label2 = platform::control<QLabel>(c, "Label2");
    ui.txtTPpr = platform::control<QLineEdit>(c, "txtTPpr");
    ui.bTPok = platform::control<QPushButton>(c, "bTPok");
    // A screen reader names each box by the label beside it, not by the frame's caption.
    ui.Label1->setBuddy(ui.txtTPime);
    ui.Label2->setBuddy(ui.txtTPpr);
    setTabOrder(ui.bTPok, ui.txtTPime);
    setTabOrder(ui.txtTPime, ui.txtTPpr);
    ui.bTPok->setFocus();
    connect(ui.bTPok, &QPushButton::clicked, this, &Form4::acceptStudentName);
}

void Form4::acceptStudentName()
{
    if (ui.txtTPime->text().isEmpty())
        return;
    if (ui.txtTPpr->text().isEmpty())
        return;
    m_state.studentFirstName = ui.txtTPime->text();
    m_state.studentSurname = ui.txtTPpr->text();
    hide();
}
