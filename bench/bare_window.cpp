// The bare Qt program the start-up and memory of the program are compared
// with: one window with one label, linking Qt Widgets alone. Any window with
// text pays for the font system, so this is the floor.
//
// Built with BARE_TICK_MS defined (the browser's benchmark defines 18), it
// also wakes that often and does nothing: what the bubbles' ticks alone cost.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(569, 323);
    (new QLabel(QStringLiteral("Oxygen rate"), &window))->move(20, 20);
    window.show();
#ifdef BARE_TICK_MS
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [] {});
    tick.start(BARE_TICK_MS);
#endif
    return app.exec();
}
