/*
 * Runs the results window against a practice state that the window and the test share, so a write
 * by either one is seen by the other. Loading the window fills the name, counter and grade labels
 * and stores the percentage back in the state. Later changes to the state reach the labels through
 * a press of Command1, or when the window is closed and its slot builds a new one. One test
 * instead drives the main window through a formula task and a shell draw before opening the
 * results from there.
 */
#include "app/Form1.h"
#include "formula/FormulaPanel.h"
#include "platform/WindowSlot.h"
#include "practice/PracticeState.h"
#include "results/Grading.h"
#include "results/ResultsWindow.h"
#include "shells/ShellPanel.h"

#include "TestDoubles.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A label that isn't found yields text such as "<missing Label11>", so the comparison fails with
// the name in its message instead of crashing on a null pointer.
QString labelText(QWidget *window, const char *name)
{
    auto *label = window->findChild<QLabel *>(QString::fromUtf8(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QString::fromUtf8(name));
}

// The expected lists depend on this order: formula tasks, right and wrong, then shell tasks, right
// and wrong.
QStringList counterTexts(QWidget *window)
{
    QStringList texts;
    for (const char *name : {"Label12", "Label13", "Label14", "Label15", "Label16", "Label17"})
        texts << labelText(window, name);
    return texts;
}

// Right answers over drawn tasks give (5 + 3) / (6 + 4) = 80 percent. The wrong count sits at the
// qint16 maximum to show that it is displayed in full and doesn't lower the score.
PracticeState someRun()
{
    PracticeState state;
    state.formulaTasks = 6;
    state.formulaRight = 5;
    state.formulaWrong = 0;
    state.shellTasks = 4;
    state.shellRight = 3;
    state.shellWrong = 32767;
    return state;
}

} // namespace

class TestResults : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void loadShowsNameCountersAndGrade();
    void nameLabelsEmptyBeforeAName();
    void numbersStayUntilRefresh();
    void closeBoxLoadsAfresh();
    void treeCoversNoText();
    void fromTheMainWindow();
};

// Qt Test calls this after each test function, even one that a failed check left early, so no open
// window carries over into the next.
void TestResults::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
}

void TestResults::loadShowsNameCountersAndGrade()
{
    PracticeState state = someRun();
    state.studentFirstName = QStringLiteral("Žiga");
    state.studentSurname = QStringLiteral("Čeh Šuštar");
    // Construction alone loads the labels, so they can be read without showing the window.
    ResultsWindow window(state);

    QCOMPARE(window.objectName(), QStringLiteral("Form12"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Rezultati reševanja nalog"));
    QCOMPARE(labelText(&window, "Label18"), QStringLiteral("Žiga"));
    QCOMPARE(labelText(&window, "Label19"), QStringLiteral("Čeh Šuštar"));
    QCOMPARE(counterTexts(&window),
             (QStringList{u"6"_s, u"5"_s, u"0"_s, u"4"_s, u"3"_s, u"32767"_s}));
    QCOMPARE(labelText(&window, "Label11"), QStringLiteral("4"));
    QCOMPARE(state.scorePercent, qint16(80));
}

void TestResults::nameLabelsEmptyBeforeAName()
{
    PracticeState state = someRun();
    ResultsWindow window(state);
    QCOMPARE(labelText(&window, "Label18"), QString());
    QCOMPARE(labelText(&window, "Label19"), QString());
}

void TestResults::numbersStayUntilRefresh()
{
    PracticeState state = someRun();
    // The factory captures the state by reference, so a window built later reads the values of
    // that moment.
    platform::WindowSlot<ResultsWindow> slot([&state] { return new ResultsWindow(state); });
    ResultsWindow *window = slot.show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // These values would give (5 + 4) / (7 + 10) = 52.9, rounded to 53, and grade 1. The old 80
    // and 4 must survive until the refresh.
    state.studentFirstName = QStringLiteral("Ana");
    state.studentSurname = QStringLiteral("Novak");
    state.formulaTasks = 7;
    state.formulaWrong = 1;
    state.shellTasks = 10;
    state.shellRight = 4;
    // Showing a loaded window again returns the same object and doesn't reload it.
    QCOMPARE(slot.show(), window);
    QCOMPARE(labelText(window, "Label18"), QString());
    QCOMPARE(counterTexts(window),
             (QStringList{u"6"_s, u"5"_s, u"0"_s, u"4"_s, u"3"_s, u"32767"_s}));
    QCOMPARE(labelText(window, "Label11"), QStringLiteral("4"));
    QCOMPARE(state.scorePercent, qint16(80));

    auto *refresh = window->findChild<QPushButton *>(QStringLiteral("Command1"));
    QVERIFY(refresh);
    QCOMPARE(refresh->text(), QStringLiteral("OVEŽI"));
    QTest::mouseClick(refresh, Qt::LeftButton);
    QCOMPARE(labelText(window, "Label18"), QStringLiteral("Ana"));
    QCOMPARE(labelText(window, "Label19"), QStringLiteral("Novak"));
    QCOMPARE(counterTexts(window),
             (QStringList{u"7"_s, u"5"_s, u"1"_s, u"10"_s, u"4"_s, u"32767"_s}));
    QCOMPARE(labelText(window, "Label11"), QStringLiteral("1"));
    QCOMPARE(state.scorePercent, qint16(53));
}

void TestResults::closeBoxLoadsAfresh()
{
    PracticeState state = someRun();
    platform::WindowSlot<ResultsWindow> slot([&state] { return new ResultsWindow(state); });
    QVERIFY(QTest::qWaitForWindowExposed(slot.show()));

    state.studentFirstName = QStringLiteral("Ana");
    state.formulaRight = 6;
    state.shellRight = 4;
    slot.window()->close();
    // Unloading may finish only after close() has returned. QTRY_VERIFY keeps processing events
    // while it waits, and the old window pointer must not be used afterwards.
    QTRY_VERIFY(!slot.isLoaded());

    ResultsWindow *fresh = slot.show();
    QCOMPARE(labelText(fresh, "Label18"), QStringLiteral("Ana"));
    QCOMPARE(counterTexts(fresh),
             (QStringList{u"6"_s, u"6"_s, u"0"_s, u"4"_s, u"4"_s, u"32767"_s}));
    // All ten tasks are now right, (6 + 4) / (6 + 4) = 100 percent, which is grade 5.
    QCOMPARE(labelText(fresh, "Label11"), QStringLiteral("5"));
    QCOMPARE(state.scorePercent, qint16(100));
}

// Geometry is compared directly, which works because shapes and texts share the window's
// coordinates. Each shape must lie fully inside the window and overlap no label and not the
// button.
void TestResults::treeCoversNoText()
{
    PracticeState state = someRun();
    ResultsWindow window(state);
    const QList<platform::Shape *> shapes = window.findChildren<platform::Shape *>();
    QCOMPARE(shapes.size(), 30);
    QList<QWidget *> texts;
    for (QLabel *label : window.findChildren<QLabel *>())
        texts << label;
    texts << window.findChild<QPushButton *>(QStringLiteral("Command1"));
    for (const platform::Shape *shape : shapes) {
        QVERIFY2(window.rect().contains(shape->geometry()), qPrintable(shape->objectName()));
        for (const QWidget *text : texts)
            QVERIFY2(!shape->geometry().intersects(text->geometry()),
                     qPrintable(shape->objectName() + u" covers "_s + text->objectName()));
    }
}

// One formula task judged right and one shell task drawn but never judged: 50 and "1".
void TestResults::fromTheMainWindow()
{
    PracticeState state;
    // Na (101) with Cl (150), then the shell draw.
    ScriptedRandom random({1.5f / 38, 10.5f / 12, 0.5f});
    FixedClock clock;
    Form1 form(state, random, clock);
    // The title card, the start of practice and the chooser have to be passed in this order before
    // a task type can be picked.
    form.closeAboutBox();
    form.startPractice();
    form.showTaskTypeChooser();
    Form1Ui &u = form.ui();
    u.bQV1ipkf->click();
    u.bQV1nf->click();
    QCOMPARE(u.E1x->text(), u"Na"_s);
    QCOMPARE(u.E2x->text(), u"Cl"_s);
    u.Option1->click();
    u.tNE1x->setText(u"1"_s);
    u.tNE2x->setText(u"-1"_s);
    u.tSAE1x->setText(u"1"_s);
    u.tSAE2x->setText(u"1"_s);
    u.bQV1pr->click();
    QCOMPARE(u.label3->text(), u"Formulo si pravilno rešil."_s);
    u.bQV1dekr->click();
    u.bQV1ne->click();
    // The formula verdict came before the shell draw, and the button is still enabled after it, so
    // the results can open with the shell task unjudged.
    QVERIFY(u.bQV1r->isEnabled());
    u.bQV1r->click();
    QWidget *results = form.windows().results.window();
    QVERIFY(results);
    // One right answer out of two drawn tasks: 1 / (1 + 1) = 50 percent. An unjudged task counts
    // as drawn but not as wrong.
    QCOMPARE(state.scorePercent, qint16(50));
    QCOMPARE(labelText(results, "Label11"), u"1"_s);
    QCOMPARE(counterTexts(results), (QStringList{u"1"_s, u"1"_s, u"0"_s, u"1"_s, u"0"_s, u"0"_s}));
}

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestResults)
#include "tst_results.moc"
