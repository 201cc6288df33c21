#include "results/ResultsWindow.h"

#include "practice/PracticeState.h"
#include "platform/Colors.h"
#include "platform/ControlTable.h"
#include "results/Grading.h"
#include "results/ResultsWindowTable.h"

namespace {

using platform::control;

Form12Ui bind(const platform::Controls &made)
{
    Form12Ui ui;
    ui.Label1 = control<QLabel>(made, "Label1");
    ui.Label18 = control<QLabel>(made, "Label18");
    ui.Label19 = control<QLabel>(made, "Label19");
    ui.Label2 = control<QLabel>(made, "Label2");
    ui.Label4 = control<QLabel>(made, "Label4");
    ui.Label5 = control<QLabel>(made, "Label5");
    ui.Label6 = control<QLabel>(made, "Label6");
    ui.Label12 = control<QLabel>(made, "Label12");
    ui.Label13 = control<QLabel>(made, "Label13");
    ui.Label14 = control<QLabel>(made, "Label14");
    ui.Label3 = control<QLabel>(made, "Label3");
    ui.Label7 = control<QLabel>(made, "Label7");
    ui.Label8 = control<QLabel>(made, "Label8");
    ui.Label9 = control<QLabel>(made, "Label9");
    ui.Label15 = control<QLabel>(made, "Label15");
    ui.Label16 = control<QLabel>(made, "Label16");
    ui.Label17 = control<QLabel>(made, "Label17");
    ui.Label10 = control<QLabel>(made, "Label10");
    ui.Label11 = control<QLabel>(made, "Label11");
    ui.Command1 = control<QPushButton>(made, "Command1");
    ui.Shape1 = control<platform::Shape>(made, "Shape1");
    ui.Shape5 = control<platform::Shape>(made, "Shape5");
    ui.Shape2 = control<platform::Shape>(made, "Shape2");
    ui.Shape3 = control<platform::Shape>(made, "Shape3");
    ui.Shape4 = control<platform::Shape>(made, "Shape4");
    ui.Shape6 = control<platform::Shape>(made, "Shape6");
    ui.Shape7 = control<platform::Shape>(made, "Shape7");
    ui.Shape8 = control<platform::Shape>(made, "Shape8");
    ui.Shape9 = control<platform::Shape>(made, "Shape9");
    ui.Shape12 = control<platform::Shape>(made, "Shape12");
    ui.Shape11 = control<platform::Shape>(made, "Shape11");
    ui.Shape10 = control<platform::Shape>(made, "Shape10");
    ui.Shape13 = control<platform::Shape>(made, "Shape13");
    ui.Shape14 = control<platform::Shape>(made, "Shape14");
    ui.Shape15 = control<platform::Shape>(made, "Shape15");
    ui.Shape16 = control<platform::Shape>(made, "Shape16");
    ui.Shape17 = control<platform::Shape>(made, "Shape17");
    ui.Shape20 = control<platform::Shape>(made, "Shape20");
    ui.Shape19 = control<platform::Shape>(made, "Shape19");
    ui.Shape18 = control<platform::Shape>(made, "Shape18");
    ui.Shape24 = control<platform::Shape>(made, "Shape24");
    ui.Shape29 = control<platform::Shape>(made, "Shape29");
    ui.Shape28 = control<platform::Shape>(made, "Shape28");
    ui.Shape27 = control<platform::Shape>(made, "Shape27");
    ui.Shape26 = control<platform::Shape>(made, "Shape26");
    ui.Shape25 = control<platform::Shape>(made, "Shape25");
    ui.Shape23 = control<platform::Shape>(made, "Shape23");
    ui.Shape22 = control<platform::Shape>(made, "Shape22");
    ui.Shape21 = control<platform::Shape>(made, "Shape21");
    ui.Shape30 = control<platform::Shape>(made, "Shape30");
    return ui;
}

} // namespace

ResultsWindow::ResultsWindow(PracticeState &state, QWidget *parent)
    : QWidget(parent, Qt::Window), m_state(state)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Rezultati reševanja nalog"));
    platform::setBackground(this, platform::rgb(192, 192, 192));
    platform::placeWindow(this, platform::Place{1275, 1935, 9795, 5250});
    ui = bind(platform::createControls(this, resultsWindowControls()));
    connect(ui.Command1, &QPushButton::clicked, this, &ResultsWindow::computeResults);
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
    m_state.scorePercent = texts.percent;
    ui.Label11->setText(texts.grade);
}
