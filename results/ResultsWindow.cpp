/*
 * Builds the results window and fills its labels from the shared practice state. The figures are a
 * snapshot: the constructor computes them once, and later answers show up only when computeResults
 * runs again, from the button or from a caller. Nothing here watches the state for changes.
 */
#include "results/ResultsWindow.h"

#include "platform/Colors.h"
#include "platform/ControlTable.h"
#include "platform/WindowPlace.h"
#include "practice/PracticeState.h"
#include "results/Grading.h"
#include "results/ResultsWindowTable.h"

// Only a reference to the state is kept, so the state must outlive the window.
ResultsWindow::ResultsWindow(PracticeState &state, QWidget *parent)
    : QWidget(parent, Qt::Window), m_state(state)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Rezultati reševanja nalog"));
    platform::setBackground(this, platform::colour::grey);
    platform::placeWindow(this, platform::Place{1275, 1935, 9795, 5250});
    ui.bind(platform::createControls(this, resultsWindowControls()));
    connect(ui.Command1, &QPushButton::clicked, this, &ResultsWindow::computeResults);
    // Has to follow bind, because it writes through the label pointers in ui.
    computeResults();
}

void ResultsWindow::computeResults()
{
    const ResultTexts texts = resultTexts(m_state);
    ui.Label18->setText(texts.firstName);
    ui.Label19->setText(texts.surname);
    ui.Label12->setText(texts.formulaTasks);
    ui.Label13->setText(texts.formulaRight);
    ui.Label14->setText(texts.formulaWrong);
    ui.Label15->setText(texts.shellTasks);
    ui.Label16->setText(texts.shellRight);
    ui.Label17->setText(texts.shellWrong);
    // The only write to the shared state; the name and the counters are just read.
    m_state.scorePercent = texts.percent;
    ui.Label11->setText(texts.grade);
}
