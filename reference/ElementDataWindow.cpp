/*
 * Builds a window with a scrollable document above one button. The document view is created by
 * hand and the button from a control table, both placed in twips. The button hides the window, so
 * the document stays loaded for the next show.
 */
#include "reference/ElementDataWindow.h"

#include "platform/ControlTable.h"

using platform::ControlRow;
using platform::Kind;

namespace {

// In pixels the document runs from 8 to 457, leaving 7 above the button, whose top is 6960 / 15 =
// 464.
constexpr platform::Place documentPlace{0, 120, 6495, 6735};

const ControlRow controls[] = {
    {.name = "Command1", .kind = Kind::Button, .place = {2760, 6960, 1455, 255}, .caption = "OK"},
};

} // namespace

ElementDataWindow::ElementDataWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("Podatki o elementih"));
    platform::placeWindow(this, platform::Place{3135, 870, 6540, 7290});
    // Made before the button, so it comes first in the tab order and has the focus.
    ui.RichTextBox1 = new platform::RichTextView(
        QStringLiteral(":/assets/Element.rtf"), platform::RichTextView::ScrollBars::Both, this);
    ui.RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    ui.RichTextBox1->setGeometry(platform::pixelRect(documentPlace));
    const platform::Controls made = platform::createControls(this, controls);
    ui.Command1 = platform::control<QPushButton>(made, "Command1");
    connect(ui.Command1, &QPushButton::clicked, this, &ElementDataWindow::closeElementTable);
}

void ElementDataWindow::closeElementTable()
{
    hide();
}
