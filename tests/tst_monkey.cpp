// Random use of the whole program: presses, menu commands, accelerators, typing and close
// boxes in any order, with the program's invariants checked after every step. The seed is
// printed; MONKEY_SEED=n replays one run, MONKEY_STEPS=n sets its length.

#include "app/Form1.h"
#include "formula/FormulaCodes.h"
#include "platform/Colors.h"
#include "practice/PracticeState.h"
#include "shells/LocationGrid.h"
#include "shells/ShellTable.h"

#include "TestDoubles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QtTest>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Qt's message handler is a plain function without a context pointer, so what it collects has to
// be global. runSeed() empties the list, and checkInvariants() fails on anything found in it.
QStringList g_warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // The offscreen platform cannot raise windows or take size hints; that is not ours.
    if (message.startsWith(u"This plugin does not support"_s) ||
        message.startsWith(u"QStandardPaths:"_s))
        return;
    // Debug and info messages, such as the seed line, are printed at once. Warnings and worse are
    // kept, and they fail the step that caused them.
    if (type == QtDebugMsg || type == QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    else
        g_warnings.append(message);
}

// The pairs the formula draw accepts, told from the codes alone.
bool acceptedPair(qint16 first, qint16 second)
{
    if (second < 140 || second > 152)
        return false;
    // A first code from 100 to 123 goes with any second code in the range, so Na (101) with Cl
    // (150) is accepted here.
    if (first >= 100 && first <= 123)
        return true;
    // The second code of an element is its first code plus 15. The pair must therefore not run
    // backwards: first code 130 needs a second code of at least 145. Code 124 is never accepted as
    // a first code.
    if (first < 125 || first > 137 || second < first + 15)
        return false;
    // Taking off 15 puts both codes on the first element's scale, so 150 becomes 135 and can be
    // compared with the same named constants as f.
    const qint16 f = first, s = static_cast<qint16>(second - 15);
    using namespace FormulaCodes;
    if ((f == Carbon || f == Silicon) && (s == Nitrogen || s == Phosphorus || s == Arsenic))
        return false;
    // Only these five are refused when paired with themselves; other equal pairs in the range
    // pass.
    if (f == s && (f == Carbon || f == Silicon || f == Arsenic || f == Selenium || f == Tellurium))
        return false;
    if ((f == Oxygen || f == Sulfur) && (s == Selenium || s == Tellurium))
        return false;
    if (f == Nitrogen && (s == Phosphorus || s == Arsenic))
        return false;
    if (f == Phosphorus && s == Arsenic)
        return false;
    return true;
}

// A copy of the six counts, taken before a step and again after it. The order matters because
// checkInvariants() uses the indices: 0 to 2 are formula tasks, right and wrong, and 3 to 5 the
// same for shells.
struct Counters {
    qint16 values[6] = {};
    explicit Counters(const PracticeState &s)
        : values{s.formulaTasks, s.formulaRight, s.formulaWrong,
                 s.shellTasks,   s.shellRight,   s.shellWrong}
    {
    }
};

} // namespace

// One Run is one life of the program, from the building of the form to its end. The dice live
// outside it, so a single seed decides the steps of a whole series of runs as well as the seed
// each program gets.
class MonkeyTest : public QObject {
    Q_OBJECT

private:
    // The state, random source and clock come before the form, which is built on them and has to
    // be destroyed before them.
    struct Run {
        PracticeState state;
        ProgramRandom random;
        SteppingClock clock;
        std::unique_ptr<Form1> form;
        bool started = false;
        // Stays set for the rest of the run once an answer has been checked, unlike the flags
        // below, which runSeed() clears before each step.
        bool checked = false;
        // What the last step set off, however it was done: mouse, Space on a focused button,
        // menu or accelerator.
        bool formulaCheck = false, shellCheck = false, formulaDraw = false, shellDraw = false;
        bool locationMarked = false;
        // A QPointer turns null when the window is deleted. A plain pointer could match a new
        // window built at the same address, and that window's button would then never be
        // connected.
        QPointer<QWidget> locationWindow;
        // Kept from step to step, because the mark stays where it was until the window marks
        // again.
        QString expectedRed;
        explicit Run(quint64 seed) : random(seed) {}
    };

    std::unique_ptr<Run> m_run;
    QRandomGenerator m_dice;
    QString m_lastAction;

    void newRun()
    {
        // The old program has to be gone before the new one is built, deferred deletions included;
        // otherwise its windows would be counted as duplicates.
        m_run.reset();
        settle();
        // The program's own random source is seeded from the dice, so replaying a seed also
        // repeats the draws.
        m_run = std::make_unique<Run>(m_dice.generate64());
        m_run->form = std::make_unique<Form1>(m_run->state, m_run->random, m_run->clock);
        // The handler only sets a flag. Replacing the run here would delete the form while it is
        // still emitting the signal.
        connect(m_run->form.get(), &Form1::programEnded, this, [this] { m_ended = true; });
        Run *run = m_run.get();
        const Form1Ui &u = run->form->ui();
        // Listening to the signals, and not to what step() chose, also catches a button pressed by
        // Space through a simulated key.
        connect(u.bQV1pr, &QAbstractButton::clicked, this, [run] { run->formulaCheck = true; });
        connect(u.bQV1pr2, &QAbstractButton::clicked, this, [run] { run->shellCheck = true; });
        connect(u.bQV1nf, &QAbstractButton::clicked, this, [run] { run->formulaDraw = true; });
        connect(u.bQV1ne, &QAbstractButton::clicked, this, [run] { run->shellDraw = true; });
        // The action is triggered by its menu entry and by its accelerator alike, so both count as
        // a start.
        connect(u.mZačni, &QAction::triggered, this, [run] { run->started = true; });
    }
    bool m_ended = false;

    static void settle()
    {
        QCoreApplication::processEvents();
        // processEvents() called outside an event loop does not carry out deleteLater(), so those
        // deletions are sent explicitly. Without this, closed windows would stay among the
        // top-level widgets.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QList<QWidget *> openWindows() const
    {
        QList<QWidget *> open;
        // Menus are top-level widgets too, but they are used through their actions, so they are
        // left out.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<QMenu *>(w))
                open.append(w);
        return open;
    }

    template <class T> QList<T *> usable(QWidget *window) const
    {
        QList<T *> found;
        // Takes only controls that a user could operate: shown within the window, hidden panels
        // excluded, and enabled.
        for (T *c : window->findChildren<T *>())
            if (c->isVisibleTo(window) && c->isEnabled())
                found.append(c);
        return found;
    }

    QString randomText(int maxLength)
    {
        static const QString pieces[] = {
            u"0"_s, u"1"_s, u"2"_s, u"3"_s,      u"4"_s,          u"5"_s,      u"8"_s, u"18"_s,
            u"-"_s, u"+"_s, u" "_s, u","_s,      u", "_s,         u"č"_s,      u"š"_s, u"ž"_s,
            u"Č"_s, u"Ž"_s, u"é"_s, u"\u21D2"_s, u"\U0001F600"_s, u"\u05D0"_s, u"a"_s, u"\t"_s};
        QString text;
        // bounded() excludes its upper end, so the length is 0 to maxLength + 3.
        const int length = int(m_dice.bounded(maxLength + 4));
        // Some pieces are two UTF-16 units long, such as "18" and the emoji, so the text can end
        // one unit beyond the wanted length.
        while (text.size() < length)
            text += pieces[m_dice.bounded(int(std::size(pieces)))];
        return text;
    }

    // One thing a student can do now. Returns what was done, for the invariants.
    QString step()
    {
        const QList<QWidget *> windows = openWindows();
        // One roll from 0 to 99 shares out the actions: 8 in 100 menu, 6 keys, 4 close, 22 typing
        // and the other 60 a button. While the main window is hidden, the menu share falls through
        // to the keys. An empty result means nothing was done, yet the step still counts and is
        // still checked.
        const int choice = int(m_dice.bounded(100));
        Form1 &form = *m_run->form;
        if (choice < 8 && !form.isHidden()) {
            const QList<QAction *> commands = {form.ui().mZačni,   form.ui().mIzhod,
                                               form.ui().mPsistem, form.ui().mTiVE,
                                               form.ui().mVizitka, form.ui().mPom};
            QAction *a = commands[m_dice.bounded(int(commands.size()))];
            if (a == form.ui().mIzhod && m_dice.bounded(20) != 0)
                return {}; // ending is rare, so runs get long
            a->trigger();
            return u"menu "_s + a->objectName();
        }
        if (choice < 14) {
            QWidget *active = QApplication::activeWindow();
            if (!active)
                return {};
            static const QKeyCombination keys[] = {Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_P,
                                                   Qt::Key_F1,           Qt::Key_Tab,
                                                   Qt::Key_Space,        Qt::CTRL | Qt::Key_X};
            const QKeyCombination key = keys[m_dice.bounded(int(std::size(keys)))];
            // Ctrl+X is let through only once in 20 picks, the same share as mIzhod.
            if (key == (Qt::CTRL | Qt::Key_X) && m_dice.bounded(20) != 0)
                return {};
            // Without a focus widget the key goes to the window itself.
            QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : active;
            QTest::keyClick(target, key.key(), key.keyboardModifiers());
            return u"key %1 in %2"_s.arg(QKeySequence(key).toString(), active->objectName());
        }
        if (windows.isEmpty())
            return {};
        // The main window is where the work is: it gets half of the picks while it is shown.
        QWidget *window = !form.isHidden() && m_dice.bounded(2) == 0
                              ? &form
                              : windows[m_dice.bounded(int(windows.size()))];
        if (choice < 18) {
            // Closing the main window is held to one pick in 20 as well, while other windows close
            // whenever they are picked.
            if (window == &form && m_dice.bounded(20) != 0)
                return {};
            window->close();
            return u"close "_s + window->objectName();
        }
        if (choice < 40) {
            const QList<QLineEdit *> boxes = usable<QLineEdit>(window);
            if (boxes.isEmpty())
                return {};
            QLineEdit *box = boxes[m_dice.bounded(int(boxes.size()))];
            box->setFocus();
            if (window->objectName() == u"Form4"_s && m_dice.bounded(10) == 0) {
                // 100000 characters are far beyond what the name boxes take, so this exercises the
                // cut at their limit.
                box->insert(QString(100000, u'x')); // a long paste
                return u"paste into "_s + box->objectName();
            }
            // In two of three cases the new text is added to what the box already holds.
            if (m_dice.bounded(3) == 0)
                box->clear();
            // Short boxes are offered more than they can take: a limit of 2 asks for
            // randomText(4), which gives up to 7 units. Characters go one UTF-16 unit at a time,
            // so an emoji arrives as two key events.
            for (QChar ch : randomText(box->maxLength() > 100 ? 12 : box->maxLength() + 2))
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch),
                                    Qt::NoModifier);
            return u"type into "_s + box->objectName();
        }
        const QList<QAbstractButton *> buttons = usable<QAbstractButton>(window);
        if (buttons.isEmpty())
            return {};
        QAbstractButton *b = buttons[m_dice.bounded(int(buttons.size()))];
        // The description is put together before the click, because the click may close the window
        // that the names are read from.
        const QString what = u"press %1 on %2"_s.arg(b->objectName(), window->objectName());
        b->click();
        return what;
    }

    // A failed check returns at once, so the order below decides which problem is reported;
    // runSeed() then sees the failure and stops.
    void checkInvariants(const QString &action, const Counters &before)
    {
        Run &run = *m_run;
        const PracticeState &s = run.state;
        const Counters after(s);
        for (int i = 0; i < 6; ++i) {
            QVERIFY2(after.values[i] >= 0 && after.values[i] <= 32767, qPrintable(action));
            // The counts may only grow. A qint16 that ran past 32767 would turn negative and fail
            // here.
            QVERIFY2(after.values[i] >= before.values[i], qPrintable(action));
        }
        const bool formulaCheck = run.formulaCheck;
        const bool shellCheck = run.shellCheck;
        const bool formulaDraw = run.formulaDraw;
        const bool shellDraw = run.shellDraw;
        // Right and wrong answers are added together, since this test does not know which one a
        // check should give. It only demands that neither moves without a check; a check itself
        // need not change them.
        if (!formulaCheck)
            QVERIFY2(after.values[1] + after.values[2] == before.values[1] + before.values[2],
                     qPrintable(action));
        if (!shellCheck)
            QVERIFY2(after.values[4] + after.values[5] == before.values[4] + before.values[5],
                     qPrintable(action));
        if (!formulaDraw)
            QVERIFY2(after.values[0] == before.values[0], qPrintable(action));
        if (!shellDraw)
            QVERIFY2(after.values[3] == before.values[3], qPrintable(action));

        const Form1Ui &u = run.form->ui();
        if (run.started)
            QVERIFY2(!u.label3->text().isEmpty(), qPrintable(action));
        if (formulaCheck || shellCheck)
            run.checked = true;
        // Tested in both directions: the button must not be enabled before the first check, nor
        // disabled again after it.
        QVERIFY2(u.bQV1r->isEnabled() == run.checked, qPrintable(action));

        QHash<QString, int> instances;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!qobject_cast<QMenu *>(w) && !w->objectName().isEmpty())
                ++instances[w->objectName()];
        // A window opened a second time has to reuse the first or replace it, so two top-level
        // widgets of one name are an error.
        for (auto it = instances.cbegin(); it != instances.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key() + u" twice after "_s + action));

        if (formulaDraw) {
            QVERIFY2(acceptedPair(s.element1Code, s.element2Code),
                     qPrintable(u"%1 %2"_s.arg(s.element1Code).arg(s.element2Code)));
            // Equal elements differ by exactly 15, for example 135 and 150. The first symbol is
            // then shown as a single space.
            const bool same = s.element2Code == s.element1Code + 15;
            if (same)
                QCOMPARE(u.E1x->text(), u" "_s);
            QVERIFY(u.E2x->text() == FormulaCodes::symbol(s.element2Code) ||
                    u.E2x->text() == u"O"_s);
        }
        if (shellDraw)
            QCOMPARE(u.EKE->text(), shellEntry(s.shellElementIndex).symbol.toString());

        QWidget *location = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == u"Form6"_s)
                location = w;
        if (location) {
            // Seen for the first time, the window gets its button connected once. Opening counts
            // as marking, because the window shows its mark without a press.
            if (location != run.locationWindow.data()) {
                run.locationWindow = location;
                auto *button = location->findChild<QAbstractButton *>(u"Command1"_s);
                connect(button, &QAbstractButton::clicked, this,
                        [&run] { run.locationMarked = true; });
                run.locationMarked = true;
            }
            // The expected label moves only when the window marks. After a new shell draw without
            // a press on Command1, the old element has to stay red, so reading the current index
            // each time would be wrong.
            if (run.locationMarked) {
                // Element indices start at 1 and the list at 0, so element 51 is entry 50.
                run.expectedRed = QString::fromUtf8(locationIndex()[s.shellElementIndex - 1].label);
            }
            QStringList red;
            // A label paints its background only with autoFillBackground set, so a red palette
            // alone does not count as a mark.
            for (QLabel *l : location->findChildren<QLabel *>())
                if (l->autoFillBackground() && platform::fromQColor(l->palette().color(
                                                   QPalette::Window)) == platform::Rgb{255, 0, 0})
                    red.append(l->objectName());
            // Comparing whole lists demands exactly one red label and the right one.
            QCOMPARE(red, QStringList{run.expectedRed});
        }
        QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(u'\n')));
    }

    void runSeed(quint64 seed, int steps)
    {
        qInfo("monkey seed %llu, %d steps", static_cast<unsigned long long>(seed), steps);
        g_warnings.clear();
        // Seeded before newRun(), which already takes its first number from the dice.
        m_dice.seed(seed);
        newRun();
        int runs = 1, formulaDraws = 0, formulaChecks = 0, shellDraws = 0, shellChecks = 0;
        int done = 0;
        // Every step asked for is run: a slow machine takes longer, it does not test less.
        for (int i = 0; i < steps; ++i, ++done) {
            const Counters before(m_run->state);
            m_ended = false;
            // Cleared before the step, so that the flags read afterwards belong to this step
            // alone. locationMarked has to be among them, or the expected label would follow each
            // later draw.
            m_run->formulaCheck = m_run->shellCheck = false;
            m_run->formulaDraw = m_run->shellDraw = m_run->locationMarked = false;
            const QString action = step();
            // Pending events and deletions are finished first, so the checks see the program at
            // rest.
            settle();
            formulaDraws += m_run->formulaDraw;
            formulaChecks += m_run->formulaCheck;
            shellDraws += m_run->shellDraw;
            shellChecks += m_run->shellCheck;
            // After the program has ended there is only the hidden form to check. The next run
            // starts here, outside the form's own signal, and the step still counts as done.
            if (m_ended) {
                QVERIFY(m_run->form->isHidden());
                newRun();
                ++runs;
                continue;
            }
            checkInvariants(action, before);
            if (QTest::currentTestFailed()) {
                qWarning("failed at step %d of %d after: %s (seed %llu)", i, steps,
                         qPrintable(action), static_cast<unsigned long long>(seed));
                return;
            }
        }
        QVERIFY2(done == steps, qPrintable(u"ran %1 of %2 steps"_s.arg(done).arg(steps)));
        qInfo("%d steps in %d runs: %d formula draws, %d formula checks, %d shell draws, "
              "%d shell checks",
              done, runs, formulaDraws, formulaChecks, shellDraws, shellChecks);
        // Leaves no windows behind for the next seed.
        m_run.reset();
        settle();
    }

private slots:
    // Installed once, before the first seed, and left in place for the rest of the process.
    void initTestCase() { qInstallMessageHandler(collectWarnings); }

    void seeds_data()
    {
        QTest::addColumn<quint64>("seed");
        const QByteArray given = qgetenv("MONKEY_SEED");
        // A given seed replaces the built-in five, so a replay runs nothing else.
        if (!given.isEmpty()) {
            QTest::newRow("given") << given.toULongLong();
            return;
        }
        for (quint64 seed : {1ULL, 2ULL, 3ULL, 20261221ULL, 424242ULL})
            QTest::newRow(QByteArray::number(seed).constData()) << seed;
    }
    void seeds()
    {
        QFETCH(quint64, seed);
        // Without the variable each seed gets 4000 steps, or 20,000 for the five built-in seeds.
        const int steps = qEnvironmentVariableIsSet("MONKEY_STEPS")
                              ? qEnvironmentVariableIntValue("MONKEY_STEPS")
                              : 4000;
        runSeed(seed, steps);
    }
};

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
