/*
 * Drives the reference windows (periodic table, element data, help index and four help pages)
 * through the same window host that the main window uses. Each test builds its own Host, opens
 * windows by object name or by clicking a button, and inspects the widgets that result. The rules
 * under test are that a window's own button hides it and keeps its state, that closing it destroys
 * it so that the next showing starts afresh, and that a window is not opened twice. cleanup() then
 * clears away what is still open, so that counts by title in the next test start from nothing.
 */
#include "app/WindowHost.h"
#include "platform/WindowSlot.h"
#include "practice/PracticeState.h"
#include "reference/ElementDataWindow.h"
#include "reference/HelpIndexWindow.h"
#include "reference/HelpPageWindow.h"
#include "reference/PeriodicTableWindow.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QtEndian>
#include <QtTest>

using namespace Qt::StringLiterals;
using platform::WindowSlot;

namespace {

// The reference windows through the main window's own window host.
struct Host {
    // Has to stay above the window host, which is constructed from it: members are built in the
    // order of declaration and destroyed in reverse.
    PracticeState state;
    WindowHost windows{state};

    // Shows the window of that object name and returns it.
    QWidget *show(const QString &form)
    {
        if (form == u"Form3")
            return windows.periodicTable.show();
        if (form == u"Form11")
            return windows.elementTable.show();
        if (form == u"Form5")
            return windows.helpIndex.show();
        // A name that is none of the three pages tested here falls through to the database page.
        // For Form10 that is right; a misspelt name also opens that page, but the lookup by object
        // name then returns null.
        const HelpPage page = form == u"Form7"   ? HelpPage::Interface
                              : form == u"Form8" ? HelpPage::Results
                              : form == u"Form9" ? HelpPage::Tasks
                                                 : HelpPage::Database;
        windows.showHelpPage(page);
        return window(form);
    }

    // The loaded window of that object name, if any.
    QWidget *window(const QString &form) const
    {
        // A slot whose window is not loaded gives null, hence the test for null in the loop. A
        // hidden window is still loaded and is found.
        const QList<QWidget *> loaded{
            windows.periodicTable.window(), windows.elementTable.window(),
            windows.helpIndex.window(),     windows.interfaceHelp.window(),
            windows.resultsHelp.window(),   windows.taskHelp.window(),
            windows.databaseHelp.window()};
        for (QWidget *w : loaded)
            if (w && w->objectName() == form)
                return w;
        return nullptr;
    }
};

// Counts what the user would see: a window that is hidden but kept is left out, and the title must
// match in full.
QList<QWidget *> shownWindowsTitled(const QString &title)
{
    QList<QWidget *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title)
            found << w;
    return found;
}

// Returns null after a warning that names both the child and the window. Check the result before
// using it, or a renamed button ends the whole run and not just one test.
template <class W> W *child(QWidget *window, const QString &name)
{
    auto *w = window->findChild<W *>(name);
    if (!w)
        qWarning("no %s in %s", qPrintable(name), qPrintable(window->objectName()));
    return w;
}

} // namespace

class TestReference : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void pageButtonShowsItsOwnPage_data();
    void pageButtonShowsItsOwnPage();
    void ownButtonHidesAndKeepsWindow_data();
    void ownButtonHidesAndKeepsWindow();
    void closeBoxUnloads_data();
    void closeBoxUnloads();
    void helpPageOutlivesHelpIndex();
    void opensWithFocus_data();
    void opensWithFocus();
    void pictures_data();
    void pictures();
};

// Closing may only post a window's deletion for later. No event loop runs between tests, so the
// posted deletions are carried out here by name; otherwise old windows could turn up in the next
// test's counts.
void TestReference::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The order of the buttons is not the order of the forms: Command2 leads to Form9 and Command3 to
// Form8.
void TestReference::pageButtonShowsItsOwnPage_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("form");
    QTest::newRow("Programski vmesnik") << u"Command1"_s << u"Form7"_s;
    QTest::newRow("Reševanje nalog") << u"Command2"_s << u"Form9"_s;
    QTest::newRow("Rezultati reševanja nalog") << u"Command3"_s << u"Form8"_s;
    QTest::newRow("Baza podatkov") << u"Command4"_s << u"Form10"_s;
}

void TestReference::pageButtonShowsItsOwnPage()
{
    QFETCH(QString, button);
    QFETCH(QString, form);
    Host host;
    QWidget *index = host.windows.helpIndex.show();
    auto *press = child<QPushButton>(index, button);
    QVERIFY(press);
    // The expected title is built from the button's own text, so button and page must agree in
    // wording.
    const QString caption = u"POMOČ - F1 : "_s + press->text();

    // The second click must find the page already open. A second copy would make the count of that
    // title 2.
    press->click();
    press->click();
    const QList<QWidget *> shown = shownWindowsTitled(caption);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first()->objectName(), form);
    // Only that page, beside the help index.
    QCOMPARE(shownWindowsTitled(u"POMOČ - F1"_s).size(), 1);
    // The prefix ends in a colon and a blank, so the help index itself, whose title stops before
    // them, is not counted as a page.
    int pages = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        pages += w->isVisible() && w->windowTitle().startsWith(u"POMOČ - F1 : ");
    QCOMPARE(pages, 1);
}

void TestReference::ownButtonHidesAndKeepsWindow_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Zapri") << u"Form3"_s << u"bPSEok"_s << u"PERIODNI SISTEM ELEMENTOV"_s;
    QTest::newRow("OK") << u"Form11"_s << u"Command1"_s << u"Podatki o elementih"_s;
}

void TestReference::ownButtonHidesAndKeepsWindow()
{
    QFETCH(QString, form);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    Host host;
    QPointer<QWidget> window = host.show(form);
    QCOMPARE(window->windowTitle(), caption);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Changes the size so that the geometry differs from that of a new window. Getting the same
    // geometry back later then shows that the window was kept.
    window->resize(window->width() + 40, window->height() - 30);
    const QRect geometry = window->geometry();
    auto *view = window->findChild<QTextEdit *>();
    // Halfway down is neither the top, where a new view opens, nor the end. For a window without a
    // text view the scroll checks are left out.
    if (view)
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
    const int scrolled = view ? view->verticalScrollBar()->value() : 0;
    auto *press = child<QPushButton>(window, button);
    QVERIFY(press);

    QTest::mouseClick(press, Qt::LeftButton);
    QVERIFY(window->isHidden());
    // If the button had asked for the window to be deleted, that would happen here, and the
    // pointer would be null in the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window);

    QCOMPARE(host.show(form), window.data());
    QVERIFY(!window->isHidden());
    QCOMPARE(window->geometry(), geometry);
    if (view)
        QCOMPARE(view->verticalScrollBar()->value(), scrolled);
    QCOMPARE(shownWindowsTitled(caption).size(), 1);
}

void TestReference::closeBoxUnloads_data()
{
    QTest::addColumn<QString>("form");
    for (const char *form : {"Form3", "Form11", "Form5", "Form7", "Form8", "Form9", "Form10"})
        QTest::newRow(form) << QString::fromUtf8(form);
}

void TestReference::closeBoxUnloads()
{
    QFETCH(QString, form);
    Host host;
    QPointer<QWidget> first = host.show(form);
    QVERIFY(first);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    const QString caption = first->windowTitle();
    // Scrolls to the end first, so that a value of 0 in the second window shows a new view and not
    // the old one.
    if (auto *view = first->findChild<QTextEdit *>())
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());

    first->close();
    // The deletion may come after close() has returned, so this keeps processing events until the
    // pointer clears. Only then must the host have no window of that name.
    QTRY_VERIFY(first.isNull());
    QVERIFY(!host.window(form));

    QWidget *fresh = host.show(form);
    QVERIFY(fresh);
    QVERIFY(!fresh->isHidden());
    QCOMPARE(fresh->windowTitle(), caption);
    if (auto *view = fresh->findChild<QTextEdit *>())
        QCOMPARE(view->verticalScrollBar()->value(), 0);
    QCOMPARE(shownWindowsTitled(caption).size(), 1);
}

// The page must not depend on the index that opened it: it stays visible when the index is
// destroyed, and reopening the index neither replaces nor hides it.
void TestReference::helpPageOutlivesHelpIndex()
{
    Host host;
    QPointer<HelpIndexWindow> index = host.windows.helpIndex.show();
    child<QPushButton>(index, u"Command2"_s)->click();
    QPointer<QWidget> page = host.windows.taskHelp.window();
    QVERIFY(page);

    index->close();
    QTRY_VERIFY(index.isNull());
    QVERIFY(page);
    QVERIFY(!page->isHidden());

    QVERIFY(host.windows.helpIndex.show());
    QCOMPARE(host.windows.taskHelp.window(), page.data());
    QVERIFY(!page->isHidden());
    QCOMPARE(shownWindowsTitled(u"POMOČ - F1"_s).size(), 1);
}

void TestReference::opensWithFocus_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("focus");
    QTest::newRow("periodic table on Zapri") << u"Form3"_s << u"bPSEok"_s;
    QTest::newRow("element data in the document") << u"Form11"_s << u"RichTextBox1"_s;
    QTest::newRow("help index in the document") << u"Form5"_s << u"RichTextBox1"_s;
}

// Asks the window, not the application, for its focus widget, after waiting until the window is
// active.
void TestReference::opensWithFocus()
{
    QFETCH(QString, form);
    QFETCH(QString, focus);
    Host host;
    QWidget *window = host.show(form);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY(window->focusWidget());
    QCOMPARE(window->focusWidget()->objectName(), focus);
}

void TestReference::pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::newRow("periodic table") << u":/assets/periodic-table.bmp"_s << QSize(568, 354) << 8;
    QTest::newRow("interface") << u":/assets/help-interface.bmp"_s << QSize(691, 499) << 24;
    QTest::newRow("results") << u":/assets/help-results.bmp"_s << QSize(486, 288) << 24;
    QTest::newRow("tasks") << u":/assets/help-tasks.bmp"_s << QSize(606, 672) << 24;
    QTest::newRow("database") << u":/assets/help-database.bmp"_s << QSize(700, 200) << 24;
}

void TestReference::pictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(int, bitsPerPixel);
    QFile file(path);
    // Every picture is embedded: one that is missing is a fault, not a test to pass over.
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray bytes = file.readAll();
    // Guards the reads below: the bit depth takes the two bytes at 28 and 29, lowest byte first,
    // and a file of 54 bytes would be headers with no pixels.
    QVERIFY(bytes.size() > 54);
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(int(qFromLittleEndian<quint16>(bytes.constData() + 28)), bitsPerPixel);

    const QImage image = QImage::fromData(bytes, "BMP");
    QCOMPARE(image.size(), size);
    // Only an 8-bit picture has a palette here, and it must keep all 256 entries when decoded.
    if (bitsPerPixel == 8) {
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QCOMPARE(image.colorCount(), 256);
    }
}

QTEST_MAIN(TestReference)
#include "tst_reference.moc"
