// Start-up to the main window's first paint, and resident memory after it,
// against a bare Qt program that shows one empty window. Each is measured in
// fresh processes, alternately, in the same run; the medians are compared.
//
// A second baseline shows one window with one line of text: the first text a
// program draws starts the font system (fontconfig's font list), a fixed cost
// that the empty window never pays and that any window with words in it does.
//
//   bench_startup [runs]     (default 15; uses the offscreen platform unless
//                             QT_QPA_PLATFORM is set, e.g. run under xvfb-run)

#include "startup.h"
#include "tdisplay.h"
#include "windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

// Reports and quits at the first paint of the watched window.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done) {
            done = true;
            QMetaObject::invokeMethod(qApp, [] {
                std::printf("painted %ld\n", residentKiB());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            }, Qt::QueuedConnection);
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
        if (qstrcmp(mode, "text") == 0)
            (new QLabel(QStringLiteral("Oxygen rate"), &window))->move(20, 20);
        window.installEventFilter(&watch);
        window.show();
        return app.exec();
    }
    prepareApplication(app);
    createWindows();
    Forms::Display->installEventFilter(&watch);
    Forms::Display->show();
    const int status = app.exec();
    destroyWindows();
    return status;
}

struct Sample {
    double ms;
    long kib;
};

Sample measure(const QString& self, const char* mode)
{
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(self, {QString::fromLatin1(mode)});
    process.waitForReadyRead(30000);
    const double ms = clock.nsecsElapsed() / 1e6;
    const QByteArray line = process.readLine();
    process.waitForFinished(30000);
    return {ms, line.split(' ').value(1).trimmed().toLong()};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && (qstrcmp(argv[1], "bare") == 0 || qstrcmp(argv[1], "text") == 0 ||
                     qstrcmp(argv[1], "program") == 0))
        return child(argv[1], argc, argv);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<double> bareMs, bareKiB, textMs, textKiB, progMs, progKiB;
    for (const char* mode : {"bare", "text", "program"}) // warm the file cache for all
        measure(self, mode);
    for (int i = 0; i < runs; ++i) {
        const Sample b = measure(self, "bare");
        const Sample t = measure(self, "text");
        const Sample p = measure(self, "program");
        bareMs.push_back(b.ms);
        bareKiB.push_back(double(b.kib));
        textMs.push_back(t.ms);
        textKiB.push_back(double(t.kib));
        progMs.push_back(p.ms);
        progKiB.push_back(double(p.kib));
    }
    const double bm = median(bareMs), tm = median(textMs), pm = median(progMs);
    const double bk = median(bareKiB), tk = median(textKiB), pk = median(progKiB);
    std::printf("start-up to first paint (median of %d): empty window %.1f ms, window with text %.1f ms, "
                "program %.1f ms\n", runs, bm, tm, pm);
    std::printf("  ratio program / empty window %.2f (goal <= 1.30); program / window with text %.2f\n", pm / bm,
                pm / tm);
    std::printf("resident memory after it: empty window %.0f KiB, window with text %.0f KiB, program %.0f KiB\n", bk,
                tk, pk);
    std::printf("  ratio program / empty window %.2f (goal <= 1.30); program / window with text %.2f\n", pk / bk,
                pk / tk);
    return 0;
}
