/*
 * Builds the title card by turning the control list into a table, making the widgets from it and
 * binding them before the button takes the focus.
 */
#include "app/Form2.h"

#include "platform/ControlTable.h"
#include "platform/WindowPlace.h"

namespace {

using platform::Kind;
using namespace platform::colour;

const platform::ControlRow controls[] = {FORM2_CONTROLS(DRILL_CONTROL_ROW)};

} // namespace

Form2::Form2(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("VIZITKA"));
    platform::placeWindow(this, {1080, 435, 9420, 8025});
    ui.bind(platform::createControls(this, controls));
    ui.bVok->setFocus();
}
