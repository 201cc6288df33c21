/*
 * Drives the main window and the windows it opens with key events, checking that Return, Enter,
 * Tab, Space and the arrow keys are enough to work them, and that controls offer their captions as
 * accessible names. init() builds a new Form1 over a reset state before each test, and the tests
 * compare the widgets with that same state object. Tests that press keys go through
 * passTitleCard() first, because keys land in whichever window is active. Draws are scripted: a
 * test fills m_random.values just before it triggers a draw, so the element it must answer for is
 * known.
 */
#include "app/Form1.h"
#include "app/Form2.h"
#include "app/Form4.h"
#include "practice/PracticeState.h"
#include "reference/ElementDataWindow.h"
#include "reference/HelpIndexWindow.h"
#include "reference/PeriodicTableWindow.h"
#include "results/ResultsWindow.h"
#include "shells/LocationWindow.h"
#include "shells/ShellPanel.h"

#include "TestDoubles.h"
#include "Watchdog.h"
#include "WindowTesting.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// r values in the middle of their draw steps: Na (101 of 100 to 137) with Cl (150 of 140 to
// 151) for a formula task, Ar (51 of 1 to 54) for a shell task.
constexpr float sodium = 1.5f / 38.0f;
// Of the 12 codes from 140 to 151, 10.5 steps in means 140 + 10 = 150. The extra half step keeps
// float rounding from tipping the draw into a neighbouring code.
constexpr float chlorine = 10.5f / 12.0f;
// Counted from 1, 50.5 of 54 steps gives 1 + 50 = 51.
constexpr float argon = 50.5f / 54.0f;

// A widget without an accessible interface gives an empty string, so it fails a comparison with a
// caption just as an unnamed control does.
QString accessibleName(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

} // namespace

// The state, the random source and the clock are declared before m_form because the form is built
// on them; members are destroyed in reverse order, so they outlive it.
class KeyboardTest : public QObject {
    Q_OBJECT

private:
    PracticeState m_state;
    ScriptedRandom m_random;
    FixedClock m_clock{3600.0f};
    std::unique_ptr<Form1> m_form;

    Form1 &form() { return *m_form; }

    // Keys go to the active window, as the student's keyboard sends them: its shortcuts first,
    // then its focus widget.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWindow *window = QGuiApplication::focusWindow();
        // A failed QVERIFY2 leaves only this helper, not the test that called it. The test is
        // marked as failed but goes on, so a caller that loops has to ask
        // QTest::currentTestFailed() itself.
        QVERIFY2(window, "no active window");
        QTest::keyClick(window, k, mods);
    }
    void type(const QString &text)
    {
        QWindow *window = QGuiApplication::focusWindow();
        QVERIFY2(window, "no active window");
        // Each character is sent as one Latin-1 key click, so the text has to stay within Latin-1.
        // The callers here type plain ASCII.
        for (QChar ch : text)
            QTest::keyClick(window, ch.toLatin1());
    }
    QString focused() const
    {
        // With no focus widget the name is empty, which matches no control, so tabTo() simply goes
        // on tabbing.
        QWidget *w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    // Tab, as often as the student must, to the control of that name.
    void tabTo(const char *name)
    {
        // No key is sent if the control already has the focus. The limit of 40 presses ends the
        // loop when the control is missing from the tab order or disabled, where Tab would
        // otherwise go round for ever.
        for (int i = 0; i < 40 && focused() != QLatin1String(name); ++i) {
            key(Qt::Key_Tab);
            if (QTest::currentTestFailed())
                return;
        }
        // On failure this prints the name of the control where the focus stopped.
        QCOMPARE(focused(), QString::fromUtf8(name));
    }
    void waitActive(QWidget *window) { QVERIFY(QTest::qWaitForWindowActive(window)); }
    void passTitleCard()
    {
        // The title card is the same aboutBox window that showAboutBox() opens later. It has to be
        // active before Return is sent, or key() would find no window or the wrong one.
        waitActive(form().windows().aboutBox.window());
        key(Qt::Key_Return);
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        // The window manager hands the activation on to the window that is left.
        form().activateWindow();
        waitActive(m_form.get());
    }
    // From the menu's accelerator to an accepted name, and back to the main window.
    void startWithName(const QString &first, const QString &surname)
    {
        key(Qt::Key_Z, Qt::ControlModifier);
        Form4 *dialog = form().windows().nameDialog.window();
        QVERIFY(dialog);
        waitActive(dialog);
        // The dialog opens with the focus on its OK button, so the boxes are reached by tabbing
        // away from it and the button by tabbing back.
        QCOMPARE(focused(), u"bTPok"_s);
        tabTo("txtTPime");
        type(first);
        tabTo("txtTPpr");
        type(surname);
        tabTo("bTPok");
        key(Qt::Key_Return);
        // Accepting hides the dialog, and the pointer is still used here, so this check relies on
        // the dialog not being destroyed by the key press.
        QVERIFY(dialog->isHidden());
        QCOMPARE(m_state.studentFirstName, first);
        QCOMPARE(m_state.studentSurname, surname);
        // The tests that follow send keys to the main window, so the activation is taken back here
        // and not left to the window manager.
        form().activateWindow();
        waitActive(m_form.get());
    }

    void openEveryWindow()
    {
        form().startPractice();
        form().showAboutBox();
        m_state.formulaTasks = 1; // as after a task: the results window divides by the tasks
        form().showResults();
        form().showPeriodicTable();
        form().showElementTable();
        form().showHelpIndex();
        form().windows().showHelpPage(HelpPage::Tasks);
        // The script has to be in place before drawShellTask() reads it, and the task has to be
        // drawn before the location window opens, since that window marks the drawn element.
        m_random.values = {argon};
        form().shellPanel().drawShellTask();
        form().shellPanel().showLocationWindow();
    }

private slots:
    void init()
    {
        // The state is put back in place, not replaced by another object, and before the form is
        // built, so the new form starts from default values.
        m_state = PracticeState{};
        m_random.values.clear();
        m_form = std::make_unique<Form1>(m_state, m_random, m_clock);
    }
    void cleanup()
    {
        // The unique_ptr lets go of the form before the remaining windows are deleted. If the
        // sweep reached the form first, the pointer would delete it a second time.
        m_form.reset();
        deleteAllWindows();
    }

    void returnPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        const struct {
            const char *window;
            const char *button;
        } buttons[] = {{"Form1", "bQV1z"},    {"Form1", "bQV1pr"},   {"Form2", "bVok"},
                       {"Form4", "bTPok"},    {"Form3", "bPSEok"},   {"Form11", "Command1"},
                       {"Form5", "Command1"}, {"Form5", "Command4"}, {"Form12", "Command1"},
                       {"Form6", "Command1"}};
        for (const auto &b : buttons) {
            // Ten buttons with two keys each give 20 rows, named like "Form5 Command4, Enter".
            for (const auto &[keyName, k] :
                 {std::pair{"Return", Qt::Key_Return}, std::pair{"Enter", Qt::Key_Enter}}) {
                QTest::addRow("%s %s, %s", b.window, b.button, keyName)
                    << QString::fromUtf8(b.window) << QString::fromUtf8(b.button) << int(k);
            }
        }
    }
    // Each row first brings the program to the same point, with a formula task and a shell task
    // both drawn, so that the task buttons are there to be reached. Only then is the row's window
    // opened and its button pressed by key.
    void returnPressesTheFocusedButton()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(int, key);
        passTitleCard();
        form().startPractice();
        form().showTaskTypeChooser();
        form().ui().bQV1ipkf->click();
        m_random.values = {sodium, chlorine};
        form().ui().bQV1nf->click();
        form().ui().bQV1dekr->click();
        // Assigning a new list drops the formula script, so the shell draw starts at argon.
        m_random.values = {argon};
        form().ui().bQV1ne->click();

        QWidget *w = nullptr;
        if (window == u"Form1"_s) {
            form().activateWindow();
            w = m_form.get();
        } else if (window == u"Form2"_s) {
            form().showAboutBox();
            w = form().windows().aboutBox.window();
        } else if (window == u"Form4"_s) {
            w = form().windows().nameDialog.show();
        } else if (window == u"Form3"_s) {
            form().showPeriodicTable();
            w = form().windows().periodicTable.window();
        } else if (window == u"Form11"_s) {
            form().showElementTable();
            w = form().windows().elementTable.window();
        } else if (window == u"Form5"_s) {
            form().showHelpIndex();
            w = form().windows().helpIndex.window();
        } else if (window == u"Form12"_s) {
            form().showResults();
            w = form().windows().results.window();
        } else {
            // This branch stands for Form6, the one name in the data without a test of its own. A
            // window added to the data needs its own branch, or it would end up here.
            form().ui().bQV1le->click();
            w = form().shellPanel().locationWindow();
        }
        QVERIFY(w);
        waitActive(w);
        auto *target = w->findChild<QAbstractButton *>(button);
        QVERIFY(target);
        // The spy is set before tabbing, so a button pressed by accident on the way would also be
        // counted.
        QSignalSpy clicks(target, &QAbstractButton::clicked);
        tabTo(button.toUtf8().constData());
        // Qt reports the Enter key of the number pad with KeypadModifier, so the simulated key
        // carries it too.
        const auto mods = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        // A key held down repeats, and presses only once, as Space does.
        QKeyEvent repeat(QEvent::KeyPress, key, mods, QString(), true);
        // The event goes straight to the button because keyClick() cannot mark a key as
        // auto-repeated. No real press came before it, so the count has to be 0 here and 1 after
        // the genuine click below.
        QApplication::sendEvent(target, &repeat);
        QCOMPARE(clicks.count(), 0);
        // The fetched local variable key hides the method of the same name, hence this->.
        this->key(Qt::Key(key), mods);
        QCOMPARE(clicks.count(), 1);
    }

    void returnPressesNothingElse()
    {
        passTitleCard();
        startWithName(u"Ana"_s, u"Novak"_s);
        form().showTaskTypeChooser();
        form().ui().bQV1ipkf->click();
        m_random.values = {sodium, chlorine};
        form().ui().bQV1nf->click();
        const Form1Ui &u = form().ui();
        // Both spies are created after the draw above, so its own click is not counted and both
        // must still be at 0 further down.
        QSignalSpy checks(u.bQV1pr, &QAbstractButton::clicked);
        QSignalSpy news(u.bQV1nf, &QAbstractButton::clicked);

        // A formula box keeps its line break.
        tabTo("tSAE1x");
        key(Qt::Key_Return);
        // Return enters both characters, carriage return and line feed, as text.
        QCOMPARE(u.tSAE1x->text(), u"\r\n"_s);
        // An option is not a command button.
        tabTo("Option1");
        key(Qt::Key_Return);
        QVERIFY(!u.Option1->isChecked());
        // 0 means that no bond is chosen; Option1 would have set 1.
        QCOMPARE(m_state.chosenBond, qint16(0));
        QCOMPARE(checks.count(), 0);
        QCOMPARE(news.count(), 0);

        // A name box does nothing, and nothing else of the dialog runs.
        key(Qt::Key_Z, Qt::ControlModifier);
        Form4 *dialog = form().windows().nameDialog.window();
        waitActive(dialog);
        tabTo("txtTPime");
        // Emptied first, so that the comparison below sees only what is typed here, whatever name
        // the box held before.
        dialog->ui.txtTPime->clear();
        type(u"Eva"_s);
        key(Qt::Key_Return);
        key(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(dialog->ui.txtTPime->text(), u"Eva"_s);
        QVERIFY(!dialog->isHidden());
        // The typed name reaches the state only through OK, so the name accepted earlier must
        // still stand.
        QCOMPARE(m_state.studentFirstName, u"Ana"_s);
        // Shift+Return is not Return.
        tabTo("bTPok");
        key(Qt::Key_Return, Qt::ShiftModifier);
        QVERIFY(!dialog->isHidden());
    }

    void nameBoxesAreNamedByTheirLabels()
    {
        passTitleCard();
        // startPractice() opens the name dialog, so no accelerator and no active window are needed
        // here.
        form().startPractice();
        Form4 *dialog = form().windows().nameDialog.window();
        QCOMPARE(accessibleName(dialog->ui.txtTPime), u"IME :"_s);
        QCOMPARE(accessibleName(dialog->ui.txtTPpr), u"PRIIMEK :"_s);
        // The name alone would not show where it came from, so the label relation is read as well:
        // the surname box has to be tied to Label2 and not to Label1, the label of the first name.
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(dialog->ui.txtTPpr);
        QList<QObject *> labels;
        for (const auto &relation : box->relations(QAccessible::Label))
            labels << relation.first->object();
        QVERIFY(labels.contains(dialog->ui.Label2));
        QVERIFY(!labels.contains(dialog->ui.Label1));
    }

    void captionsNameTheControls_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const char *rows[][3] = {
            {"Form1", "Option1", "Ionska vez"},
            {"Form1", "Option2", "Kovalentna polarna vez"},
            {"Form1", "Option3", "Kovalentna nepolarna vez"},
            {"Form1", "bQV1pr", "PREVERI REŠITEV"},
            {"Form1", "bQV1ipkf", "IZPOLNJEVANJE PREPROSTIH KEMIJSKIH FORMUL"},
            {"Form1", "bQV1n", ">>>"},
            {"Form1", "bQV1le", "Lokacija elementa"},
            {"Form1", "lQV1pe", "1.  2.   3.   4.   5.  6.  7."},
            {"Form4", "Frame1", "Vpiši ime in priimek"},
            {"Form4", "Label1", "IME :"},
            {"Form4", "bTPok", "OK"},
            {"Form2", "bVok", "OK"},
            {"Form12", "Command1", "OVEŽI"},
            {"Form12", "Label5", "Število pravilno rešenih nalog :"},
            {"Form3", "bPSEok", "Zapri"},
            {"Form11", "Command1", "OK"},
            {"Form5", "Command3", "Rezultati reševanja nalog"},
        };
        // fromUtf8 is needed because the expected names hold letters outside ASCII, such as Š and
        // Ž.
        for (const auto &row : rows)
            QTest::addRow("%s %s", row[0], row[1])
                << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1])
                << QString::fromUtf8(row[2]);
    }
    void captionsNameTheControls()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        openEveryWindow();
        QWidget *w = nullptr;
        // The window has to be matched first because control names repeat: Command1 exists in
        // Form5, Form11 and Form12. findChild then searches all levels below that window.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == window)
                w = top->findChild<QWidget *>(control);
        QVERIFY(w);
        QCOMPARE(accessibleName(w), name);
    }

    // Every window: each control with a caption is named by it, and no box by a frame's caption.
    void everyCaptionIsAName()
    {
        openEveryWindow();
        int named = 0;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            for (QWidget *w : top->findChildren<QWidget *>()) {
                QString caption = captionOf(w);
                // The ampersand only marks the mnemonic letter in a caption and is not part of the
                // accessible name, so "&OK" would be expected as "OK".
                caption.remove(u'&');
                if (!caption.isEmpty()) {
                    QCOMPARE(accessibleName(w), caption);
                    ++named;
                }
                // Only boxes placed directly in a frame are checked. A box that took the frame's
                // title would be announced by the name of the group and not by its own.
                if (qobject_cast<QLineEdit *>(w))
                    if (auto *frame = qobject_cast<QGroupBox *>(w->parentWidget()))
                        QVERIFY(accessibleName(w) != frame->title());
            }
        }
        // Without this floor the test would pass even if no window had opened or captionOf() had
        // returned nothing, since the loops would then compare nothing.
        QVERIFY(named > 100);
    }

    void formulaTaskByKeyboardAlone()
    {
        passTitleCard();
        startWithName(u"Ana"_s, u"Novak"_s);
        const Form1Ui &u = form().ui();
        tabTo("bQV1z");
        key(Qt::Key_Return);
        QCOMPARE(u.label3->text(), u"Izberi vrsto nalog"_s);
        tabTo("bQV1ipkf");
        key(Qt::Key_Return);
        QVERIFY(!u.bQV1nf->isHidden());
        tabTo("bQV1nf");
        // Set before the key press, because Return on the draw button runs the draw at once.
        m_random.values = {sodium, chlorine};
        key(Qt::Key_Return);
        QCOMPARE(u.E1x->text(), u"Na"_s);
        QCOMPARE(u.E2x->text(), u"Cl"_s);

        // Tab enters the options once; Space picks one, the arrow keys move the pick.
        tabTo("Option1");
        key(Qt::Key_Space);
        QCOMPARE(m_state.chosenBond, qint16(1));
        key(Qt::Key_Right);
        QVERIFY(u.Option2->isChecked());
        QCOMPARE(m_state.chosenBond, qint16(2));
        // The tNE boxes are usable only with Option1. The pick has to return to it before they are
        // filled in, as Tab skips disabled boxes.
        QVERIFY(!u.tNE1x->isEnabled());
        key(Qt::Key_Left);
        QVERIFY(u.Option1->isChecked());
        QCOMPARE(m_state.chosenBond, qint16(1));
        QVERIFY(u.tNE1x->isEnabled() && u.tNE2x->isEnabled());

        tabTo("tSAE1x");
        type(u"1"_s);
        tabTo("tSAE2x");
        type(u"1"_s);
        tabTo("tNE1x");
        type(u"1"_s);
        tabTo("tNE2x");
        // With Option1 chosen, the entries 1, 1, 1 and -1 are the answer that the check accepts
        // for Na and Cl.
        type(u"-1"_s);
        tabTo("bQV1pr");
        key(Qt::Key_Return);
        QCOMPARE(u.label3->text(), u"Formulo si pravilno rešil."_s);
        QCOMPARE(m_state.formulaRight, qint16(1));
        // This button becomes enabled only once an answer has been checked.
        QVERIFY(u.bQV1r->isEnabled());
    }

    void shellTaskByKeyboardAlone()
    {
        passTitleCard();
        startWithName(u"Ana"_s, u"Novak"_s);
        const Form1Ui &u = form().ui();
        tabTo("bQV1z");
        key(Qt::Key_Return);
        tabTo("bQV1dekr");
        key(Qt::Key_Return);
        QVERIFY(!u.bQV1ne->isHidden());
        tabTo("bQV1ne");
        m_random.values = {argon};
        key(Qt::Key_Return);
        QCOMPARE(u.EKE->text(), u"Ar"_s);
        tabTo("tQV1re");
        // Argon has 18 electrons: 2 + 8 + 8 = 18. The answer is typed with a space after each
        // comma, which the check has to accept.
        type(u"2, 8, 8"_s);
        tabTo("bQV1pr2");
        key(Qt::Key_Return);
        QCOMPARE(u.label3->text(), u"Razporeditev elektronov si pravilno zapisal."_s);
        QCOMPARE(m_state.shellRight, qint16(1));
    }

    // The box keeps its limit's worth, and the name goes whole onto the results window; a cost
    // that grows with the pasted text would keep the watchdog waiting.
    void pastedMillionCharacterName()
    {
        const Watchdog watchdog(std::chrono::seconds(120));
        passTitleCard();
        key(Qt::Key_Z, Qt::ControlModifier);
        Form4 *dialog = form().windows().nameDialog.window();
        waitActive(dialog);
        // 32767 is the default limit of QLineEdit.
        QCOMPARE(dialog->ui.txtTPime->maxLength(), 32767);
        QCOMPARE(dialog->ui.txtTPpr->maxLength(), 32767);

        const QString pasted(1'000'000, u'a');
        QApplication::clipboard()->setText(pasted);
        tabTo("txtTPime");
        key(Qt::Key_V, Qt::ControlModifier);
        // repaint() paints at once, so the cost of drawing the long text falls under the watchdog
        // too.
        dialog->repaint();
        // Of the 1,000,000 characters the first 32767 stay and the other 967,233 are dropped.
        QCOMPARE(dialog->ui.txtTPime->text(), pasted.left(32767));
        tabTo("txtTPpr");
        type(u"Novak"_s);
        tabTo("bTPok");
        key(Qt::Key_Return);
        QVERIFY(dialog->isHidden());
        QCOMPARE(m_state.studentFirstName, pasted.left(32767));

        // Opened again and again, it shows the whole name each time.
        m_state.formulaTasks = 1;
        for (int i = 0; i < 3; ++i) {
            form().showResults();
            ResultsWindow *results = form().windows().results.window();
            QVERIFY(QTest::qWaitForWindowExposed(results));
            results->repaint();
            QCOMPARE(results->findChild<QLabel *>(u"Label18"_s)->text(), pasted.left(32767));
            results->close();
            // Unloading happens after close() returns, so the event loop has to run until it is
            // done. Otherwise the next round could meet the old window instead of a new one.
            QTRY_VERIFY(!form().windows().results.isLoaded());
        }
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here, after the class.
QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
