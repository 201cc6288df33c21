/*
 * Exercises the shell task from opening the panel, through drawing an element and judging the
 * typed shells, to the separate window that marks the element's place in the periodic table. Most
 * tests bind a ShellPanel to bare main window controls, while one goes through the real Form1. A
 * scripted random source picks the element, button clicks drive the panel, and the results are
 * read from the widgets and the shared PracticeState. The panel has to be opened and an element
 * drawn before an answer can be checked or a location shown.
 */
#include "app/Form1.h"
#include "app/MainWindowTable.h"
#include "platform/Colors.h"
#include "platform/ControlTable.h"
#include "platform/Twips.h"
#include "practice/Clock.h"
#include "practice/PracticeState.h"
#include "practice/Random.h"
#include "shells/LocationGrid.h"
#include "shells/LocationWindow.h"
#include "shells/ShellPanel.h"
#include "shells/ShellRules.h"
#include "shells/ShellTable.h"

#include "TestDoubles.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const float largestBelowOne = 1.0f - std::ldexp(1.0f, -24);

// A value of r that draws `index`.
float drawing(qint16 index)
{
    return (float(index) - 0.5f) / 54.0f;
}

QColor colour(int r, int g, int b)
{
    return QColor(r, g, b);
}
// Reads the colour from the palette, not from painted pixels, so it works on widgets that were
// never drawn.
QColor background(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

// The panel's text must match this character for character, spelling included.
const QString taskText =
    u"Računalnik je izbral naključen element iz preiodnega sistema, tvoja naloga je, da "
    u"napišeš razporeditev elektronov po lupinah tega elementa"_s;
const QString rightVerdict = u"Razporeditev elektronov si pravilno zapisal."_s;
const QString wrongVerdict = u"Razporeditev elektronov je napačno zapisana."_s;

// The main window's controls as they load, bound to a shell panel.
struct MainWindowFixture {
    // The panel reacts to clicks only once its controls are connected, so this happens before any
    // test can press a button.
    MainWindowFixture()
    {
        panel.connectControls();
        window.show();
    }

    // Static because it runs as a member initializer, before the fixture is complete. It uses
    // nothing but the window passed in.
    static ShellPanelUi boundTo(QWidget &window)
    {
        ShellPanelUi ui;
        ui.bind(platform::createControls(&window, mainWindowControls()));
        return ui;
    }

    // Replaces the whole script with one value, so a draw doesn't depend on what earlier draws
    // left over.
    void draw(qint16 index)
    {
        random.values = {drawing(index)};
        ui.bQV1ne->click();
    }

    // Declaration order matters: ui is built from window, and panel is built from ui, state,
    // random and clock, so it must come last. Destruction runs in reverse, which removes the panel
    // before the things it was given.
    QWidget window;
    ShellPanelUi ui = boundTo(window);
    PracticeState state;
    ScriptedRandom random;
    FixedClock clock{43210.5f};
    ShellPanel panel{ui, state, random, clock, nullptr};
};

// The real main window, past its title card and into the chooser.
struct MainWindowRun {
    MainWindowRun()
    {
        form.closeAboutBox();
        form.startPractice();
        form.showTaskTypeChooser();
    }

    // The default type suits the buttons; labels, text boxes and shapes need theirs spelled out. A
    // name with no match of that type gives null.
    template <class T = QPushButton> T *find(const char *name) const
    {
        return form.findChild<T *>(QString::fromUtf8(name));
    }

    PracticeState state;
    ScriptedRandom random;
    FixedClock clock;
    // Declared last because it is constructed from the three members above and must be destroyed
    // before them.
    Form1 form{state, random, clock};
};

// The 27 labels that stand for no shell table entry, in their design colours.
const QList<std::pair<QString, QColor>> unlistedLabels = [] {
    // These 27 labels and the 54 table entries together make up the 81 labels of the location
    // window. Their shades differ slightly from those of listed labels, 192 against 180 for
    // instance, so mixing up the two groups shows as a wrong colour.
    QList<std::pair<QString, QColor>> labels;
    const auto add = [&labels](QColor c, std::initializer_list<const char16_t *> names) {
        for (const char16_t *name : names)
            labels.append({QString::fromUtf16(name), c});
    };
    add(colour(255, 192, 192), {u"Label15", u"Label8"});
    add(colour(192, 192, 255),
        {u"Label16", u"Label17", u"Label25", u"Label21", u"Label20", u"Label22",
         u"Label37", u"Label38", u"Label41", u"Label42", u"Label26", u"Label29",
         u"Label36", u"Label45", u"Label43", u"Label49", u"Label27", u"Label19",
         u"Label28", u"Label47", u"Label46", u"Label50"});
    add(colour(255, 255, 192), {u"Label56", u"Label51", u"Label70"});
    return labels;
}();

// Expected colour of a listed label that isn't marked. Index 50 is He, which takes the colour of
// entries 1 to 11 although its neighbours 49 and 51 belong to the last group.
QColor blockColour(qint16 index)
{
    if (index <= 11 || index == 50)
        return colour(255, 180, 180);
    if (index <= 26)
        return colour(180, 180, 255);
    return colour(235, 235, 170);
}

// Returns every red label, so comparing with a list of one name also proves that no second label
// is marked.
QStringList redLabels(const QWidget *window)
{
    QStringList red;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (background(label) == colour(255, 0, 0))
            red.append(label->objectName());
    }
    return red;
}

} // namespace

class TestShells : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void openingThePanel();
    void newTaskScreenRules();
    void check_data();
    void check();
    void editAfterRightAnswer();
    void countersStayAtTheirLimit();

    void locationWindowDesign();
    void firstOpeningMarks_data();
    void firstOpeningMarks();
    void markMovesOnlyOnLoadAndCommand1();

    void onTheMainWindow();

private:
    std::unique_ptr<MainWindowFixture> m_fixture;
    std::unique_ptr<MainWindowRun> m_run;

    // Built on first use, so the test that runs the real main window never creates this one. Since
    // cleanup() drops it, each test function and each data row starts with fresh counters and
    // controls.
    MainWindowFixture &fixture()
    {
        if (!m_fixture)
            m_fixture = std::make_unique<MainWindowFixture>();
        return *m_fixture;
    }
};

// Runs after every test function and data row, also when a check failed midway. The location
// window is a separate top-level window reached through the panel, so it is closed while the panel
// still exists.
void TestShells::cleanup()
{
    if (m_fixture) {
        if (LocationWindow *w = m_fixture->panel.locationWindow())
            w->close();
        m_fixture->window.close();
        m_fixture.reset();
    }
    m_run.reset();
}

void TestShells::openingThePanel()
{
    MainWindowFixture &f = fixture();
    ShellPanelUi &ui = f.ui;
    // Put into the opposite state first, so that the checks below prove the click disabled the
    // button and left the prompt alone.
    ui.bQV1n->show();
    ui.bQV1n->setEnabled(true);
    ui.label3->setText(u"Izberi vrsto nalog"_s);

    ui.bQV1dekr->click();
    QVERIFY(!ui.bQV1n->isEnabled());
    QCOMPARE(ui.Shape2->borderColor(), platform::rgb(0, 0, 200));
    // isHidden() looks at the widget's own flag, so the result doesn't depend on whether its
    // parent is on screen.
    for (const QWidget *piece : {ui.Shape9, ui.Shape10, ui.Shape11, ui.Shape12, ui.Shape13})
        QVERIFY2(!piece->isHidden(), qPrintable(piece->objectName()));
    QVERIFY(!ui.bQV1ne->isHidden());
    QVERIFY(!ui.bQV1pr2->isHidden());
    // There is nothing to judge before the first draw, so the check button is shown but disabled.
    QVERIFY(!ui.bQV1pr2->isEnabled());
    QVERIFY(ui.bQV1le->isHidden());
    QVERIFY(ui.tQV1re->isHidden());
    QCOMPARE(ui.label3->text(), u"Izberi vrsto nalog"_s);
    // Opening the panel isn't a task yet; only a draw raises the counter.
    QCOMPARE(f.state.shellTasks, qint16(0));

    // Opening it again keeps the task, the typed text and the verdict.
    f.draw(46);
    QTest::keyClicks(ui.tQV1re, u"2, 8, 7"_s);
    ui.bQV1pr2->click();
    // Enabled again by hand, because the first opening disabled it and the second must be seen to
    // do the same.
    ui.bQV1n->setEnabled(true);
    ui.bQV1dekr->click();
    QVERIFY(!ui.bQV1n->isEnabled());
    QCOMPARE(ui.EKE->text(), u"Cl"_s);
    QCOMPARE(ui.tQV1re->text(), u"2, 8, 7"_s);
    QCOMPARE(ui.label3->text(), rightVerdict);
    QVERIFY(ui.bQV1pr2->isEnabled());
    QCOMPARE(f.state.shellTasks, qint16(1));
}

void TestShells::newTaskScreenRules()
{
    MainWindowFixture &f = fixture();
    ShellPanelUi &ui = f.ui;
    ui.bQV1dekr->click();
    // As a formula task leaves them.
    ui.Shape3->setBorderColor(platform::rgb(255, 0, 0));
    ui.Shape3->setBorderWidth(4);
    ui.Shape4->show();
    ui.Shape13->hide();
    for (QWidget *piece : {ui.Shape14, ui.Shape15, ui.Shape16, ui.Shape17})
        piece->show();
    ui.bQV1n->show();
    ui.bQV1n->setEnabled(true);

    f.draw(7);
    QCOMPARE(ui.Shape3->borderColor(), platform::rgb(0, 0, 250));
    // The draw changes the border colour but keeps the width of 4 set above.
    QCOMPARE(ui.Shape3->borderWidth(), 4);
    QVERIFY(ui.Shape4->isHidden());
    QVERIFY(!ui.Shape13->isHidden());
    for (const QWidget *piece : {ui.Shape14, ui.Shape15, ui.Shape16, ui.Shape17})
        QVERIFY2(piece->isHidden(), qPrintable(piece->objectName()));
    QVERIFY(!ui.bQV1n->isEnabled());
    QCOMPARE(ui.label3->text(), taskText);
    // The comparison above uses a constant from this file, so the length pins the text separately
    // against an accidental edit of that constant.
    QCOMPARE(ui.label3->text().size(), 138);
    for (const QWidget *w : {static_cast<QWidget *>(ui.EKE), static_cast<QWidget *>(ui.lQV1pe),
                             static_cast<QWidget *>(ui.tQV1re), static_cast<QWidget *>(ui.bQV1le)})
        QVERIFY2(w->isVisibleTo(&f.window), qPrintable(w->objectName()));
    QVERIFY(ui.tQV1re->isEnabled());
    QVERIFY(ui.bQV1pr2->isEnabled());
    // Drawing doesn't open the way to the results; the button becomes enabled with the first
    // verdict.
    QVERIFY(!ui.bQV1r->isEnabled());
    QCOMPARE(ui.EKE->text(), u"Ca"_s);
    QCOMPARE(f.state.shellElementIndex, qint16(7));
    QCOMPARE(f.state.expectedShells, u"2, 8, 8, 2"_s);
    QCOMPARE(f.state.shellTasks, qint16(1));

    // The same element may come again; each draw counts.
    f.draw(7);
    QCOMPARE(ui.EKE->text(), u"Ca"_s);
    QCOMPARE(f.state.shellTasks, qint16(2));
    // Each draw makes one recorded 'N' call, so a repeated element isn't drawn again behind the
    // scenes.
    QCOMPARE(f.random.calls.count(u'N'), 2);
}

void TestShells::check_data()
{
    QTest::addColumn<qint16>("index");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");

    // The answer is compared exactly: one blank after each comma and none at either end. "2,8,8"
    // and "2, 8, 8 " are both wrong for Ar, although the numbers are right.
    QTest::newRow("Ar right") << qint16(51) << u"2, 8, 8"_s << true;
    QTest::newRow("Ar empty") << qint16(51) << QString() << false;
    QTest::newRow("Ar no blanks after commas") << qint16(51) << u"2,8,8"_s << false;
    QTest::newRow("Ar leading blank") << qint16(51) << u" 2, 8, 8"_s << false;
    QTest::newRow("Ar trailing blank") << qint16(51) << u"2, 8, 8 "_s << false;
    QTest::newRow("Ar two blanks") << qint16(51) << u"2,  8, 8"_s << false;
    QTest::newRow("Ar other separator") << qint16(51) << u"2; 8; 8"_s << false;
    QTest::newRow("Mg right") << qint16(5) << u"2, 8, 2"_s << true;
    QTest::newRow("Mg trailing blank") << qint16(5) << u"2, 8, 2 "_s << false;
    QTest::newRow("H right") << qint16(1) << u"1"_s << true;
    QTest::newRow("Rn right, 19 characters") << qint16(54) << u"2, 8, 18, 32, 18, 8"_s << true;
    QTest::newRow("Rn one shell short") << qint16(54) << u"2, 8, 18, 32, 18"_s << false;
}

void TestShells::check()
{
    QFETCH(qint16, index);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    MainWindowFixture &f = fixture();
    ShellPanelUi &ui = f.ui;
    ui.bQV1dekr->click();
    f.draw(index);
    QTest::keyClicks(ui.tQV1re, typed);
    // Confirms that the box took every character, blanks included, before the verdict is tested.
    // The longest row has 19 characters.
    QCOMPARE(ui.tQV1re->text(), typed);

    // Every press judges and counts again, so two presses on a right answer give shellRight 2
    // while shellTasks stays at 1. A wrong answer locks the text box but not the check button.
    for (qint16 presses = 1; presses <= 2; ++presses) {
        ui.bQV1pr2->click();
        QVERIFY(ui.bQV1r->isEnabled());
        QCOMPARE(ui.label3->text(), right ? rightVerdict : wrongVerdict);
        QCOMPARE(f.state.shellRight, right ? presses : qint16(0));
        QCOMPARE(f.state.shellWrong, right ? qint16(0) : presses);
        QCOMPARE(ui.tQV1re->isEnabled(), right);
        QCOMPARE(ui.tQV1re->text(), typed);
        QVERIFY(ui.bQV1pr2->isEnabled());
    }
    QCOMPARE(f.state.shellTasks, qint16(1));

    // A new draw of the same element unlocks the box and empties it, whatever the last verdict
    // was.
    f.draw(index);
    QVERIFY(ui.tQV1re->isEnabled());
    QVERIFY(ui.tQV1re->text().isEmpty());
    QCOMPARE(f.state.shellTasks, qint16(2));
}

void TestShells::editAfterRightAnswer()
{
    MainWindowFixture &f = fixture();
    ShellPanelUi &ui = f.ui;
    ui.bQV1dekr->click();
    f.draw(51);
    QTest::keyClicks(ui.tQV1re, u"2, 8, 8"_s);
    ui.bQV1pr2->click();
    // A right answer leaves the box editable, so removing the last character turns "2, 8, 8" into
    // "2, 8, " and the next press counts as wrong. One task thus adds to both counters.
    QTest::keyClick(ui.tQV1re, Qt::Key_Backspace);
    ui.bQV1pr2->click();
    QCOMPARE(ui.label3->text(), wrongVerdict);
    QCOMPARE(f.state.shellRight, qint16(1));
    QCOMPARE(f.state.shellWrong, qint16(1));
    QVERIFY(!ui.tQV1re->isEnabled());
}

void TestShells::countersStayAtTheirLimit()
{
    MainWindowFixture &f = fixture();
    // All three start at the qint16 maximum. The draw, the right answer "1" for H and the wrong
    // answer "2" would each add one, and must neither wrap to a negative number nor change the
    // value.
    f.state.shellTasks = 32767;
    f.state.shellRight = 32767;
    f.state.shellWrong = 32767;
    f.ui.bQV1dekr->click();
    f.draw(1);
    QTest::keyClicks(f.ui.tQV1re, u"1"_s);
    f.ui.bQV1pr2->click();
    f.ui.tQV1re->setText(u"2"_s);
    f.ui.bQV1pr2->click();
    QCOMPARE(f.state.shellTasks, qint16(32767));
    QCOMPARE(f.state.shellRight, qint16(32767));
    QCOMPARE(f.state.shellWrong, qint16(32767));
}

void TestShells::locationWindowDesign()
{
    MainWindowFixture &f = fixture();
    f.ui.bQV1dekr->click();
    f.draw(1);
    // The window doesn't exist until the location button is pressed, so the pointer is null after
    // a mere draw.
    QVERIFY(!f.panel.locationWindow());
    f.ui.bQV1le->click();
    LocationWindow *w = f.panel.locationWindow();
    QVERIFY(w);
    QVERIFY(w->isWindow());
    QVERIFY(w->isVisible());
    QCOMPARE(w->objectName(), u"Form6"_s);
    QCOMPARE(w->windowTitle(), u"Lokacija elementa na periodnem sistemu elementov"_s);
    // The design measures are in twips and go through the same conversion as the window's own
    // layout, so the expected pixels follow that conversion.
    QCOMPARE(w->geometry(), platform::pixelRect({1275, 2640, 5625, 2220}));
    QCOMPARE(background(w), colour(128, 128, 128));

    auto *command1 = w->findChild<QPushButton *>(u"Command1"_s);
    QVERIFY(command1);
    QCOMPARE(command1->text(), u"Lokacija elementa"_s);
    QCOMPARE(command1->geometry(), platform::pixelRect({3120, 1800, 1575, 255}));
    QVERIFY(command1->isVisibleTo(w) && command1->isEnabled());
    QCOMPARE(w->findChildren<QPushButton *>().size(), 1);

    QCOMPARE(w->findChildren<QLabel *>().size(), 81);
    for (const GridLabel &cell : locationGrid()) {
        const auto *label = w->findChild<QLabel *>(QString::fromUtf8(cell.name));
        QVERIFY2(label, cell.name);
        QCOMPARE(label->text(), QString::fromUtf8(cell.caption));
        QCOMPARE(label->geometry(), platform::pixelRect({gridLeft(cell.column), gridTop(cell.row),
                                                         cell.width, cell.height}));
        // Only cells with the small font carry their own; the rest must have the window's font.
        if (cell.font == GridFont::SmallSerif) {
            QCOMPARE(label->font().family(), u"MS Serif"_s);
            QCOMPARE(label->font().pointSizeF(), 6.75);
        } else {
            QCOMPARE(label->font(), w->font());
        }
    }
    // Works out one cell by hand, without gridLeft() and gridTop(), so an error in those helpers
    // can't hide behind the loop above. He stands in column 17, counted from zero, at 600 + 240 *
    // 17 = 4680 twips from the left.
    const auto *he = w->findChild<QLabel *>(u"Label66"_s);
    QCOMPARE(he->geometry(), QRect(platform::pixels(600 + 240 * 17), platform::pixels(240),
                                   platform::pixels(255), platform::pixels(240)));
}

void TestShells::firstOpeningMarks_data()
{
    QTest::addColumn<qint16>("index");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");

    QTest::newRow("H") << qint16(1) << u"Label1"_s << u"H"_s;
    QTest::newRow("Mg") << qint16(5) << u"Label5"_s << u"Mg"_s;
    // Some captions have leading blanks that belong to the text, so " Y" and "  I" must not be
    // trimmed.
    QTest::newRow("Y keeps its blank") << qint16(13) << u"Label6"_s << u" Y"_s;
    QTest::newRow("Ne") << qint16(32) << u"Label65"_s << u"Ne"_s;
    QTest::newRow("I keeps its blanks") << qint16(48) << u"Label71"_s << u"  I"_s;
    QTest::newRow("He") << qint16(50) << u"Label66"_s << u"He"_s;
    QTest::newRow("Rn") << qint16(54) << u"Label73"_s << u"Rn"_s;
}

void TestShells::firstOpeningMarks()
{
    QFETCH(qint16, index);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    MainWindowFixture &f = fixture();
    f.ui.bQV1dekr->click();
    f.draw(index);
    f.ui.bQV1le->click();
    const LocationWindow *w = f.panel.locationWindow();
    QVERIFY(w);

    // The mark is set while the window loads, without a press of Command1.
    QCOMPARE(redLabels(w), QStringList{label});
    QCOMPARE(w->findChild<QLabel *>(label)->text(), caption);
    // Table indices start at 1 but the array at 0, hence n - 1. The drawn entry is skipped because
    // it is red; the other 53 must have their block colour.
    for (qint16 n = 1; n <= 54; ++n) {
        if (n == index)
            continue;
        const QString name = QString::fromUtf8(locationIndex()[n - 1].label);
        QCOMPARE(background(w->findChild<QLabel *>(name)), blockColour(n));
    }
    QCOMPARE(unlistedLabels.size(), 27);
    for (const auto &[name, design] : unlistedLabels)
        QCOMPARE(background(w->findChild<QLabel *>(name)), design);
}

void TestShells::markMovesOnlyOnLoadAndCommand1()
{
    MainWindowFixture &f = fixture();
    ShellPanelUi &ui = f.ui;
    ui.bQV1dekr->click();
    f.draw(7);
    ui.bQV1le->click();
    LocationWindow *first = f.panel.locationWindow();
    QCOMPARE(redLabels(first), QStringList{u"Label3"_s});

    // Draws He while the window still marks Ca. Neither the draw nor a second press of the
    // location button moves the mark, since that press only shows the loaded window again.
    f.draw(50);
    QCOMPARE(redLabels(first), QStringList{u"Label3"_s});
    ui.bQV1le->click();
    QCOMPARE(f.panel.locationWindow(), first);
    QCOMPARE(redLabels(first), QStringList{u"Label3"_s});

    auto *command1 = first->findChild<QPushButton *>(u"Command1"_s);
    // Command1 reads the current element, restores the old label's colour and marks the new one.
    // Pressing it again without a new draw changes nothing.
    command1->click();
    QCOMPARE(redLabels(first), QStringList{u"Label66"_s});
    QCOMPARE(background(first->findChild<QLabel *>(u"Label3"_s)), colour(255, 180, 180));
    command1->click();
    QCOMPARE(redLabels(first), QStringList{u"Label66"_s});

    // The frame's close box unloads it; the next show loads it afresh for the current element.
    f.draw(12);
    first->close();
    // The panel's pointer turns null once the window is gone, possibly only after more events have
    // run. From here on "first" must not be used.
    QTRY_VERIFY(f.panel.locationWindow() == nullptr);
    ui.bQV1le->click();
    LocationWindow *second = f.panel.locationWindow();
    QVERIFY(second);
    QCOMPARE(redLabels(second), QStringList{u"Label7"_s});
    QCOMPARE(background(second->findChild<QLabel *>(u"Label66"_s)), colour(255, 180, 180));
}

void TestShells::onTheMainWindow()
{
    // Kept in a member so that cleanup() destroys the form even if a check below returns early.
    m_run = std::make_unique<MainWindowRun>();
    MainWindowRun &run = *m_run;
    auto *box = run.find<QLineEdit>("tQV1re");
    QVERIFY(box);

    run.find("bQV1dekr")->click();
    QVERIFY(!run.find("bQV1pr2")->isEnabled());
    run.random.values = {drawing(51)};
    run.find("bQV1ne")->click();
    QCOMPARE(run.find<QLabel>("EKE")->text(), u"Ar"_s);
    QCOMPARE(run.find<QLabel>("label3")->text(), taskText);
    // isVisibleTo() asks whether the box would show if the form did, so the form itself needn't be
    // on screen.
    QVERIFY(box->isVisibleTo(&run.form));
    QVERIFY(run.find<platform::Shape>("Shape4")->isHidden());
    QVERIFY(!run.find<platform::Shape>("Shape13")->isHidden());
    QVERIFY(run.find<platform::Shape>("Shape14")->isHidden());

    QTest::keyClicks(box, u"2, 8, 8"_s);
    run.find("bQV1pr2")->click();
    QCOMPARE(run.find<QLabel>("label3")->text(), rightVerdict);
    QVERIFY(run.find("bQV1r")->isEnabled());
    QCOMPARE(run.state.shellRight, qint16(1));

    run.find("bQV1le")->click();
    // The form hands out its own panel, so the test follows the same window pointer that the
    // button click set.
    LocationWindow *w = run.form.shellPanel().locationWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(redLabels(w), QStringList{u"Label75"_s});
    w->close();
    QTRY_VERIFY(run.form.shellPanel().locationWindow() == nullptr);
}

QTEST_MAIN(TestShells)
#include "tst_shells.moc"
