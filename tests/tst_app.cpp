/*
 * Drives the main window and the windows it opens through menus, buttons and keys, then checks the
 * widgets and the practice state. Each test starts from an empty state and a newly built Form1,
 * and afterwards the form and then the remaining windows are deleted. At start-up only the about
 * box is visible, so tests that need the main window first click that box away. The tests cover
 * start-up, practice start, the name dialog, the chooser, the shortcuts and the ways to end the
 * program.
 */
#include "app/Form1.h"
#include "app/Form2.h"
#include "app/Form4.h"
#include "formula/FormulaPanel.h"
#include "platform/Colors.h"
#include "platform/Shape.h"
#include "practice/PracticeState.h"
#include "shells/ShellPanel.h"

#include "TestDoubles.h"
#include "WindowTesting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Types any text, Slovene letters included, key by key.
void typeInto(QWidget *box, const QString &text)
{
    // Each character travels as the event's text with an unknown key code, so a letter such as Š
    // needs no key of its own. An empty string sends nothing.
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Compares field by field. A field added to PracticeState must be added here too, or a change in
// it would go unnoticed.
bool sameState(const PracticeState &a, const PracticeState &b)
{
    return a.studentFirstName == b.studentFirstName && a.studentSurname == b.studentSurname &&
           a.taskText == b.taskText && a.hintText == b.hintText && a.spareText == b.spareText &&
           a.expectedBond == b.expectedBond && a.chosenBond == b.chosenBond &&
           a.element1Code == b.element1Code && a.element2Code == b.element2Code &&
           a.element1Charge == b.element1Charge && a.element2Charge == b.element2Charge &&
           a.ruleCount1 == b.ruleCount1 && a.ruleCount2 == b.ruleCount2 &&
           a.enteredCharge1 == b.enteredCharge1 && a.enteredCharge2 == b.enteredCharge2 &&
           a.enteredCount1 == b.enteredCount1 && a.enteredCount2 == b.enteredCount2 &&
           a.shellElementIndex == b.shellElementIndex && a.expectedShells == b.expectedShells &&
           a.formulaTasks == b.formulaTasks && a.formulaRight == b.formulaRight &&
           a.formulaWrong == b.formulaWrong && a.shellTasks == b.shellTasks &&
           a.shellRight == b.shellRight && a.shellWrong == b.shellWrong &&
           a.scorePercent == b.scorePercent;
}

} // namespace

// Qt Test calls init() before and cleanup() after each test function, and again for each data row,
// so a row doesn't see the windows of the one before.
class AppTest : public QObject {
    Q_OBJECT

private:
    PracticeState m_state;
    ScriptedRandom m_random;
    FixedClock m_clock{3600.0f};
    // Declared last, so it is destroyed before the state, random source and clock it was built
    // with.
    std::unique_ptr<Form1> m_form;

    Form1 &form() { return *m_form; }
    template <class T = QWidget> T *find(const char *name)
    {
        m_form->ui();
        auto *w = m_form->findChild<T *>(QString::fromUtf8(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    // Clicks the start-up box's OK, which hides the box and shows the main window, then waits
    // until that window is on screen. QVERIFY returns from this helper only: on failure the test
    // is marked as failed, but the caller runs on.
    void passTitleCard()
    {
        form().windows().aboutBox.window()->ui.bVok->click();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }
    // A window becomes active only after the window system has answered, and shortcuts depend on
    // the active window, so this waits before any key is sent.
    void activateMain()
    {
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }

private slots:
    void init()
    {
        // The form writes into this very object and the tests read it afterwards, so it is emptied
        // in place before the new form is built on it.
        m_state = PracticeState{};
        m_form = std::make_unique<Form1>(m_state, m_random, m_clock);
    }
    void cleanup()
    {
        // The form must go first. It is a top-level window, so deleteAllWindows() would otherwise
        // delete it while the unique_ptr still owned it, and it would be deleted twice.
        m_form.reset();
        deleteAllWindows();
    }

    void practiceStateStartsEmpty()
    {
        // Declared without braces, plain integers get no zero from the declaration itself, so this
        // checks that the struct supplies the zeros.
        const PracticeState fresh;
        QVERIFY(fresh.studentFirstName.isEmpty() && fresh.studentSurname.isEmpty() &&
                fresh.taskText.isEmpty() && fresh.hintText.isEmpty() && fresh.spareText.isEmpty() &&
                fresh.expectedShells.isEmpty());
        const qint16 numbers[] = {
            fresh.expectedBond,      fresh.chosenBond,     fresh.element1Code,  fresh.element2Code,
            fresh.element1Charge,    fresh.element2Charge, fresh.ruleCount1,    fresh.ruleCount2,
            fresh.enteredCharge1,    fresh.enteredCharge2, fresh.enteredCount1, fresh.enteredCount2,
            fresh.shellElementIndex, fresh.formulaTasks,   fresh.formulaRight,  fresh.formulaWrong,
            fresh.shellTasks,        fresh.shellRight,     fresh.shellWrong,    fresh.scorePercent};
        for (qint16 n : numbers)
            QCOMPARE(n, qint16(0));
    }

    void counterSaturates_data()
    {
        QTest::addColumn<qint16>("before");
        QTest::addColumn<qint16>("after");
        QTest::newRow("zero") << qint16(0) << qint16(1);
        // 32767 is the largest qint16. From 32766 the counter still rises by one; at 32767 it must
        // stay put instead of wrapping to a negative number.
        QTest::newRow("below limit") << qint16(32766) << qint16(32767);
        QTest::newRow("at limit") << qint16(32767) << qint16(32767);
    }
    void counterSaturates()
    {
        QFETCH(qint16, before);
        QFETCH(qint16, after);
        qint16 c = before;
        raiseCounter(c);
        QCOMPARE(c, after);
    }

    void startUpShowsOnlyTheAboutBox()
    {
        Form2 *about = form().windows().aboutBox.window();
        QVERIFY(about);
        QVERIFY(!about->isHidden());
        // The main window already exists here but is held back until the about box is dismissed.
        QVERIFY(form().isHidden());
        QCOMPARE(about->windowTitle(), u"VIZITKA"_s);
        about->ui.bVok->click();
        // OK hides the box and leaves it loaded, while its close box unloads it, as
        // aboutBoxCloseBoxAtStartUpShowsMainWindow() checks.
        QVERIFY(about->isHidden());
        QVERIFY(form().windows().aboutBox.isLoaded());
        QVERIFY(!form().isHidden());
    }

    void vizitkaLeavesOneAboutBox()
    {
        passTitleCard();
        Form2 *first = form().windows().aboutBox.window();
        form().ui().mVizitka->trigger();
        // The menu brings back the loaded box instead of making another, so the pointer stays the
        // same after both triggers.
        QCOMPARE(form().windows().aboutBox.window(), first);
        QVERIFY(!first->isHidden());
        form().ui().mVizitka->trigger();
        QCOMPARE(form().windows().aboutBox.window(), first);
        int aboutBoxes = 0;
        // The slot knows of one window only. Counting over the top-level windows would also find a
        // second Form2 that the slot doesn't hold.
        for (QWidget *w : QApplication::topLevelWidgets())
            aboutBoxes += qobject_cast<Form2 *>(w) != nullptr;
        QCOMPARE(aboutBoxes, 1);
        first->ui.bVok->click();
        QVERIFY(first->isHidden());
        QVERIFY(!form().isHidden());
    }

    void aboutBoxCloseBoxAtStartUpShowsMainWindow()
    {
        Form2 *about = form().windows().aboutBox.window();
        // A new window may reuse the old one's address: tell them apart by a mark.
        about->setProperty("first", true);
        about->close();
        // The window may be unloaded only at a later turn of the event loop, so QTRY_VERIFY keeps
        // processing events until the slot is empty or its time runs out.
        QTRY_VERIFY(!form().windows().aboutBox.isLoaded());
        QVERIFY(!form().isHidden());
        // Shown again later, it loads afresh and its "OK" still works.
        form().ui().mVizitka->trigger();
        Form2 *again = form().windows().aboutBox.window();
        QVERIFY(again);
        QVERIFY(!again->property("first").isValid());
        again->ui.bVok->click();
        QVERIFY(again->isHidden());
    }

    // Every member of every window's ui struct is the control of its own name in that window.
    void uiMembersAreTheirControls()
    {
        using Members = std::vector<std::pair<const char *, QObject *>>;
        WindowHost &host = form().windows();
        const auto membersOf = [](const auto &ui) {
            Members all;
            ui.addMembers(all);
            return all;
        };
        Members main = membersOf(form().ui());
        // The qualified call runs the addMembers() of the Form1Menus base and appends to the same
        // list, so those members are checked along with the window's others.
        form().ui().Form1Menus::addMembers(main);
        // The formula and shell panels are paired with the main window because their controls live
        // on it. Inside braces the parts are evaluated from left to right, so show() has loaded a
        // window by the time window() is asked for it in the same row.
        const QList<std::pair<QWidget *, Members>> windows = {
            {&form(), main},
            {&form(), membersOf(form().formulaPanel().ui())},
            {&form(), membersOf(form().shellPanel().ui())},
            {host.aboutBox.show(), membersOf(host.aboutBox.window()->ui)},
            {host.nameDialog.show(), membersOf(host.nameDialog.window()->ui)},
            {host.periodicTable.show(), membersOf(host.periodicTable.window()->ui)},
            {host.elementTable.show(), membersOf(host.elementTable.window()->ui)},
            {host.helpIndex.show(), membersOf(host.helpIndex.window()->ui)},
            {host.interfaceHelp.show(), membersOf(host.interfaceHelp.window()->ui)},
            {host.resultsHelp.show(), membersOf(host.resultsHelp.window()->ui)},
            {host.taskHelp.show(), membersOf(host.taskHelp.window()->ui)},
            {host.databaseHelp.show(), membersOf(host.databaseHelp.window()->ui)},
            {host.results.show(), membersOf(host.results.window()->ui)},
        };
        for (const auto &[window, members] : windows) {
            QVERIFY(!members.empty());
            for (const auto &[name, member] : members) {
                const QString expected = QString::fromUtf8(name);
                const QString where = window->objectName() + u'.' + expected;
                // The null check comes first because the next ones follow the pointer.
                QVERIFY2(member, qPrintable(where + u" is null"_s));
                QVERIFY2(member->objectName() == expected,
                         qPrintable(where + u" is "_s + member->objectName()));
                // The search by name must give exactly this object. A second child of the same
                // name would make a lookup by name ambiguous.
                const auto named = window->findChildren<QObject *>(expected);
                QVERIFY2(named == QList<QObject *>{member},
                         qPrintable(where + u" is not unique"_s));
            }
        }
        // The location window's labels, by the names they are kept under.
        form().shellPanel().showLocationWindow();
        LocationWindow *location = form().shellPanel().locationWindow();
        QVERIFY(location->ui().Command1 == location->findChild<QPushButton *>(u"Command1"_s));
        // One label for each of the 81 cells of locationGrid(). The constructor stores each under
        // its cell's name, and the loop checks that the widget carries that name too.
        QCOMPARE(location->ui().labels.size(), 81);
        for (auto it = location->ui().labels.cbegin(); it != location->ui().labels.cend(); ++it)
            QCOMPARE(it.value()->objectName(), it.key());
    }

    void nothingTakesFocusBeforePracticeStart()
    {
        passTitleCard();
        activateMain();
        QTest::keyClick(m_form.get(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // Passes when Tab leaves the focus nowhere, on the window itself, on a widget that can't
        // be seen or on one that refuses focus. What must not happen is that it lands on a visible
        // control that takes keys.
        QVERIFY(!focus || focus == m_form.get() || !focus->isVisible() ||
                focus->focusPolicy() == Qt::NoFocus);
    }

    void startPracticeRevealsStart()
    {
        passTitleCard();
        form().ui().mZačni->trigger();
        const Form1Ui &u = form().ui();
        QCOMPARE(u.label3->text(), u"Program ti bo pripravil naloge iz kemije"_s);
        QVERIFY(!u.bQV1z->isHidden());
        QVERIFY(!u.bQV1r->isHidden());
        // The result button appears disabled at practice start. Checking a shell answer enables
        // it.
        QVERIFY(!u.bQV1r->isEnabled());
        QCOMPARE(u.Shape3->borderColor(), platform::rgb(8, 128, 0));
        QCOMPARE(u.Shape3->borderWidth(), 1);
        for (auto *s : {u.Shape14, u.Shape15, u.Shape16, u.Shape17})
            QVERIFY(!s->isHidden());
        Form4 *dialog = form().windows().nameDialog.window();
        QVERIFY(dialog && !dialog->isHidden());
        QCOMPARE(dialog->windowTitle(), u"TVOJI PODATKI"_s);
        // The dialog opens with the focus on OK, not on a text box.
        QCOMPARE(dialog->focusWidget(), dialog->ui.bTPok);
        // The task type buttons wait for a click on bQV1z.
        QVERIFY(u.bQV1ipkf->isHidden());
    }

    void secondStartChangesNoField()
    {
        passTitleCard();
        // Counts, name and task text get values so that a reset would show as a difference.
        m_state.formulaTasks = 3;
        m_state.shellRight = 2;
        m_state.studentFirstName = u"Ana"_s;
        m_state.taskText = u"x"_s;
        form().ui().mZačni->trigger();
        // The copy is taken after the first start, so the comparison covers the click on bQV1z and
        // the second start.
        const PracticeState before = m_state;
        form().ui().bQV1z->click();
        form().ui().mZačni->trigger();
        QVERIFY(sameState(before, m_state));
        // The chooser stays, the start text and frame come back.
        QVERIFY(!form().ui().bQV1ipkf->isHidden());
        QCOMPARE(form().ui().label3->text(), u"Program ti bo pripravil naloge iz kemije"_s);
        // The first start left this button disabled. Once something has enabled it, a further
        // start must not disable it again.
        form().ui().bQV1r->setEnabled(true);
        form().ui().mZačni->trigger();
        QVERIFY(form().ui().bQV1r->isEnabled());
    }

    void nameDialog_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("both empty") << u""_s << u""_s << false;
        QTest::newRow("first empty") << u""_s << u"Novak"_s << false;
        QTest::newRow("surname empty") << u"Ana"_s << u""_s << false;
        QTest::newRow("both filled") << u"Ana"_s << u"Novak"_s << true;
        // Only an empty box is refused. Blanks count as a name and nothing is trimmed, so " Špela
        // " must reach the state with both its blanks.
        QTest::newRow("blanks only") << u"  "_s << u" "_s << true;
        QTest::newRow("kept as typed") << u" Špela "_s << u"ŽAGAR"_s << true;
    }
    void nameDialog()
    {
        QFETCH(QString, first);
        QFETCH(QString, surname);
        QFETCH(bool, accepted);
        passTitleCard();
        form().ui().mZačni->trigger();
        Form4 *dialog = form().windows().nameDialog.window();
        typeInto(dialog->ui.txtTPime, first);
        typeInto(dialog->ui.txtTPpr, surname);
        dialog->ui.bTPok->click();
        // Accepting hides the dialog and stores both names. Refusing keeps it open and stores
        // neither: with only "Novak" typed as surname, the surname in the state stays empty too.
        QCOMPARE(dialog->isHidden(), accepted);
        QCOMPARE(m_state.studentFirstName, accepted ? first : QString());
        QCOMPARE(m_state.studentSurname, accepted ? surname : QString());
    }

    void nameDialogKeepsTextsUntilItsCloseBox()
    {
        passTitleCard();
        form().ui().mZačni->trigger();
        Form4 *dialog = form().windows().nameDialog.window();
        dialog->ui.txtTPime->setText(u"Ana"_s);
        dialog->ui.txtTPpr->setText(u"Novak"_s);
        dialog->ui.bTPok->click();
        form().ui().mZačni->trigger();
        // OK merely hides the dialog, so the next start shows the same object with its texts still
        // in the boxes.
        QCOMPARE(form().windows().nameDialog.window(), dialog);
        QCOMPARE(dialog->ui.txtTPime->text(), u"Ana"_s);
        dialog->ui.txtTPpr->setText(u"Kos"_s);
        dialog->ui.bTPok->click();
        QCOMPARE(m_state.studentSurname, u"Kos"_s);

        form().ui().mZačni->trigger();
        // The close box unloads the dialog and its texts. The new one starts with empty boxes,
        // while the names stored by the last OK stay in the state.
        dialog->close();
        QTRY_VERIFY(!form().windows().nameDialog.isLoaded());
        form().ui().mZačni->trigger();
        Form4 *fresh = form().windows().nameDialog.window();
        QVERIFY(fresh->ui.txtTPime->text().isEmpty());
        QVERIFY(fresh->ui.txtTPpr->text().isEmpty());
        QCOMPARE(m_state.studentFirstName, u"Ana"_s);
        QCOMPARE(m_state.studentSurname, u"Kos"_s);
    }

    void chooser()
    {
        passTitleCard();
        const Form1Ui &u = form().ui();
        // Before any practice start the panel is empty and the chooser stays shut.
        form().showTaskTypeChooser();
        QVERIFY(u.bQV1ipkf->isHidden());
        QVERIFY(u.label3->text().isEmpty());

        form().ui().mZačni->trigger();
        u.bQV1z->click(); // works while the name dialog is still open
        QVERIFY(!form().windows().nameDialog.window()->isHidden());
        QCOMPARE(u.label3->text(), u"Izberi vrsto nalog"_s);
        QCOMPARE(u.Frame1->title(), u"Možnosti :"_s);
        for (QWidget *w : {static_cast<QWidget *>(u.bQV1ipkf), static_cast<QWidget *>(u.bQV1dekr)})
            QVERIFY(!w->isHidden() && w->isEnabled());
        QVERIFY(!u.bQV1n->isHidden());
        // The hint button becomes visible with the chooser but can't be clicked yet.
        QVERIFY(!u.bQV1n->isEnabled());
        for (auto *s : {u.Shape18, u.Shape19, u.Shape20, u.Shape21, u.Shape22, u.Shape23})
            QVERIFY(!s->isHidden());
        // A second click with the chooser already open leaves the same instruction text.
        u.bQV1z->click();
        QCOMPARE(u.label3->text(), u"Izberi vrsto nalog"_s);
    }

    void acceleratorsActInMainWindowOnly_data()
    {
        QTest::addColumn<bool>("focusInBox");
        QTest::newRow("focus on a button") << false;
        QTest::newRow("focus in a text box") << true;
    }
    void acceleratorsActInMainWindowOnly()
    {
        QFETCH(bool, focusInBox);
        passTitleCard();
        activateMain();
        // The spies keep counting through the whole test. For Ctrl+Z the total goes to 1, stays at
        // 1 while the name dialog is active, and reaches 2 back in the main window.
        QSignalSpy start(form().ui().mZačni, &QAction::triggered);
        QSignalSpy exit(form().ui().mIzhod, &QAction::triggered);
        QSignalSpy periodic(form().ui().mPsistem, &QAction::triggered);
        QSignalSpy help(form().ui().mPom, &QAction::triggered);
        QTest::keyClick(m_form.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(start.count(), 1);
        // The name dialog is the active window now: nothing of the main window runs.
        QVERIFY(QTest::qWaitForWindowActive(form().windows().nameDialog.window()));
        QTest::keyClick(form().windows().nameDialog.window(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(form().windows().nameDialog.window(), Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(form().windows().nameDialog.window(), Qt::Key_F1);
        QCOMPARE(start.count(), 1);
        QCOMPARE(periodic.count(), 0);
        QCOMPARE(help.count(), 0);

        activateMain();
        QWidget *target = m_form.get();
        // In a text box Ctrl+Z and Ctrl+X normally mean undo and cut. This row puts the focus in
        // one to show that the main window's shortcuts win there. The box is shown by hand because
        // it stays hidden until the first shell draw, and a hidden widget can't take the focus.
        if (focusInBox) {
            auto *box = form().ui().tQV1re;
            box->show();
            box->setText(u"2, 8"_s);
            box->setFocus();
            QCOMPARE(QApplication::focusWidget(), box);
            target = box;
        }
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(start.count(), 2);
        // Ctrl+Z has just brought up the name dialog, which may take over as active window, so the
        // main window is activated again before the next key.
        activateMain();
        if (focusInBox)
            form().ui().tQV1re->setFocus();
        QTest::keyClick(focusInBox ? static_cast<QWidget *>(form().ui().tQV1re) : m_form.get(),
                        Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(periodic.count(), 1);
        activateMain();
        QTest::keyClick(m_form.get(), Qt::Key_F1);
        QCOMPARE(help.count(), 1);
        activateMain();
        if (focusInBox)
            form().ui().tQV1re->setFocus();
        // Ctrl+X comes last because it ends the program.
        QSignalSpy ended(m_form.get(), &Form1::programEnded);
        QTest::keyClick(focusInBox ? static_cast<QWidget *>(form().ui().tQV1re) : m_form.get(),
                        Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(exit.count(), 1);
        QCOMPARE(ended.count(), 1);
        if (focusInBox)
            QCOMPARE(form().ui().tQV1re->text(), u"2, 8"_s); // neither undone nor cut
    }

    void acceleratorsSleepAtStartUp()
    {
        QSignalSpy start(form().ui().mZačni, &QAction::triggered);
        Form2 *about = form().windows().aboutBox.window();
        about->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        // While the about box is up, the key goes to that window and must not start practice
        // behind it.
        QTest::keyClick(about, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(start.count(), 0);
    }

    void exitEndsEverything()
    {
        passTitleCard();
        form().ui().mZačni->trigger();
        // The about box and the name dialog are now both open, so leaving has to deal with more
        // than the main window.
        form().ui().mVizitka->trigger();
        QSignalSpy ended(m_form.get(), &Form1::programEnded);
        form().ui().mIzhod->trigger();
        QCOMPARE(ended.count(), 1);
        QVERIFY(form().isHidden());
        // Checked without waiting: both slots must be empty by the time trigger() returns, not at
        // some later turn of the event loop.
        QVERIFY(!form().windows().aboutBox.isLoaded());
        QVERIFY(!form().windows().nameDialog.isLoaded());
    }

    void closeBoxOfMainWindowEndsTheProgram()
    {
        passTitleCard();
        form().ui().mZačni->trigger();
        QSignalSpy ended(m_form.get(), &Form1::programEnded);
        // close() gives true only if the window accepts being closed. The end must then be
        // signalled once, just as by the exit menu, and the open name dialog must be unloaded.
        QVERIFY(form().close());
        QCOMPARE(ended.count(), 1);
        QVERIFY(!form().windows().nameDialog.isLoaded());
    }
};

// QTEST_MAIN supplies a main() that creates the QApplication and runs the private slots as tests.
// The moc include after it is needed because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(AppTest)
#include "tst_app.moc"
