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
// On xcb again with the root saying a window manager runs that tells frames
// before mapping, where none ever answers: the program must start as fast.
// Then the program's start-up part by part (Qt's own, the style, the faces,
// the language, each window, the showing, the first frame), in milliseconds
// and in the kilobytes each part adds to the heap and to the resident
// memory: medians over the same number of fresh processes, on both
// platforms. Under callgrind the parts are counted in instructions:
//
//   QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind bench_startup parts
//
// writes one profile per part (callgrind.out.PID.N, named after the part).
//
//   bench_startup [runs]     (default 15)

#include "benchsupport.h"

#include "fontpreparation.h"
#include "startup.h"
#include "forms.h"
#include "tdisplay.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <malloc.h>
#include <map>
#include <optional>
#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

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
    // As main() starts the program; the bare window leaves fontconfig to Qt.
    std::optional<FontPreparation> fonts;
    if (qstrcmp(mode, "program") == 0)
        fonts.emplace();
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
    prepareFontsAhead(*fonts);
    createWindows();
    Forms::Display->installEventFilter(&watch);
    const int status = runProgram(app);
    fonts->wait();
    return status;
}

// Resident memory of this process now, in KiB.
long residentKiB()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The program started as main() starts it, telling each part of start-up as
// it ends: "part NAME MS HEAP-KIB RESIDENT-KIB", then "painted" at the main
// window's first paint, and ends there.
class PartClock {
public:
    PartClock()
    {
        m_clock.start();
        m_heap = heapKiB();
        m_resident = residentKiB();
    }
    void operator()(const char* part)
    {
        CALLGRIND_DUMP_STATS_AT(part);
        const double ms = m_clock.nsecsElapsed() / 1e6;
        const long heap = heapKiB(), resident = residentKiB();
        std::printf("part %s\t%.3f\t%ld\t%ld\n", part, ms, heap - m_heap, resident - m_resident);
        std::fflush(stdout);
        m_clock.restart();
        m_heap = heap;
        m_resident = resident;
    }

private:
    static long heapKiB() { return long(mallinfo2().uordblks / 1024); }
    QElapsedTimer m_clock;
    long m_heap = 0;
    long m_resident = 0;
};

class EndAtFirstPaint : public QObject {
public:
    explicit EndAtFirstPaint(PartClock& parts) : m_parts(parts) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            m_parts("showing, to the first paint");
            // After the paint itself.
            QTimer::singleShot(0, qApp, [this] {
                m_parts("the main window's first paint");
                std::printf("painted\n");
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    PartClock& m_parts;
    bool m_done = false;
};

int childInParts(int argc, char** argv)
{
    PartClock parts;
    FontPreparation fonts;
    QApplication app(argc, argv);
    parts("QApplication");
    prepareApplication(app, std::ref(parts));
    prepareFontsAhead(fonts);
    parts("fontconfig read beside QApplication");
    createWindows(std::ref(parts));
    EndAtFirstPaint watch(parts);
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

void runPlatform(const char* platform, const QString& display, int runs, const QString& self,
                 const char* under = "")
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
    std::printf("%s%s, start-up to %s (median of %d): bare window with a label %.1f ms, program %.1f ms, "
                "ratio %.2f (goal <= 1.10)\n",
                platform, under, until, runs, bm, pm, pm / bm);
    std::printf("%s%s, peak resident memory a second later: bare window %.0f KiB, program %.0f KiB, ratio %.2f "
                "(goal <= 1.15)\n",
                platform, under, bk, pk, pk / bk);
    std::fflush(stdout);
}

// The program's start-up part by part, medians over fresh processes.
void runParts(const char* platform, const QString& display, int runs, const QString& self)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    struct Part {
        std::vector<double> ms, heap, resident;
    };
    std::vector<QByteArray> order;
    std::map<QByteArray, Part> parts;
    std::vector<double> before;
    for (int i = 0; i <= runs; ++i) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer clock;
        clock.start();
        process.start(self, {QStringLiteral("parts")});
        double inside = 0;
        bool painted = false;
        while (!painted && process.waitForReadyRead(30000)) {
            while (process.canReadLine()) {
                const QByteArray line = process.readLine().trimmed();
                if (line == "painted") {
                    painted = true;
                    break;
                }
                const QList<QByteArray> f = line.mid(5).split('\t');
                if (!line.startsWith("part ") || f.size() != 4 || i == 0) // the first run warms the file cache
                    continue;
                if (!parts.count(f[0]))
                    order.push_back(f[0]);
                Part& p = parts[f[0]];
                p.ms.push_back(f[1].toDouble());
                p.heap.push_back(f[2].toDouble());
                p.resident.push_back(f[3].toDouble());
                inside += f[1].toDouble();
            }
        }
        const double total = clock.nsecsElapsed() / 1e6;
        process.waitForFinished(30000);
        if (painted && i > 0)
            before.push_back(total - inside);
    }
    std::printf("%s, the program's start-up part by part (medians of %d):\n", platform, runs);
    std::printf("  %-46s %9s %10s %14s\n", "part", "ms", "heap KiB", "resident KiB");
    std::printf("  %-46s %9.2f\n", "exec, libraries, until main()", median(before));
    for (const QByteArray& name : order) {
        const Part& p = parts[name];
        std::printf("  %-46s %9.2f %10.0f %14.0f\n", name.constData(), median(p.ms), median(p.heap),
                    median(p.resident));
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "parts") == 0) {
        int qtArgc = 1;
        return childInParts(qtArgc, argv);
    }
    if (argc > 1 && (qstrcmp(argv[1], "bare") == 0 || qstrcmp(argv[1], "program") == 0)) {
        int qtArgc = 1;
        return child(argv[1], qtArgc, argv);
    }
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const QString self = QCoreApplication::applicationFilePath();
    {
        XServer x;
        if (x.ok()) {
            runPlatform("xcb", x.display(), runs, self);
            runParts("xcb", x.display(), runs, self);
            // The frames asked for at start-up must not hold the windows back.
            if (SilentWindowManager wm(x.display()); wm.ok())
                runPlatform("xcb", x.display(), runs, self, " under a window manager that never tells frames");
        } else
            std::printf("xcb: no Xvfb could be started, skipped\n");
    }
    runPlatform("offscreen", {}, runs, self);
    runParts("offscreen", {}, runs, self);
    return 0;
}
