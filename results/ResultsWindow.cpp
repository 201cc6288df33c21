#include "results/ResultsWindow.h"

#include "app/PracticeState.h"
#include "platform/Colors.h"
#include "platform/ControlTable.h"
#include "results/Grading.h"
#include "results/ResultsWindowTable.h"

namespace {

template <class W>
W *find(const platform::Controls &made, const char *name)
{
    auto *w = qobject_cast<W *>(made.value(QString::fromUtf8(name)));
    Q_ASSERT(w);
    return w;
}

Form12Ui bind(const platform::Controls &made)
{
    Form12Ui ui;
    ui.Label1 = find<QLabel>(made, "Label1");
    ui.Label18 = find<QLabel>(made, "Label18");
    ui.Label19 = find<QLabel>(made, "Label19");
    ui.Label2 = find<QLabel>(made, "Label2");
    ui.Label4 = find<QLabel>(made, "Label4");
    ui.Label5 = find<QLabel>(made, "Label5");
    ui.Label6 = find<QLabel>(made, "Label6");
    ui.Label12 = find<QLabel>(made, "Label12");
    ui.Label13 = find<QLabel>(made, "Label13");
    ui.Label14 = find<QLabel>(made, "Label14");
    ui.Label3 = find<QLabel>(made, "Label3");
    ui.Label7 = find<QLabel>(made, "Label7");
    ui.Label8 = find<QLabel>(made, "Label8");
    ui.Label9 = find<QLabel>(made, "Label9");
    ui.Label15 = find<QLabel>(made, "Label15");
    ui.Label16 = find<QLabel>(made, "Label16");
    ui.Label17 = find<QLabel>(made, "Label17");
    ui.Label10 = find<QLabel>(made, "Label10");
    ui.Label11 = find<QLabel>(made, "Label11");
    ui.Command1 = find<QPushButton>(made, "Command1");
    ui.Shape1 = find<platform::Shape>(made, "Shape1");
    ui.Shape5 = find<platform::Shape>(made, "Shape5");
    ui.Shape2 = find<platform::Shape>(made, "Shape2");
    ui.Shape3 = find<platform::Shape>(made, "Shape3");
    ui.Shape4 = find<platform::Shape>(made, "Shape4");
    ui.Shape6 = find<platform::Shape>(made, "Shape6");
    ui.Shape7 = find<platform::Shape>(made, "Shape7");
    ui.Shape8 = find<platform::Shape>(made, "Shape8");
    ui.Shape9 = find<platform::Shape>(made, "Shape9");
    ui.Shape12 = find<platform::Shape>(made, "Shape12");
    ui.Shape11 = find<platform::Shape>(made, "Shape11");
    ui.Shape10 = find<platform::Shape>(made, "Shape10");
    ui.Shape13 = find<platform::Shape>(made, "Shape13");
    ui.Shape14 = find<platform::Shape>(made, "Shape14");
    ui.Shape15 = find<platform::Shape>(made, "Shape15");
    ui.Shape16 = find<platform::Shape>(made, "Shape16");
    ui.Shape17 = find<platform::Shape>(made, "Shape17");
    ui.Shape20 = find<platform::Shape>(made, "Shape20");
    ui.Shape19 = find<platform::Shape>(made, "Shape19");
    ui.Shape18 = find<platform::Shape>(made, "Shape18");
    ui.Shape24 = find<platform::Shape>(made, "Shape24");
    ui.Shape29 = find<platform::Shape>(made, "Shape29");
    ui.Shape28 = find<platform::Shape>(made, "Shape28");
    ui.Shape27 = find<platform::Shape>(made, "Shape27");
    ui.Shape26 = find<platform::Shape>(made, "Shape26");
    ui.Shape25 = find<platform::Shape>(made, "Shape25");
    ui.Shape23 = find<platform::Shape>(made, "Shape23");
    ui.Shape22 = find<platform::Shape>(made, "Shape22");
    ui.Shape21 = find<platform::Shape>(made, "Shape21");
    ui.Shape30 = find<platform::Shape>(made, "Shape30");
    return ui;
}

} // namespace

ResultsWindow::ResultsWindow(PracticeState &state, QWidget *parent)
    : QWidget(parent, Qt::Window), m_state(state)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Rezultati reševanja nalog"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::toQColor(platform::rgb(192, 192, 192)));
    setPalette(pal);
    setAutoFillBackground(true);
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
