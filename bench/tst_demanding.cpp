// What the demanding inputs cost, printed and never asserted: each document read and laid out as
// the two views lay theirs out, and a pasted million-character name from the paste to the results
// window. The tests hold what these inputs must come to.
#include "app/Form1.h"
#include "app/Form4.h"
#include "platform/RtfReader.h"
#include "practice/Clock.h"
#include "practice/PracticeState.h"
#include "practice/Random.h"
#include "results/ResultsWindow.h"
#include "tests/DemandingDocuments.h"
#include "tests/LaidOut.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTextDocument>
#include <QtTest>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened comes back empty, and documents() then fails on it instead of
// timing nothing.
QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts whole milliseconds, so a quick layout can come out as 0.
qint64 timedLayOut(QTextDocument &document, bool wrapped, QSizeF *size)
{
    QElapsedTimer timer;
    timer.start();
    *size = layOut(document, wrapped);
    return timer.elapsed();
}

} // namespace

class DemandingBench : public QObject {
    Q_OBJECT

private slots:
    // Rows come from the built-in table, the program's two own documents and the files of a corpus
    // folder fixed when the benchmark is built. If that folder is missing, entryList is empty and
    // the other rows still run.
    void documents_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        for (const DemandingDocument &d : demandingDocumentTable())
            QTest::newRow(d.name) << d.rtf;
        for (const QString &name : {u"Element.rtf"_s, u"Pomoč.rtf"_s})
            QTest::newRow(qPrintable(name)) << fileContents(u":/assets/"_s + name);
        const QDir corpus(QStringLiteral(DRILL_RTF_CORPUS));
        for (const QString &name : corpus.entryList(QDir::Files))
            QTest::newRow(qPrintable(u"corpus "_s + name)) << fileContents(corpus.filePath(name));
    }
    void documents()
    {
        QFETCH(QByteArray, rtf);
        QVERIFY(!rtf.isEmpty());
        QElapsedTimer timer;
        // Started before the document is made, so the read time includes making it.
        timer.start();
        QTextDocument document;
        const platform::RtfReading reading = platform::readRtf(rtf, &document);
        const qint64 read = timer.elapsed();
        QSizeF wrappedSize;
        QSizeF unwrappedSize;
        // Both layouts use the one document, so the unwrapped run starts from what the wrapped run
        // left behind.
        const qint64 wrapped = timedLayOut(document, true, &wrappedSize);
        const qint64 unwrapped = timedLayOut(document, false, &unwrappedSize);
        std::printf("%-36s %8lld bytes  %-5s %8lld chars kept  read %5lld ms  wrapped at 400 px "
                    "%5lld ms (%.0f px tall)  unwrapped %5lld ms (%.0f x %.0f px)\n",
                    QTest::currentDataTag(), static_cast<long long>(rtf.size()),
                    reading.cut          ? "cut"
                    : reading.wellFormed ? "whole"
                                         : "fault",
                    static_cast<long long>(document.characterCount()), static_cast<long long>(read),
                    static_cast<long long>(wrapped), wrappedSize.height(),
                    static_cast<long long>(unwrapped), unwrappedSize.width(),
                    unwrappedSize.height());
    }

    // Goes through the real windows: closeAboutBox shows the main window, and startPractice loads
    // the dialog that window() then returns. Only the paste, the click on "OK" and the openings of
    // the results window are timed.
    void pastedMillionCharacterName()
    {
        PracticeState state;
        ProgramRandom random(42);
        SystemClock clock;
        Form1 form(state, random, clock);
        form.closeAboutBox();
        form.startPractice();
        Form4 *dialog = form.windows().nameDialog.window();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QApplication::clipboard()->setText(QString(1'000'000, u'a'));
        dialog->ui.txtTPime->setFocus();

        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(dialog->ui.txtTPime, Qt::Key_V, Qt::ControlModifier);
        // Paints at once, so the paste time includes drawing the new text.
        dialog->repaint();
        const qint64 paste = timer.elapsed();
        // Needed for the click to count, since acceptStudentName stores nothing while either box
        // is empty. It falls outside both timings.
        dialog->ui.txtTPpr->setText(u"Novak"_s);
        timer.restart();
        dialog->ui.bTPok->click();
        const qint64 accept = timer.elapsed();
        // Shows that the name really arrived: a QLineEdit holds at most 32767 characters unless
        // told otherwise, so the million pasted are cut to that.
        QCOMPARE(state.studentFirstName.size(), 32767);

        state.formulaTasks = 1;
        // Each pass makes a new window and destroys it at its end, so a cost paid only once shows
        // as a slower first opening.
        for (int i = 0; i < 3; ++i) {
            timer.restart();
            ResultsWindow results(state);
            results.show();
            QVERIFY(QTest::qWaitForWindowExposed(&results));
            results.repaint();
            std::printf("results window with a 32767-character name, opening %d: %lld ms\n", i + 1,
                        static_cast<long long>(timer.elapsed()));
        }
        std::printf("pasting a million characters into the name box: %lld ms; OK: %lld ms\n",
                    static_cast<long long>(paste), static_cast<long long>(accept));
    }
};

QTEST_MAIN(DemandingBench)
#include "tst_demanding.moc"
