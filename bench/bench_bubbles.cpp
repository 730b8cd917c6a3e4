// Cost of the bubble animation at the top rate (a tick every 18 ms): CPU time
// per tick, including the repaint each tick causes, and the share of one core
// the program uses while the bubbles run. The baseline, measured in the same
// run, is the same window at the start rate (a tick every 833 ms), so the
// difference is what the fast bubbles cost. A bare Qt timer at 18 ms, with no
// windows at all, shows what the event loop's wake-ups alone cost.
//
//   bench_bubbles [seconds]  (default 5 per phase; offscreen unless
//                             QT_QPA_PLATFORM is set, e.g. run under xvfb-run)

#include "eventtimer.h"
#include "program.h"
#include "startup.h"
#include "tdisplay.h"
#include "windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

struct Phase {
    double cpu;
    double wall;
    int ticks;
};

// Counts the bubble pictures shown: one per tick (none on frame 27).
class ShowCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        shown += event->type() == QEvent::Show;
        return false;
    }
    int shown = 0;
};
ShowCounter counter;

// Runs the event loop for a while and counts the ticks.
Phase run(double seconds)
{
    const int before = counter.shown;
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = cpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    const double cpu = cpuSeconds() - cpu0;
    return {cpu, wall.nsecsElapsed() / 1e9, counter.shown - before};
}

} // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::max(1.0, atof(argv[1])) : 5.0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    prepareApplication(app);

    // What waking up every 18 ms costs by itself: a bare timer, no windows.
    QTimer bare;
    bare.setTimerType(Qt::PreciseTimer);
    QObject::connect(&bare, &QTimer::timeout, [] {});
    bare.start(18);
    const Phase wakeups = run(seconds);
    bare.stop();

    createWindows();
    Forms::Display->show();
    for (int k = 2; k <= 27; ++k)
        Forms::Display->findChild<QWidget*>(QStringLiteral("Image%1").arg(k))->installEventFilter(&counter);
    QCoreApplication::processEvents();

    const Phase idle = run(seconds);

    // The top rate: white light, 35 C, carbon dioxide 10, lamp nearest. The
    // warning that 9 brings is answered at once.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->hide();
    });
    answer.start(5);
    auto click = [](const char* name) { Forms::Display->findChild<QAbstractButton*>(QString::fromLatin1(name))->click(); };
    for (int i = 0; i < 10; ++i)
        click("CO2UP");
    for (int i = 0; i < 2; ++i)
        click("TUP");
    Forms::Display->findChild<QScrollBar*>(QStringLiteral("Bar1"))->setValue(5);
    answer.stop();
    std::printf("rate %d, bubble interval %d ms\n", OxygenRate, Forms::Display->timer1().interval());

    const Phase fast = run(seconds);
    const double extraCpu = fast.cpu - idle.cpu * (fast.wall / idle.wall);
    const double perTick = fast.ticks > 0 ? extraCpu / fast.ticks : 0;
    std::printf("baseline: a bare 18 ms timer, %.2f %% of one core; the program at the start rate, %d ticks, "
                "%.2f %%\n", 100 * wakeups.cpu / wakeups.wall, idle.ticks, 100 * idle.cpu / idle.wall);
    std::printf("top rate: %d ticks in %.1f s, %.2f %% of one core (goal < 1 %%)\n", fast.ticks, fast.wall,
                100 * fast.cpu / fast.wall);
    std::printf("per tick, repaint included: %.1f us; ratio top rate / bare 18 ms timer: %.2f\n", perTick * 1e6,
                (fast.cpu / fast.wall) / std::max(1e-9, wakeups.cpu / wakeups.wall));
    setProgramEnder([] {});
    destroyWindows();
    return 0;
}
