/*
 * Shows a help document above a row of four buttons that open further help pages. Each click runs
 * a small handler that passes one HelpPage value to the callback given at construction; this
 * window neither creates nor tracks the pages. The callback is kept for the window's whole life,
 * so whatever it captures must live as long.
 */
#include "reference/HelpIndexWindow.h"

#include "platform/ControlTable.h"

using platform::ControlRow;
using platform::Kind;

namespace {

constexpr platform::Place documentPlace{0, 0, 8775, 5175};

// The buttons are 137 pixels wide and start every 144 (8, 152, 296, 440), which leaves gaps of 7.
const ControlRow controls[] = {
    {.name = "Command1", .kind = Kind::Button, .place = {120, 5400, 2055, 375},
     .caption = "Programski vmesnik", .back = platform::Rgb{255, 255, 255}},
    {.name = "Command2", .kind = Kind::Button, .place = {2280, 5400, 2055, 375},
     .caption = "Reševanje nalog"},
    {.name = "Command3", .kind = Kind::Button, .place = {4440, 5400, 2055, 375},
     .caption = "Rezultati reševanja nalog"},
    {.name = "Command4", .kind = Kind::Button, .place = {6600, 5400, 2055, 375},
     .caption = "Baza podatkov"},
};

} // namespace

// The callback must not be empty: it is called unchecked, and calling an empty std::function
// throws.
HelpIndexWindow::HelpIndexWindow(ShowPage showPage, QWidget *parent)
    : QWidget(parent, Qt::Window), m_showPage(std::move(showPage))
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("POMOČ - F1"));
    platform::placeWindow(this, platform::Place{1515, 1890, 8865, 5970});
    // Made before the buttons, so it comes first in the tab order and has the focus.
    ui.RichTextBox1 = new platform::RichTextView(
        QStringLiteral(":/assets/Pomoč.rtf"), platform::RichTextView::ScrollBars::Vertical, this);
    ui.RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    ui.RichTextBox1->setGeometry(platform::pixelRect(documentPlace));
    const platform::Controls made = platform::createControls(this, controls);
    ui.Command1 = platform::control<QPushButton>(made, "Command1");
    ui.Command2 = platform::control<QPushButton>(made, "Command2");
    ui.Command3 = platform::control<QPushButton>(made, "Command3");
    ui.Command4 = platform::control<QPushButton>(made, "Command4");
    connect(ui.Command1, &QPushButton::clicked, this, &HelpIndexWindow::showInterfaceHelp);
    connect(ui.Command2, &QPushButton::clicked, this, &HelpIndexWindow::showTaskHelp);
    connect(ui.Command3, &QPushButton::clicked, this, &HelpIndexWindow::showResultsHelp);
    connect(ui.Command4, &QPushButton::clicked, this, &HelpIndexWindow::showDatabaseHelp);
}

void HelpIndexWindow::showInterfaceHelp()
{
    m_showPage(HelpPage::Interface);
}

// The second button opens Tasks, although HelpPage lists Results second, so a page cannot be
// worked out from the button's position.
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
