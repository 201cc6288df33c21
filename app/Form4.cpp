/*
 * Builds the name dialog from its control list and copies the two names into the shared practice
 * state when "OK" is clicked.
 */
#include "app/Form4.h"

#include "platform/ControlTable.h"
#include "platform/WindowPlace.h"

namespace {

using platform::Kind;

const platform::ControlRow controls[] = {FORM4_CONTROLS(DRILL_CONTROL_ROW)};

} // namespace

Form4::Form4(PracticeState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("TVOJI PODATKI"));
    platform::placeWindow(this, {3270, 2565, 4320, 4215});
    ui.bind(platform::createControls(this, controls));
    // A screen reader names each box by the label beside it, not by the frame's caption.
    ui.Label1->setBuddy(ui.txtTPime);
    ui.Label2->setBuddy(ui.txtTPpr);
    // "OK" holds the focus at first, so the first Tab leads to the first name and the next to the
    // surname.
    setTabOrder(ui.bTPok, ui.txtTPime);
    setTabOrder(ui.txtTPime, ui.txtTPpr);
    ui.bTPok->setFocus();
    connect(ui.bTPok, &QPushButton::clicked, this, &Form4::acceptStudentName);
}

void Form4::acceptStudentName()
{
    // An empty box leaves the dialog open and the state untouched; spaces count as text.
    if (ui.txtTPime->text().isEmpty())
        return;
    if (ui.txtTPpr->text().isEmpty())
        return;
    m_state.studentFirstName = ui.txtTPime->text();
    m_state.studentSurname = ui.txtTPpr->text();
    hide();
}
