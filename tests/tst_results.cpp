#include "app/Form1.h"
#include "practice/PracticeState.h"
#include "formula/FormulaPanel.h"
#include "shells/ShellPanel.h"
#include "platform/WindowSlot.h"
#include "results/Grading.h"
#include "results/ResultsWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Splits a total over two saturating counters, the way the run would have to reach it.
void spread(int total, qint16 &first, qint16 &second)
{
    first = qint16(qMin(total, 32767));
    second = qint16(total - first);
}

QString labelText(QWidget *window, const char *name)
{
    auto *label = window->findChild<QLabel *>(QString::fromUtf8(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QString::fromUtf8(name));
}

QStringList counterTexts(QWidget *window)
{
    QStringList texts;
    for (const char *name : {"Label12", "Label13", "Label14", "Label15", "Label16", "Label17"})
        texts << labelText(window, name);
    return texts;
}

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

// Hands out the given values in turn; the clock's re-seeds change nothing.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(QList<float> values) : m_values(std::move(values)) {}
    void reseed(float) override {}
    float next() override { return m_values.isEmpty() ? 0.0f : m_values.takeFirst(); }

private:
    QList<float> m_values;
};

class FixedClock final : public Clock {
public:
    float secondsSinceMidnight() const override { return 43200.0f; }
};

} // namespace

class TestResults : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void percentAndGrade_data();
    void percentAndGrade();
    void matchesSinglePrecisionFormWhereItIsDefined();
    void wrongAnswersAndUncheckedTasks();

    void loadShowsNameCountersAndGrade();
    void nameLabelsEmptyBeforeAName();
    void numbersStayUntilRefresh();
    void closeBoxLoadsAfresh();
    void treeCoversNoText();
    void fromTheMainWindow();
};

void TestResults::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
}

void TestResults::percentAndGrade_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("tasks");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("grade");

    const auto row = [](const char *name, int right, int tasks, int percent, const char *grade) {
        QTest::newRow(name) << right << tasks << percent << QString::fromUtf8(grade);
    };
    row("nothing right, one task", 0, 1, 0, "1");
    row("nothing right, most tasks", 0, 32767, 0, "1");
    row("one task, right", 1, 1, 100, "5");
    row("half", 1, 2, 50, "1");

    row("60 exactly", 3, 5, 60, "2");
    row("70 exactly", 7, 10, 70, "3");
    row("80 exactly", 4, 5, 80, "4");
    row("90 exactly", 9, 10, 90, "5");

    row("59.09", 13, 22, 59, "1");
    row("59.52", 25, 42, 60, "2");
    row("69.23", 9, 13, 69, "2");
    row("69.57", 16, 23, 70, "3");
    row("79.17", 19, 24, 79, "3");
    row("79.55", 35, 44, 80, "4");
    row("89.47", 17, 19, 89, "4");
    row("89.66", 26, 29, 90, "5");

    row("59.5 up to the bound", 119, 200, 60, "2");
    row("69.5 up to the bound", 139, 200, 70, "3");
    row("79.5 up to the bound", 159, 200, 80, "4");
    row("89.5 up to the bound", 179, 200, 90, "5");

    row("58.5 to even", 117, 200, 58, "1");
    row("60.5 to even", 121, 200, 60, "2");
    row("62.5 to even", 5, 8, 62, "2");
    row("87.5 to even", 7, 8, 88, "4");

    row("more right than tasks", 3, 1, 300, "5");
    row("327 right, one task", 327, 1, 32700, "5");
    // From 328 on, a 16-bit product would wrap negative and give "1".
    row("328 right, one task", 328, 1, 32767, "5");
    row("328 right of 400", 328, 400, 82, "4");
    row("328 right of 328", 328, 328, 100, "5");
    row("both right counters full, one task", 65534, 1, 32767, "5");
    row("both counters full", 65534, 65534, 100, "5");
    // A 16-bit sum of the task counters would wrap negative.
    row("tasks beyond 32767", 29491, 32768, 90, "5");
    row("half of all tasks", 32767, 65534, 50, "1");
}

void TestResults::percentAndGrade()
{
    QFETCH(int, right);
    QFETCH(int, tasks);
    QFETCH(int, percent);
    QFETCH(QString, grade);

    PracticeState state;
    spread(right, state.formulaRight, state.shellRight);
    spread(tasks, state.formulaTasks, state.shellTasks);
    const ResultTexts texts = resultTexts(state);
    QCOMPARE(texts.percent, qint16(percent));
    QCOMPARE(texts.grade, grade);
}

void TestResults::matchesSinglePrecisionFormWhereItIsDefined()
{
    // The 16-bit product divided in single precision, rounded half to even.
    for (qint32 right = 0; right <= 327; ++right) {
        const float product = float(qint16(right * 100));
        for (qint32 tasks = 1; tasks <= 32767; ++tasks) {
            const auto expected = qint16(std::nearbyint(product / float(tasks)));
            if (successPercent(right, tasks) != expected)
                QFAIL(qPrintable(QStringLiteral("%1 of %2: %3, not %4")
                                     .arg(right)
                                     .arg(tasks)
                                     .arg(successPercent(right, tasks))
                                     .arg(expected)));
        }
    }
}

void TestResults::wrongAnswersAndUncheckedTasks()
{
    PracticeState state;
    state.formulaTasks = 1;
    state.formulaRight = 1;
    state.formulaWrong = 4;
    state.shellTasks = 1;
    state.shellWrong = 9;
    const ResultTexts texts = resultTexts(state);
    QCOMPARE(texts.percent, qint16(50));
    QCOMPARE(texts.grade, QStringLiteral("1"));
}

void TestResults::loadShowsNameCountersAndGrade()
{
    PracticeState state = someRun();
    state.studentFirstName = QStringLiteral("Žiga");
    state.studentSurname = QStringLiteral("Čeh Šuštar");
    ResultsWindow window(state);

    QCOMPARE(window.objectName(), QStringLiteral("Form12"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Rezultati reševanja nalog"));
    QCOMPARE(labelText(&window, "Label18"), QStringLiteral("Žiga"));
    QCOMPARE(labelText(&window, "Label19"), QStringLiteral("Čeh Šuštar"));
    QCOMPARE(counterTexts(&window), (QStringList{u"6"_s, u"5"_s, u"0"_s, u"4"_s, u"3"_s,
                                                 u"32767"_s}));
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
    platform::WindowSlot<ResultsWindow> slot([&state] { return new ResultsWindow(state); });
    ResultsWindow *window = slot.show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    state.studentFirstName = QStringLiteral("Ana");
    state.studentSurname = QStringLiteral("Novak");
    state.formulaTasks = 7;
    state.formulaWrong = 1;
    state.shellTasks = 10;
    state.shellRight = 4;
    QCOMPARE(slot.show(), window);
    QCOMPARE(labelText(window, "Label18"), QString());
    QCOMPARE(counterTexts(window), (QStringList{u"6"_s, u"5"_s, u"0"_s, u"4"_s, u"3"_s,
                                                u"32767"_s}));
    QCOMPARE(labelText(window, "Label11"), QStringLiteral("4"));
    QCOMPARE(state.scorePercent, qint16(80));

    auto *refresh = window->findChild<QPushButton *>(QStringLiteral("Command1"));
    QVERIFY(refresh);
    QCOMPARE(refresh->text(), QStringLiteral("OVEŽI"));
    QTest::mouseClick(refresh, Qt::LeftButton);
    QCOMPARE(labelText(window, "Label18"), QStringLiteral("Ana"));
    QCOMPARE(labelText(window, "Label19"), QStringLiteral("Novak"));
    QCOMPARE(counterTexts(window), (QStringList{u"7"_s, u"5"_s, u"1"_s, u"10"_s, u"4"_s,
                                                u"32767"_s}));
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
    QTRY_VERIFY(!slot.isLoaded());

    ResultsWindow *fresh = slot.show();
    QCOMPARE(labelText(fresh, "Label18"), QStringLiteral("Ana"));
    QCOMPARE(counterTexts(fresh), (QStringList{u"6"_s, u"6"_s, u"0"_s, u"4"_s, u"4"_s,
                                               u"32767"_s}));
    QCOMPARE(labelText(fresh, "Label11"), QStringLiteral("5"));
    QCOMPARE(state.scorePercent, qint16(100));
}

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
    QVERIFY(u.bQV1r->isEnabled());
    u.bQV1r->click();
    QWidget *results = form.windows().results.window();
    QVERIFY(results);
    QCOMPARE(state.scorePercent, qint16(50));
    QCOMPARE(labelText(results, "Label11"), u"1"_s);
    QCOMPARE(counterTexts(results), (QStringList{u"1"_s, u"1"_s, u"0"_s, u"1"_s, u"0"_s, u"0"_s}));
}

QTEST_MAIN(TestResults)
#include "tst_results.moc"
