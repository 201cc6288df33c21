#include "app/Form1.h"
#include "platform/Fonts.h"
#include "practice/Clock.h"
#include "practice/PracticeState.h"
#include "practice/Random.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The run ends only through the main window: "Izhod" or its close box. Closing the title
    // card at start-up leaves no window shown for a moment, and must not end it.
    app.setQuitOnLastWindowClosed(false);
    platform::prepareLook(app);
    QIcon icon;
    icon.addFile(QStringLiteral(":/assets/icon-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/assets/icon-32.png"), QSize(32, 32));
    app.setWindowIcon(icon);

    PracticeState state;
    ProgramRandom random;
    SystemClock clock;
    Form1 mainWindow(state, random, clock);
    QObject::connect(&mainWindow, &Form1::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    return app.exec();
}
