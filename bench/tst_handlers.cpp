// How long the handlers take on the real windows, through QBENCHMARK.
#include "app/Form1.h"
#include "formula/FormulaPanel.h"
#include "practice/Clock.h"
#include "practice/PracticeState.h"
#include "practice/Random.h"
#include "results/ResultsWindow.h"
#include "shells/LocationWindow.h"
#include "shells/ShellPanel.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Times each handler on a window that is already set up. QBENCHMARK may run its block many times,
// so whatever a handler needs first stands outside the block and is not measured.
class HandlerBench : public QObject {
    Q_OBJECT

    PracticeState m_state;
    // Seeded once and not reset by init, so the tasks a function draws also depend on the
    // functions run before it.
    ProgramRandom m_random{42};
    SystemClock m_clock;
    std::unique_ptr<Form1> m_form;

private slots:
    // Qt Test calls this before each benchmark. The order matters: showTaskTypeChooser returns
    // early unless startPractice has put text in label3.
    void init()
    {
        m_state = PracticeState{};
        m_form = std::make_unique<Form1>(m_state, m_random, m_clock);
        m_form->closeAboutBox();
        m_form->startPractice();
        m_form->showTaskTypeChooser();
        m_form->formulaPanel().openFormulaPanel();
        m_form->shellPanel().openShellPanel();
    }
    // The window goes here, before init next overwrites the state it refers to.
    void cleanup() { m_form.reset(); }

    void drawFormulaTask()
    {
        QBENCHMARK
        {
            m_form->formulaPanel().drawFormulaTask();
        }
    }
    void checkFormulaAnswer()
    {
        m_form->formulaPanel().drawFormulaTask();
        m_form->ui().Option1->click();
        m_form->ui().tSAE1x->setText(u"1"_s);
        m_form->ui().tSAE2x->setText(u"2"_s);
        QBENCHMARK
        {
            m_form->formulaPanel().checkFormulaAnswer();
        }
    }
    void drawShellTask()
    {
        QBENCHMARK
        {
            m_form->shellPanel().drawShellTask();
        }
    }
    void checkShellAnswer()
    {
        m_form->shellPanel().drawShellTask();
        // Must follow the draw, since the text comes from the current task's expected answer; the
        // check is thus timed on a matching one.
        m_form->ui().tQV1re->setText(m_state.expectedShells);
        QBENCHMARK
        {
            m_form->shellPanel().checkShellAnswer();
        }
    }
    void computeResults()
    {
        m_form->shellPanel().drawShellTask();
        ResultsWindow results(m_state);
        QBENCHMARK
        {
            results.computeResults();
        }
    }
    void markElementLocation()
    {
        m_form->shellPanel().drawShellTask();
        LocationWindow location(m_state);
        QBENCHMARK
        {
            location.markElementLocation();
        }
    }
};

QTEST_MAIN(HandlerBench)
#include "tst_handlers.moc"
