// The bare Qt program the start-up and memory of the program are compared
// with: one window with one label, linking Qt Widgets alone. Any window with
// text pays for the font system, so this is the floor.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(569, 323);
    (new QLabel(QStringLiteral("Oxygen rate"), &window))->move(20, 20);
    window.show();
    return app.exec();
}
