/*
 * Drives the formula exercise through its buttons, boxes and options, and checks the label, the
 * control states and the PracticeState that result. Each test function runs twice, once against
 * the panel alone and once inside the real main window, behind the common PanelHost interface.
 * Random draws are scripted in advance, so a test knows which two elements a new task shows. The
 * usual path is to open the panel, draw a task, type and pick an answer, and press the check
 * button. A fresh host for each run keeps counters and earlier answers from leaking between tests.
 */
#include "app/Form1.h"
#include "app/MainWindowTable.h"
#include "formula/BondType.h"
#include "formula/FormulaCodes.h"
#include "formula/FormulaDraw.h"
#include "formula/FormulaPanel.h"
#include "formula/FormulaRules.h"
#include "platform/ControlTable.h"
#include "platform/Rgb.h"
#include "platform/Shape.h"
#include "platform/WrapButton.h"
#include "practice/PracticeState.h"

#include "FormulaScript.h"
#include "TestDoubles.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QHash>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QTest>

#include <cmath>
#include <memory>

using namespace FormulaCodes;
using namespace Qt::StringLiterals;
using namespace FormulaScript;

namespace {

// This text and the four below are compared character by character with label3, and the first two
// also with the state, so they must match the panel's own strings exactly.
const QString taskText = QStringLiteral(
    "Računalnik je izbral 2 naključna elementa in ustvaril delno kemijsko formulo. Tvoja naloga "
    "je, da izpolniš mesta za naboj obeh elementov, vpišeš število atomov vsakega elementa v tej "
    "molekuli in izbereš vrsto vezi med atomi te molekule.");
const QString hintText =
    QStringLiteral("Če ne veš nabojev elementov poglev v periodni sistem pod podatki.");
const QString bondMessage = QStringLiteral("Vez v formuli si narobe označil");
const QString rightMessage = QStringLiteral("Formulo si pravilno rešil.");
const QString wrongMessage = QStringLiteral("Formulo si resil napačno");

// The main window's controls as a practice run has them once the chooser is open, for the
// panel alone or for the real main window.
class PanelHost {
public:
    // The test holds its host through a pointer to this base, so deletion must reach the derived
    // destructor and take the window down with it.
    virtual ~PanelHost() = default;
    virtual QWidget *window() = 0;
    virtual FormulaPanelUi &ui() = 0;

    // These three live in the base so that they are built before, and destroyed after, the panel
    // or form that is given references to them.
    PracticeState state;
    ScriptedRandom random;
    FixedClock clock;
};

// The main window's controls as they load, alone, with the panel bound to them.
class FixtureHost final : public PanelHost {
public:
    // Brings the loaded controls into the state they have once the chooser is open, since no main
    // window does it here. The panel is created and connected only after that.
    FixtureHost()
    {
        m_ui.bind(platform::createControls(&m_window, mainWindowControls()));
        // As a practice run has them once the chooser is open.
        for (QWidget *w :
             std::initializer_list<QWidget *>{m_ui.bQV1r, m_ui.bQV1ipkf, m_ui.bQV1n, m_ui.Shape14,
                                              m_ui.Shape15, m_ui.Shape16, m_ui.Shape17})
            w->show();
        // A colour other than red, so that the red border expected after a new task proves a
        // change.
        m_ui.Shape3->setBorderColor(platform::rgb(8, 128, 0));
        m_ui.label3->setText(u"Izberi vrsto nalog"_s);
        m_panel = new FormulaPanel(m_ui, state, random, clock, &m_window);
        m_panel->connectControls();
        m_window.show();
    }

    QWidget *window() override { return &m_window; }
    FormulaPanelUi &ui() override { return m_ui; }

private:
    QWidget m_window;
    FormulaPanelUi m_ui;
    FormulaPanel *m_panel = nullptr;
};

// Runs the same tests on the real form. It makes no panel of its own: m_ui is just a second set of
// pointers to the form's controls, for the tests to look at and to alter.
class MainWindowHost final : public PanelHost {
public:
    MainWindowHost() : m_form(state, random, clock)
    {
        // The form is taken to the chooser by the steps of a run, in this order: about box closed,
        // practice started, chooser shown. The fixture host sets up that state by hand.
        m_form.closeAboutBox();
        m_form.startPractice();
        m_form.showTaskTypeChooser();
        platform::Controls controls;
        // The controls are gathered by object name from all levels of the form, because bind looks
        // them up by name.
        for (QObject *o : m_form.findChildren<QObject *>())
            controls.insert(o->objectName(), o);
        m_ui.bind(controls);
    }

    QWidget *window() override { return &m_form; }
    FormulaPanelUi &ui() override { return m_ui; }

private:
    Form1 m_form;
    FormulaPanelUi m_ui;
};

} // namespace

// Tests work through the helpers press, type, shown and enabled, which find controls by name. init
// and cleanup run around each data row, so the answers, picks and counters of a test start from
// nothing.
class FormulaPanelTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data();
    void init();
    void cleanup();

    void openingShowsTheEmptyPanel();
    void reopeningDisablesTheCheck();
    void newTaskFollowsTheScreenRules();
    void newTaskKeepsAnswerFieldsAndPick();
    void chargeBoxesFollowTheOptions();
    void everyWayOfSelectingChoosesTheBond_data();
    void everyWayOfSelectingChoosesTheBond();
    void hintAlternates();
    void check_data();
    void check();
    void earlierChargesCarryOver();
    void countersStayAtTheirLimit();

private:
    // Searches all levels below the window and aborts the program if the name or the type does not
    // fit. QVERIFY can't be used here, because on failure it returns without a value.
    template <class T = QWidget> T *find(const char *name)
    {
        auto *w = m_host->window()->findChild<T *>(QString::fromUtf8(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    // click() does nothing on a disabled button, so a press that should have an effect needs a
    // check after it.
    void press(const char *name) { find<QAbstractButton>(name)->click(); }
    // Sends real key presses, which add to what the box already holds. A disabled box ignores
    // them, so charges must be typed before a covalent option is picked.
    void type(const char *box, const QString &text)
    {
        if (!text.isEmpty())
            QTest::keyClicks(find<QLineEdit>(box), text);
    }
    // Asks whether the control would show if its window did, so the answer doesn't depend on the
    // window itself being on the screen.
    bool shown(const char *name) { return find(name)->isVisibleTo(m_host->window()); }
    bool enabled(const char *name) { return find(name)->isEnabled(); }
    // A new task drawing first with partner.
    void newTask(int first, int partner)
    {
        m_host->random.values = script(first, partner);
        press("bQV1nf");
    }

    std::unique_ptr<PanelHost> m_host;
};

// Global data: Qt Test repeats each test function, with all its own rows, for both of these.
void FormulaPanelTest::initTestCase_data()
{
    QTest::addColumn<bool>("mainWindow");
    QTest::newRow("panel alone") << false;
    QTest::newRow("main window") << true;
}

// Called before each data row as well as each plain function, so every run begins with a new
// state, script and clock.
void FormulaPanelTest::init()
{
    QFETCH_GLOBAL(bool, mainWindow);
    if (mainWindow)
        m_host = std::make_unique<MainWindowHost>();
    else
        m_host = std::make_unique<FixtureHost>();
}

void FormulaPanelTest::cleanup()
{
    // The host goes first, with its window. The loop then closes whatever top-level windows a test
    // left open, so that they don't reach into the next one.
    m_host.reset();
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
}

void FormulaPanelTest::openingShowsTheEmptyPanel()
{
    // The two hosts need not start with the same text, so the label is compared with its own
    // earlier value and not with a constant.
    const QString before = find<QLabel>("label3")->text();
    press("bQV1ipkf");
    QCOMPARE(m_host->ui().Shape1->borderColor(), platform::rgb(255, 0, 0));
    QVERIFY(shown("bQV1nf"));
    QVERIFY(shown("bQV1pr"));
    // The check button already shows, but with no task drawn there is nothing to judge, so it
    // stays disabled until the first new task.
    QVERIFY(!enabled("bQV1pr"));
    for (const char *piece : {"Shape4", "Shape5", "Shape6", "Shape7", "Shape8"})
        QVERIFY2(shown(piece), piece);
    for (const char *hidden :
         {"E1x", "E2x", "tNE1x", "tNE2x", "tSAE1x", "tSAE2x", "Option1", "Option2", "Option3"})
        QVERIFY2(!shown(hidden), hidden);
    QCOMPARE(find<QLabel>("label3")->text(), before);
    QVERIFY(!enabled("bQV1n"));
    QCOMPARE(m_host->state.formulaTasks, qint16(0));
}

void FormulaPanelTest::reopeningDisablesTheCheck()
{
    press("bQV1ipkf");
    newTask(101, second(Chlorine));
    QVERIFY(enabled("bQV1pr"));
    type("tSAE1x", u"1"_s);
    // Hidden by hand so that the next press has something to restore. Otherwise the test for
    // Shape4 below would pass even if reopening did nothing.
    m_host->ui().Shape4->hide();
    press("bQV1ipkf");
    QVERIFY(!enabled("bQV1pr"));
    QVERIFY(shown("Shape4"));
    // The task stays as it stood.
    QCOMPARE(find<QLabel>("E1x")->text(), u"Na"_s);
    QCOMPARE(find<QLineEdit>("tSAE1x")->text(), u"1"_s);
    QCOMPARE(find<QLabel>("label3")->text(), taskText);
    QVERIFY(enabled("bQV1n"));
    // Reopening disables the check although the old task is still on show; drawing a new task is
    // what enables it again.
    newTask(101, second(Chlorine));
    QVERIFY(enabled("bQV1pr"));
}

void FormulaPanelTest::newTaskFollowsTheScreenRules()
{
    press("bQV1ipkf");
    FormulaPanelUi &u = m_host->ui();
    // Both shapes are put into the opposite of the state expected after a new task, so the checks
    // below can't pass by accident.
    u.Shape4->hide();
    u.Shape13->show();
    QVERIFY(shown("Shape14"));
    // B ends the first attempt, C with N is redrawn, O with Cl stays.
    m_host->random.values = {firstR(Boron), firstR(Carbon), secondR(second(Nitrogen)),
                             firstR(Oxygen), secondR(second(Chlorine))};
    press("bQV1nf");
    // No overrun and an empty script together prove that exactly the five listed draws were used,
    // the rejected attempts included.
    QCOMPARE(m_host->random.overrun, 0);
    QVERIFY(m_host->random.values.isEmpty());
    QCOMPARE(m_host->state.formulaTasks, qint16(1));

    QCOMPARE(u.Shape3->borderColor(), platform::rgb(255, 0, 0));
    QCOMPARE(u.Shape3->borderWidth(), 4);
    QVERIFY(shown("Shape4"));
    QVERIFY(!shown("Shape13"));
    for (const char *piece : {"Shape14", "Shape15", "Shape16", "Shape17"})
        QVERIFY2(!shown(piece), piece);
    for (const char *control :
         {"E1x", "E2x", "tNE1x", "tNE2x", "tSAE1x", "tSAE2x", "Option1", "Option2", "Option3"}) {
        QVERIFY2(shown(control), control);
        QVERIFY2(enabled(control), control);
    }
    QVERIFY(enabled("bQV1pr"));
    QVERIFY(enabled("bQV1n"));
    QCOMPARE(find<QLabel>("label3")->text(), taskText);
    // The labels need not follow the order of drawing. Oxygen is drawn first and stays element 1
    // in the state, with charge -2, yet Cl stands on the left.
    QCOMPARE(find<QLabel>("E1x")->text(), u"Cl"_s);
    QCOMPARE(find<QLabel>("E2x")->text(), u"O"_s);
    const PracticeState &s = m_host->state;
    QCOMPARE(s.element1Code, Oxygen);
    QCOMPARE(s.element2Code, second(Chlorine));
    QCOMPARE(s.element1Charge, qint16(-2));
    QCOMPARE(s.element2Charge, qint16(-1));
    QCOMPARE(s.expectedBond, BondType::Polar);
    QCOMPARE(s.taskText, taskText);
    QCOMPARE(s.hintText, hintText);
}

void FormulaPanelTest::newTaskKeepsAnswerFieldsAndPick()
{
    press("bQV1ipkf");
    newTask(101, second(Chlorine));
    type("tNE1x", u"1"_s);
    type("tNE2x", u"-1"_s);
    type("tSAE1x", u"2"_s);
    type("tSAE2x", u"3"_s);
    press("Option2");
    // The check copies the boxes into the state before it judges. Polar is wrong for Na with Cl,
    // so it stops at the bond message, but the entered numbers are already stored.
    press("bQV1pr");
    QCOMPARE(find<QLabel>("label3")->text(), bondMessage);

    newTask(Nitrogen, second(Oxygen));
    for (const char *box : {"tNE1x", "tNE2x", "tSAE1x", "tSAE2x"}) {
        // Only the boxes are emptied. The state keeps the old charges, counts and pick, which the
        // lines below read back.
        QVERIFY2(find<QLineEdit>(box)->text().isEmpty(), box);
        QVERIFY2(enabled(box), box);
    }
    const PracticeState &s = m_host->state;
    QCOMPARE(s.chosenBond, BondType::Polar);
    QVERIFY(find<QRadioButton>("Option2")->isChecked());
    QCOMPARE(s.enteredCharge1, qint16(1));
    QCOMPARE(s.enteredCharge2, qint16(-1));
    QCOMPARE(s.enteredCount1, qint16(2));
    QCOMPARE(s.enteredCount2, qint16(3));
    // The bond message took no copy of the counts.
    QCOMPARE(s.ruleCount1, qint16(0));
    QCOMPARE(s.ruleCount2, qint16(0));

    // The old pick judges the new task: N with O, 2 and 3, polar.
    type("tSAE1x", u"2"_s);
    type("tSAE2x", u"3"_s);
    press("bQV1pr");
    QCOMPARE(find<QLabel>("label3")->text(), rightMessage);
    // A check that gets past the bond does copy the counts, so these now hold the 2 and 3 just
    // typed.
    QCOMPARE(s.ruleCount1, qint16(2));
    QCOMPARE(s.ruleCount2, qint16(3));
}

// Charges belong to the ionic bond alone: Option1 opens the two charge boxes, Options 2 and 3 lock
// them, and the boxes for the numbers of atoms stay open.
void FormulaPanelTest::chargeBoxesFollowTheOptions()
{
    press("bQV1ipkf");
    newTask(101, second(Chlorine));
    type("tNE1x", u"1"_s);
    type("tNE2x", u"-1"_s);
    press("Option2");
    QCOMPARE(m_host->state.chosenBond, BondType::Polar);
    QVERIFY(!enabled("tNE1x"));
    QVERIFY(!enabled("tNE2x"));
    press("Option1");
    QCOMPARE(m_host->state.chosenBond, BondType::Ionic);
    QVERIFY(enabled("tNE1x"));
    QVERIFY(enabled("tNE2x"));
    // Locking a charge box doesn't empty it, so going back to ionic brings the typed charges back
    // into use.
    QCOMPARE(find<QLineEdit>("tNE1x")->text(), u"1"_s);
    QCOMPARE(find<QLineEdit>("tNE2x")->text(), u"-1"_s);
    press("Option3");
    QCOMPARE(m_host->state.chosenBond, BondType::Nonpolar);
    QVERIFY(!enabled("tNE1x"));
    QVERIFY(!enabled("tNE2x"));
    QVERIFY(enabled("tSAE1x"));
    QVERIFY(enabled("tSAE2x"));
    // A new task enables them, though a covalent option is still selected.
    newTask(101, second(Chlorine));
    QVERIFY(find<QRadioButton>("Option3")->isChecked());
    QVERIFY(enabled("tNE1x"));
    QVERIFY(enabled("tNE2x"));
}

// Three ways to select an option that reach it by different events. Each must set the bond exactly
// once, as a plain click does.
void FormulaPanelTest::everyWayOfSelectingChoosesTheBond_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("screen reader's Toggle") << u"toggle"_s;
    QTest::newRow("mouse") << u"mouse"_s;
    QTest::newRow("Space") << u"space"_s;
}

void FormulaPanelTest::everyWayOfSelectingChoosesTheBond()
{
    QFETCH(QString, way);
    // A failing QVERIFY in here leaves only this lambda, so the loop below has to ask
    // currentTestFailed and return by itself.
    const auto select = [&](const char *name) {
        auto *option = find<QRadioButton>(name);
        if (way == u"toggle"_s) {
            QAccessibleActionInterface *actions =
                QAccessible::queryAccessibleInterface(option)->actionInterface();
            QVERIFY(actions);
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            actions->doAction(QAccessibleActionInterface::toggleAction());
        } else if (way == u"mouse"_s) {
            // Aims near the left edge, where the round mark stands. The middle of a wide option
            // can lie beyond its text, where a radio button takes no click.
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        } else {
            option->setFocus();
            QTest::keyClick(option, Qt::Key_Space);
        }
        QVERIFY2(option->isChecked(), name);
    };
    int runs = 0;
    // Counts the chosen signals of all three options together, so an option that loses its mark
    // must not send one either.
    for (const char *name : {"Option1", "Option2", "Option3"})
        connect(find(name)->findChild<platform::OptionChoice *>(), &platform::OptionChoice::chosen,
                this, [&runs] { ++runs; });

    press("bQV1ipkf");
    newTask(101, second(Chlorine)); // Na-Cl, ionic
    // Ionic is reached from both covalent options, so the charge boxes must unlock each time. It
    // also comes last, so the charges typed after the loop are accepted and the answer is right.
    const struct {
        const char *option;
        qint16 bond;
    } picks[] = {{"Option2", BondType::Polar},
                 {"Option1", BondType::Ionic},
                 {"Option3", BondType::Nonpolar},
                 {"Option1", BondType::Ionic}};
    int expectedRuns = 0;
    for (const auto &pick : picks) {
        select(pick.option);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_host->state.chosenBond, pick.bond);
        QCOMPARE(enabled("tNE1x"), pick.bond == BondType::Ionic);
        QCOMPARE(enabled("tNE2x"), pick.bond == BondType::Ionic);
        // Once for each selection, not once more for the click that made it.
        QCOMPARE(runs, ++expectedRuns);
    }
    type("tNE1x", u"1"_s);
    type("tNE2x", u"-1"_s);
    type("tSAE1x", u"1"_s);
    type("tSAE2x", u"1"_s);
    press("bQV1pr");
    QCOMPARE(find<QLabel>("label3")->text(), rightMessage);

    // A click on the option that is selected already runs its operation again.
    newTask(101, second(Chlorine));
    select("Option3");
    QVERIFY(!enabled("tNE1x"));
    // The new task unlocks the charge boxes while Option3 stays marked. The next press changes no
    // mark, so the boxes can lock again only if the operation runs without one.
    newTask(101, second(Chlorine));
    QVERIFY(enabled("tNE1x"));
    runs = 0;
    press("Option3");
    QCOMPARE(runs, 1);
    QCOMPARE(m_host->state.chosenBond, BondType::Nonpolar);
    QVERIFY(!enabled("tNE1x"));
    QVERIFY(!enabled("tNE2x"));
}

void FormulaPanelTest::hintAlternates()
{
    press("bQV1ipkf");
    newTask(101, second(Chlorine));
    QLabel *label = find<QLabel>("label3");
    // Five presses, an odd number, so the label ends on the hint and the two texts are left
    // swapped in the state for the next part.
    const QStringList seen = [&] {
        QStringList texts;
        for (int i = 0; i < 5; ++i) {
            press("bQV1n");
            texts << label->text();
        }
        return texts;
    }();
    QCOMPARE(seen, (QStringList{hintText, taskText, hintText, taskText, hintText}));
    // After an odd number of presses a new task still starts from its instruction.
    newTask(101, second(Chlorine));
    QCOMPARE(label->text(), taskText);
    press("bQV1n");
    QCOMPARE(label->text(), hintText);
    // A press swaps the two fields by way of spareText: the instruction goes to spareText, the
    // hint to taskText, then spareText to hintText. After an odd number of presses the field names
    // and their contents are crossed, and a new task sets both afresh.
    QCOMPARE(m_host->state.taskText, hintText);
    QCOMPARE(m_host->state.hintText, taskText);
    QCOMPARE(m_host->state.spareText, taskText);
}

// Each row is one complete answer and the message it must get. An empty option leaves the pick
// unset, and an empty box is not typed into.
void FormulaPanelTest::check_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("partner");
    QTest::addColumn<QString>("option");    // empty: no pick in the run
    QTest::addColumn<QStringList>("boxes"); // tNE1x, tNE2x, tSAE1x, tSAE2x
    QTest::addColumn<QString>("message");
    const int naCl[] = {101, second(Chlorine)};
    QTest::newRow("ionic right") << naCl[0] << naCl[1] << u"Option1"_s
                                 << QStringList{u"1"_s, u"-1"_s, u"1"_s, u"1"_s} << rightMessage;
    QTest::newRow("ionic wrong counts")
        << naCl[0] << naCl[1] << u"Option1"_s << QStringList{u"1"_s, u"-1"_s, u"1"_s, u"2"_s}
        << wrongMessage;
    // An empty box keeps the charge of an earlier check, as earlierChargesCarryOver shows. On the
    // first check there is none to keep, so the answer is wrong.
    QTest::newRow("ionic, all empty on the first check")
        << naCl[0] << naCl[1] << u"Option1"_s << QStringList{u""_s, u""_s, u""_s, u""_s}
        << wrongMessage;
    // The bond is judged first: with the wrong one, even correct numbers get only the bond
    // message.
    QTest::newRow("bond wrong") << naCl[0] << naCl[1] << u"Option3"_s
                                << QStringList{u"1"_s, u"-1"_s, u"1"_s, u"1"_s} << bondMessage;
    QTest::newRow("no bond picked") << naCl[0] << naCl[1] << u""_s
                                    << QStringList{u"1"_s, u"-1"_s, u"1"_s, u"1"_s} << bondMessage;
    // For N with N the count boxes may stay empty, while O with O below needs a 2 in the last box.
    // The codes are cast because a row's values must have exactly the type of their column.
    QTest::newRow("nonpolar N-N, all empty")
        << int(Nitrogen) << int(second(Nitrogen)) << u"Option3"_s
        << QStringList{u""_s, u""_s, u""_s, u""_s} << rightMessage;
    QTest::newRow("nonpolar O-O, 2") << int(Oxygen) << int(second(Oxygen)) << u"Option3"_s
                                     << QStringList{u""_s, u""_s, u""_s, u"2"_s} << rightMessage;
    QTest::newRow("nonpolar O-O, empty") << int(Oxygen) << int(second(Oxygen)) << u"Option3"_s
                                         << QStringList{u""_s, u""_s, u""_s, u""_s} << wrongMessage;
    // A polar answer is judged by its counts alone, so the charge boxes stay empty.
    QTest::newRow("polar C-Si, 1 1") << int(Carbon) << int(second(Silicon)) << u"Option2"_s
                                     << QStringList{u""_s, u""_s, u"1"_s, u"1"_s} << rightMessage;
}

void FormulaPanelTest::check()
{
    QFETCH(int, first);
    QFETCH(int, partner);
    QFETCH(QString, option);
    QFETCH(QStringList, boxes);
    QFETCH(QString, message);
    press("bQV1ipkf");
    newTask(first, partner);
    const char *names[] = {"tNE1x", "tNE2x", "tSAE1x", "tSAE2x"};
    // The boxes are filled before the option is pressed, because Options 2 and 3 lock the charge
    // boxes and the keys would then be lost.
    for (int i = 0; i < 4; ++i)
        type(names[i], boxes[i]);
    if (!option.isEmpty())
        press(option.toUtf8().constData());

    const PracticeState &s = m_host->state;
    // The bond message is not a verdict on the formula: it adds to neither counter and leaves the
    // hint button usable.
    const bool verdict = message != bondMessage;
    // Every press judges again and counts again.
    for (qint16 presses = 1; presses <= 3; ++presses) {
        press("bQV1pr");
        QCOMPARE(find<QLabel>("label3")->text(), message);
        QCOMPARE(s.formulaRight, qint16(message == rightMessage ? presses : 0));
        QCOMPARE(s.formulaWrong, qint16(message == wrongMessage ? presses : 0));
        QCOMPARE(enabled("bQV1n"), !verdict);
        QVERIFY(enabled("bQV1r"));
        QVERIFY(enabled("bQV1pr"));
        // The answer is locked after the bond message too, so pressing the check again can't judge
        // a corrected answer. A new task unlocks it.
        for (const char *control :
             {"Option1", "Option2", "Option3", "tNE1x", "tNE2x", "tSAE1x", "tSAE2x"})
            QVERIFY2(!enabled(control), control);
    }
    QCOMPARE(s.formulaTasks, qint16(1));
    if (!verdict) {
        // The hint button keeps its state either way; its text is still the hint.
        press("bQV1n");
        QCOMPARE(find<QLabel>("label3")->text(), hintText);
        // Disabled by hand to show that the bond message leaves the button as it finds it and
        // doesn't enable it.
        m_host->ui().bQV1n->setEnabled(false);
        press("bQV1pr");
        QVERIFY(!enabled("bQV1n"));
    }
}

void FormulaPanelTest::earlierChargesCarryOver()
{
    press("bQV1ipkf");
    newTask(101, second(Chlorine)); // Na-Cl
    type("tNE1x", u"1"_s);
    type("tNE2x", u"-1"_s);
    type("tSAE1x", u"1"_s);
    type("tSAE2x", u"1"_s);
    press("Option1");
    press("bQV1pr");
    QCOMPARE(find<QLabel>("label3")->text(), rightMessage);
    // Neither the charges nor the option is entered again. The 1 and -1 of Na-Cl and the ionic
    // pick are still in the state, and they fit K-Br as well, so the answer counts as right.
    newTask(102, second(Bromine)); // K-Br, charge boxes left empty
    QCOMPARE(find<QLabel>("E1x")->text(), u"K"_s);
    type("tSAE1x", u"1"_s);
    type("tSAE2x", u"1"_s);
    press("bQV1pr");
    QCOMPARE(find<QLabel>("label3")->text(), rightMessage);
    QCOMPARE(m_host->state.formulaRight, qint16(2));
}

void FormulaPanelTest::countersStayAtTheirLimit()
{
    PracticeState &s = m_host->state;
    // The largest qint16, so one more step would overflow. All three counters are set at once and
    // each is then pushed by its own event: a new task, a right answer and a wrong one.
    s.formulaTasks = s.formulaRight = s.formulaWrong = 32767;
    press("bQV1ipkf");
    newTask(101, second(Chlorine));
    QCOMPARE(s.formulaTasks, qint16(32767));
    type("tNE1x", u"1"_s);
    type("tNE2x", u"-1"_s);
    type("tSAE1x", u"1"_s);
    type("tSAE2x", u"1"_s);
    press("Option1");
    press("bQV1pr");
    QCOMPARE(s.formulaRight, qint16(32767));
    newTask(101, second(Chlorine));
    // Na with Cl needs 1, so a 2 here makes the answer wrong while the ionic pick from before
    // still passes.
    type("tSAE2x", u"2"_s);
    press("bQV1pr");
    QCOMPARE(find<QLabel>("label3")->text(), wrongMessage);
    QCOMPARE(s.formulaWrong, qint16(32767));
}

QTEST_MAIN(FormulaPanelTest)
#include "tst_formula.moc"
