/*
 * Runs the shell exercise over the practice state it shares with the location window. A draw
 * stores the element's index and its expected shells there, and a check compares the typed text
 * with that stored string. The draw has to come first, since it enables the check button and sets
 * the answer to compare with.
 */
#include "shells/ShellPanel.h"

#include "practice/PracticeState.h"
#include "shells/ShellRules.h"
#include "shells/ShellTable.h"

// The slot receives a way to make the location window, not the window itself. A window made this
// way keeps a reference to the practice state, which must outlive it.
ShellPanel::ShellPanel(const ShellPanelUi &ui, PracticeState &state, Random &random,
                       const Clock &clock, QObject *parent)
    : QObject(parent), m_ui(ui), m_state(state), m_random(random), m_clock(clock),
      m_locationWindow([this] { return new LocationWindow(m_state); })
{
}

// Call this once: a second call would connect the buttons again, and one click would then count a
// task or an answer twice.
void ShellPanel::connectControls()
{
    connect(m_ui.bQV1dekr, &QPushButton::clicked, this, &ShellPanel::openShellPanel);
    connect(m_ui.bQV1ne, &QPushButton::clicked, this, &ShellPanel::drawShellTask);
    connect(m_ui.bQV1pr2, &QPushButton::clicked, this, &ShellPanel::checkShellAnswer);
    connect(m_ui.bQV1le, &QPushButton::clicked, this, &ShellPanel::showLocationWindow);
}

void ShellPanel::openShellPanel()
{
    m_ui.bQV1n->setEnabled(false);
    m_ui.Shape2->setBorderColor(platform::rgb(0, 0, 200));
    for (platform::Shape *piece :
         {m_ui.Shape9, m_ui.Shape10, m_ui.Shape11, m_ui.Shape12, m_ui.Shape13})
        piece->show();
    m_ui.bQV1ne->show();
    // Before the first draw the check button stays disabled.
    m_ui.bQV1pr2->show();
}

void ShellPanel::drawShellTask()
{
    // Only a wrong answer disables the box, and it is shown from the first draw on.
    if (!m_ui.tQV1re->isHidden())
        m_ui.tQV1re->setEnabled(true);
    m_ui.bQV1n->setEnabled(false);
    m_ui.tQV1re->clear();
    m_ui.Shape4->hide();
    m_ui.Shape13->show();
    m_ui.EKE->show();
    m_ui.lQV1pe->show();
    m_ui.tQV1re->show();
    m_ui.bQV1le->show();
    m_ui.bQV1pr2->setEnabled(true);
    for (platform::Shape *piece : {m_ui.Shape14, m_ui.Shape15, m_ui.Shape16, m_ui.Shape17})
        piece->hide();
    m_ui.Shape3->setBorderColor(platform::rgb(0, 0, 250));
    m_ui.Shape3->setBorderWidth(4);
    m_ui.label3->setText(QStringLiteral(
        "Računalnik je izbral naključen element iz preiodnega sistema, tvoja naloga je, da "
        "napišeš razporeditev elektronov po lupinah tega elementa"));

    // The index runs from 1 to 54, as shellEntry() requires. Index 4, for example, shows Na and
    // expects "2, 8, 1".
    m_state.shellElementIndex = drawShellIndex(m_random, m_clock);
    const ShellEntry &entry = shellEntry(m_state.shellElementIndex);
    m_ui.EKE->setText(entry.symbol.toString());
    m_state.expectedShells = entry.shells.toString();
    raiseCounter(m_state.shellTasks);
}

void ShellPanel::checkShellAnswer()
{
    m_ui.bQV1r->setEnabled(true);
    // The match is exact, so "2,8,1" typed for Na counts as wrong.
    if (judgeShellAnswer(m_ui.tQV1re->text(), m_state.expectedShells) == Verdict::Right) {
        m_ui.label3->setText(QStringLiteral("Razporeditev elektronov si pravilno zapisal."));
        raiseCounter(m_state.shellRight);
    } else {
        m_ui.label3->setText(QStringLiteral("Razporeditev elektronov je napačno zapisana."));
        raiseCounter(m_state.shellWrong);
        m_ui.tQV1re->setEnabled(false);
    }
}

void ShellPanel::showLocationWindow()
{
    m_locationWindow.show();
}
