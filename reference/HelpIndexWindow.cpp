/*
 * Shows a document above four buttons and passes each click on as a HelpPage value to the callback
 * given at construction. The window neither creates nor keeps a page; what a request leads to is
 * decided by whoever supplied the callback.
 */
#include "reference/HelpIndexWindow.h"

#include "platform/WindowPlace.h"

namespace {

using platform::Kind;
using namespace platform::colour;

const platform::ControlRow controls[] = {FORM5_CONTROLS(DRILL_CONTROL_ROW)};

} // namespace

// showPage is called without a check, so it must hold a target: an empty std::function throws on
// the first click. Whatever it captures by reference has to outlive this window.
HelpIndexWindow::HelpIndexWindow(ShowPage showPage, QWidget *parent)
    : QWidget(parent, Qt::Window), m_showPage(std::move(showPage))
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("POMOČ - F1"));
    platform::placeWindow(this, platform::Place{1515, 1890, 8865, 5970});
    ui.bind(platform::createControls(this, controls));
    connect(ui.Command1, &QPushButton::clicked, this, &HelpIndexWindow::showInterfaceHelp);
    // Command2 asks for Tasks and Command3 for Results, the reverse of their order in HelpPage, so
    // a button's number cannot stand in for the enum value.
    connect(ui.Command2, &QPushButton::clicked, this, &HelpIndexWindow::showTaskHelp);
    connect(ui.Command3, &QPushButton::clicked, this, &HelpIndexWindow::showResultsHelp);
    connect(ui.Command4, &QPushButton::clicked, this, &HelpIndexWindow::showDatabaseHelp);
}

void HelpIndexWindow::showInterfaceHelp()
{
    m_showPage(HelpPage::Interface);
}

void HelpIndexWindow::showTaskHelp()
{
    m_showPage(HelpPage::Tasks);
}

void HelpIndexWindow::showResultsHelp()
{
    m_showPage(HelpPage::Results);
}

void HelpIndexWindow::showDatabaseHelp()
{
    m_showPage(HelpPage::Database);
}
