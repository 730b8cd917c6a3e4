// Cost of the bubble animation at the top rate (a tick every 18 ms), measured
// from outside: the CPU time the process uses, read from /proc over a window
// of at least 30 s, beside the CPU the X server uses in the same window. The
// baseline, measured in the same run, is a bare process that wakes every
// 18 ms and shows nothing: what the wake-ups alone cost.
//
// The program is driven here, not clicked: this benchmark runs itself again
// as the program (the same libraries, the same start-up and windows) and
// sets the top rate through the main window's own buttons and scroll bar -
// white light, 35 C, carbon dioxide 10, the lamp nearest - answering the
// warning that 9 brings at once. The setting holds the top rate for 40 s,
// until the carbon dioxide leaks away one step (the plant would die 65 s
// after the warning), so each process is measured once, over one window that
// begins a second after the setting and ends before the leak; a fresh process
// for every window keeps each one the same.
//
// On xcb a second baseline is measured too: the bare process copying one
// frame a tick on the X server, the least a frame a tick can cost there.
//
// On xcb the program is measured twice: with the pointer elsewhere on the
// screen, and with the pointer resting on the bubbles, where a pupil reading
// the "bubbles" hint leaves it. The pointer over the window is what makes Qt
// ask the X server where it is when a control shows.
//
// Runs on the xcb platform under an Xvfb it starts itself, then on Qt's
// offscreen platform, and prints both.
//
//   bench_bubbles [seconds] [rounds]  (default 30 s per window, 3 rounds)
//
// Under callgrind, the program alone: bench_bubbles program SECONDS (or
// program-pointer SECONDS) counts only the ticks at the top rate.

#include "benchsupport.h"

#include "eventtimer.h"
#include "program.h"
#include "startup.h"
#include "tdisplay.h"
#include "forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QScrollBar>
#include <QThread>
#include <QTimer>

#include <cstdio>

#include <xcb/xcb.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace {

// The bare process: an 18 ms timer, no window.
int bareTimer(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [] {});
    timer.start(18);
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

// The bare process, and one bubble frame a tick copied on the X server into
// a window of the column's size: the least that showing a frame a tick can
// cost the program, one request written to the server and the server woken.
int bareTimerWithCopy(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint16_t width = 39, height = 76;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, width, height, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_map_window(c, window);
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, screen->root_depth, pixmap, window, width, height);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    const uint32_t noExposures = 0;
    xcb_create_gc(c, gc, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    xcb_flush(c);
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        xcb_copy_area(c, pixmap, window, gc, 0, 0, 0, 0, width, height);
        xcb_flush(c);
    });
    timer.start(18);
    std::printf("ready\n");
    std::fflush(stdout);
    const int status = app.exec();
    xcb_disconnect(c);
    return status;
}

void setTopRate()
{
    auto click = [](const char* name) {
        Forms::Display->findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
    };
    for (int i = 0; i < 10; ++i)
        click("CO2UP");
    for (int i = 0; i < 2; ++i)
        click("TUP");
    auto* bar = Forms::Display->findChild<QScrollBar*>(QStringLiteral("Bar1"));
    bar->setValue(bar->minimum());
}

// The program, driven to the top rate and held there, the pointer moved onto
// the bubbles if asked. With a duration it ends by itself after that long (for
// callgrind).
int program(int argc, char** argv, bool pointerOnBubbles, int seconds)
{
    QApplication app(argc, argv);
    prepareApplication(app);
    createWindows();
    Forms::Display->show();
    QCoreApplication::processEvents();

    QTimer answer; // the warning is answered at once
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->hide();
    });
    answer.start(5);
    setTopRate();
    answer.stop();
    std::fprintf(stderr, "rate %d, bubble interval %d ms\n", OxygenRate, Forms::Display->timer1().interval());

    // The pointer is put in its place every time: the X server keeps it where
    // the process before left it.
    if (pointerOnBubbles) {
        const QWidget* column = Forms::Display->findChild<QWidget*>(QStringLiteral("bubbles"));
        QCursor::setPos(column->mapToGlobal(column->rect().center()));
    } else {
        QCursor::setPos(Forms::Display->screen()->geometry().bottomRight());
    }
    std::printf("ready\n");
    std::fflush(stdout);

    if (seconds > 0) {
        CALLGRIND_ZERO_STATS;
        // The main window does not close on a plain quit (closing it is the
        // pupil's Quit), so the loop is told to return.
        QTimer::singleShot(seconds * 1000, &app, [] { QCoreApplication::exit(0); });
    }
    const int status = app.exec();
    if (seconds > 0)
        CALLGRIND_DUMP_STATS_AT("top rate");
    setProgramEnder([] {});
    destroyWindows();
    return status;
}

struct Share {
    double process; // per cent of one core
    double server;
};

// Starts a child in the given mode and measures one window of `seconds`
// that begins a second after it is ready.
Share measure(const QString& self, const char* mode, const QProcessEnvironment& env, double seconds,
              qint64 serverPid)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(self, {QString::fromLatin1(mode)});
    Share share{-1, -1};
    if (!child.waitForStarted(30000))
        return share;
    while (!child.canReadLine() && child.waitForReadyRead(60000)) {
    }
    if (!child.readLine().startsWith("ready")) {
        child.kill();
        child.waitForFinished();
        return share;
    }
    QThread::msleep(1000);
    const double p0 = cpuSecondsOf(child.processId());
    const double s0 = serverPid > 0 ? cpuSecondsOf(serverPid) : 0;
    QThread::msleep(ulong(seconds * 1000));
    const double p1 = cpuSecondsOf(child.processId());
    const double s1 = serverPid > 0 ? cpuSecondsOf(serverPid) : 0;
    child.kill();
    child.waitForFinished();
    share.process = 100 * (p1 - p0) / seconds;
    share.server = serverPid > 0 ? 100 * (s1 - s0) / seconds : 0;
    return share;
}

void runPlatform(const QString& self, const char* platform, const QString& display, qint64 serverPid,
                 double seconds, int rounds)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    // The pointer only matters where there is a real pointer.
    const bool withPointer = !display.isEmpty();
    std::vector<double> bare, bareServer, copying, prog, progServer, pointed, pointedServer;
    for (int r = 0; r < rounds; ++r) {
        const Share b = measure(self, "timer", env, seconds, serverPid);
        if (withPointer) {
            const Share k = measure(self, "timer-copy", env, seconds, serverPid);
            std::printf("  %s round %d: bare 18 ms timer copying a frame on the X server %.2f %% (X server %.2f %%)\n",
                        platform, r + 1, k.process, k.server);
            copying.push_back(k.process);
        }
        const Share p = measure(self, "program", env, seconds, serverPid);
        std::printf("  %s round %d: bare 18 ms timer %.2f %% (X server %.2f %%), program at the top rate %.2f %% "
                    "(X server %.2f %%)",
                    platform, r + 1, b.process, b.server, p.process, p.server);
        bare.push_back(b.process);
        bareServer.push_back(b.server);
        prog.push_back(p.process);
        progServer.push_back(p.server);
        if (withPointer) {
            const Share q = measure(self, "program-pointer", env, seconds, serverPid);
            std::printf(", pointer on the bubbles %.2f %% (X server %.2f %%)", q.process, q.server);
            pointed.push_back(q.process);
            pointedServer.push_back(q.server);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    const double b = median(bare), p = median(prog);
    std::printf("%s: medians of %d windows of %.0f s - bare 18 ms timer %.2f %% of one core, program at the top "
                "rate %.2f %% (goal < 1 %%), ratio %.2f (goal <= 1.50); X server beside them %.2f %% and %.2f %%\n",
                platform, rounds, seconds, b, p, p / std::max(0.01, b), median(bareServer), median(progServer));
    if (withPointer) {
        const double k = median(copying);
        std::printf("%s: the bare timer copying a frame a tick on the X server %.2f %%, %.2f x the bare timer: the "
                    "least a frame a tick costs; the program %.2f x that\n",
                    platform, k, k / std::max(0.01, b), p / std::max(0.01, k));
        const double q = median(pointed);
        std::printf("%s, pointer resting on the bubbles: program %.2f %% (goal < 1 %%), ratio %.2f (goal <= 1.50); X server "
                    "%.2f %%\n",
                    platform, q, q / std::max(0.01, b), median(pointedServer));
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "timer") == 0) {
        int qtArgc = 1;
        return bareTimer(qtArgc, argv);
    }
    if (argc > 1 && qstrcmp(argv[1], "timer-copy") == 0) {
        int qtArgc = 1;
        return bareTimerWithCopy(qtArgc, argv);
    }
    if (argc > 1 && (qstrcmp(argv[1], "program") == 0 || qstrcmp(argv[1], "program-pointer") == 0)) {
        const bool pointerOnBubbles = qstrcmp(argv[1], "program-pointer") == 0;
        int qtArgc = 1;
        return program(qtArgc, argv, pointerOnBubbles, argc > 2 ? atoi(argv[2]) : 0);
    }

    QCoreApplication app(argc, argv);
    // A window must end before the leak, 40 s after the setting.
    const double seconds = std::clamp(argc > 1 ? atof(argv[1]) : 30.0, 1.0, 38.0);
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    const QString self = QCoreApplication::applicationFilePath();

    XServer x;
    if (x.ok())
        runPlatform(self, "xcb", x.display(), x.pid(), seconds, rounds);
    else
        std::printf("xcb: no Xvfb could be started, skipped\n");
    runPlatform(self, "offscreen", {}, -1, seconds, rounds);
    return 0;
}
