// A second yardstick: the minimal window with one line of text, so the font system starts too.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("TROVELNA"));
    window.resize(628, 535);
    window.show();
    return app.exec();
}
