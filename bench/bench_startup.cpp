// Start-up and peak memory of the program against a bare Qt program that
// shows one window with one label (bare_window, which links Qt Widgets
// alone): any window with text pays for the font system, so that is the
// floor. Measured in fresh processes, taken in turns, in the same run; the
// medians are compared.
//
// On the xcb platform, under an Xvfb this benchmark starts itself, start-up
// runs from exec to the X server mapping the main window (as a listener on
// the server sees it), and the peak resident memory (VmHWM) is read from
// /proc one second later. On Qt's offscreen platform, which maps nothing,
// this benchmark runs itself as the program or as the bare window and times
// from exec to the window's first paint.
//
//   bench_startup [runs]     (default 15)

#include "benchsupport.h"

#include "startup.h"
#include "forms.h"
#include "tdisplay.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QThread>
#include <QWidget>

#include <cstdio>

namespace {

// Tells the parent at the first paint of the watched window.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done) {
            done = true;
            std::printf("painted\n");
            std::fflush(stdout);
        }
        return false;
    }
    bool done = false;
};

int child(const char* mode, int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstPaint watch;
    if (qstrcmp(mode, "program") != 0) {
        QWidget window;
        window.resize(569, 323);
        (new QLabel(QStringLiteral("Oxygen rate"), &window))->move(20, 20);
        window.installEventFilter(&watch);
        window.show();
        return app.exec();
    }
    prepareApplication(app);
    createWindows();
    Forms::Display->installEventFilter(&watch);
    return runProgram(app);
}

struct Sample {
    double ms = -1;
    double kib = -1;
};

// Starts a process and waits for its main window; then reads its peak memory.
Sample measure(const QString& program, const QStringList& args, const QProcessEnvironment& env,
               MapWatcher* watcher, const QByteArray& title)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardErrorFile(QProcess::nullDevice());
    Sample s;
    QElapsedTimer clock;
    clock.start();
    process.start(program, args);
    if (process.waitForStarted(30000)) {
        const bool up = watcher ? watcher->waitForMap(title, 30000)
                                : process.waitForReadyRead(30000) && process.readLine().startsWith("painted");
        if (up) {
            s.ms = clock.nsecsElapsed() / 1e6;
            QThread::msleep(1000);
            s.kib = double(statusKiB(process.processId(), "VmHWM"));
        }
    }
    process.kill();
    process.waitForFinished(30000);
    return s;
}

void runPlatform(const char* platform, const QString& display, int runs, const QString& self)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    const QString dir = QCoreApplication::applicationDirPath();
    std::unique_ptr<MapWatcher> watcher;
    if (!display.isEmpty())
        watcher = std::make_unique<MapWatcher>(display);

    auto bare = [&] {
        return watcher ? measure(dir + QStringLiteral("/bare_window"), {}, env, watcher.get(), "Bare window")
                       : measure(self, {QStringLiteral("bare")}, env, nullptr, {});
    };
    auto program = [&] {
        return watcher ? measure(QDir(dir).filePath(QStringLiteral("../app/vodrin")), {}, env, watcher.get(),
                                 "Vodrin Simulator")
                       : measure(self, {QStringLiteral("program")}, env, nullptr, {});
    };
    bare(); // warm the file cache for both
    program();
    std::vector<double> bareMs, bareKiB, progMs, progKiB;
    for (int i = 0; i < runs; ++i) {
        const Sample b = bare();
        const Sample p = program();
        bareMs.push_back(b.ms);
        bareKiB.push_back(b.kib);
        progMs.push_back(p.ms);
        progKiB.push_back(p.kib);
    }
    const double bm = median(bareMs), pm = median(progMs), bk = median(bareKiB), pk = median(progKiB);
    const char* until = watcher ? "the main window mapped" : "the main window's first paint";
    std::printf("%s, start-up to %s (median of %d): bare window with a label %.1f ms, program %.1f ms, "
                "ratio %.2f (goal <= 1.30)\n",
                platform, until, runs, bm, pm, pm / bm);
    std::printf("%s, peak resident memory a second later: bare window %.0f KiB, program %.0f KiB, ratio %.2f "
                "(goal <= 1.30)\n",
                platform, bk, pk, pk / bk);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && (qstrcmp(argv[1], "bare") == 0 || qstrcmp(argv[1], "program") == 0)) {
        int qtArgc = 1;
        return child(argv[1], qtArgc, argv);
    }
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const QString self = QCoreApplication::applicationFilePath();
    {
        XServer x;
        if (x.ok())
            runPlatform("xcb", x.display(), runs, self);
        else
            std::printf("xcb: no Xvfb could be started, skipped\n");
    }
    runPlatform("offscreen", {}, runs, self);
    return 0;
}
