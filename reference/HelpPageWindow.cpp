/*
 * One window class serves four help pages: the constructor looks up the page's row and takes the
 * object name, title, place and picture from it. Adding a page means adding an enum value and a
 * row at the same position, as the row is found by index and not by search.
 */
#include "reference/HelpPageWindow.h"

#include "platform/ControlTable.h"
#include "platform/WindowPlace.h"

#include <array>

using platform::Place;

namespace {

// What distinguishes one page from another; the image may be larger than the client area, as for
// Tasks, where it is 10080 high in a window of 7845.
struct PageRow {
    HelpPage page;
    const char *form;
    const char *caption;
    Place clientArea; // on the screen
    Place image;
    const char *bitmap;
};

// clang-format off
// In the order of HelpPage.
const PageRow pages[] = {
    {HelpPage::Interface, "Form7", "POMOČ - F1 : Programski vmesnik", {795, 675, 10290, 7500},
     {0, 0, 10365, 7485}, ":/assets/help-interface.bmp"},
    {HelpPage::Results, "Form8", "POMOČ - F1 : Rezultati reševanja nalog",
     {1695, 1575, 7320, 4020}, {0, 0, 7290, 4320}, ":/assets/help-results.bmp"},
    {HelpPage::Tasks, "Form9", "POMOČ - F1 : Reševanje nalog", {1905, 570, 8640, 7845},
     {0, 0, 9090, 10080}, ":/assets/help-tasks.bmp"},
    {HelpPage::Database, "Form10", "POMOČ - F1 : Baza podatkov", {1710, 1695, 8910, 3120},
     {0, 120, 10500, 3000}, ":/assets/help-database.bmp"},
};
// clang-format on

const PageRow &rowOf(HelpPage page)
{
    // The enum value is the index: Tasks is 2 and gives the Form9 row. The assert catches a table
    // out of step with the enum, but only in builds that keep Q_ASSERT.
    const PageRow &row = pages[static_cast<int>(page)];
    Q_ASSERT(row.page == page);
    return row;
}

std::array<platform::ControlRow, 1> controls(const PageRow &page)
{
    using platform::Kind;
    return {HELP_PAGE_CONTROLS(DRILL_CONTROL_ROW)};
}

} // namespace

HelpPageWindow::HelpPageWindow(HelpPage page, QWidget *parent) : QWidget(parent, Qt::Window)
{
    const PageRow &row = rowOf(page);
    setObjectName(QString::fromUtf8(row.form));
    setWindowTitle(QString::fromUtf8(row.caption));
    platform::placeWindow(this, row.clientArea);
    ui.bind(platform::createControls(this, controls(row)));
}
