// The yardstick: a Qt Widgets program with one empty window.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(628, 535);
    window.show();
    return app.exec();
}
