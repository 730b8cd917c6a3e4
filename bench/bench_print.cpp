// How long a click on Print keeps the chart window busy, and how large the
// job is, for the largest page the program prints (the distance chart at
// scale 3), against an empty one-page document handed over the same way in
// the same run. Goals: under 200 ms to hand the job over and under 100 kB,
// as the page is a handful of lines, rectangles and texts.
//
// It prints for real, on the default printer; run it with a print server of
// its own:
//   bash tests/system/cups.sh run build/bench/bench_print
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "errortypes.h"
#include "systemprintservice.h"
#include "readings.h"
#include "startup.h"
#include "tgform.h"
#include "forms.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Rounds = 21;

struct Result {
    std::vector<double> times;
    qint64 bytes = 0;
    double median()
    {
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }
};

void once(Result& result, SystemPrintService& service, const std::function<void()>& print)
{
    QElapsedTimer clock;
    clock.start();
    print();
    result.times.push_back(double(clock.nsecsElapsed()) / 1e6);
    result.bytes = service.lastDocumentBytes();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prepareApplication(app);
    auto* service = dynamic_cast<SystemPrintService*>(&PrintService::current());
    if (!service)
        return 2;
    // An empty page first: it tells whether there is a printer at all.
    auto empty = [service] { service->begin(900)->end(); };
    try {
        empty();
    } catch (const Error& error) {
        std::fprintf(stderr, "bench_print: %s\nrun it as\n  bash tests/system/cups.sh run %s\n",
                     error.what(), argv[0]);
        return 2;
    }

    createWindows();
    TGForm* form = Forms::GForm;
    form->Tab2->setCurrentIndex(3);
    for (int k = 0; k < 12; ++k)
        DistReadings[k] = 95 - 7 * k;
    PrintScale = 3;

    // Warm up both paths once: the first print loads fonts and the driver's settings.
    form->PrintButton->click();

    // Taken in turns, so that the print server's own load weighs on both alike.
    Result baseline, chart;
    for (int i = 0; i < Rounds; ++i) {
        once(baseline, *service, empty);
        once(chart, *service, [form] { form->PrintButton->click(); });
    }
    const double baselineMs = baseline.median(), chartMs = chart.median();

    std::printf("click on Print to hand-over, median of %d; job size\n", Rounds);
    std::printf("empty page:                  %8.2f ms  %8lld bytes\n", baselineMs,
                static_cast<long long>(baseline.bytes));
    std::printf("distance chart at scale 3:   %8.2f ms  %8lld bytes\n", chartMs,
                static_cast<long long>(chart.bytes));
    std::printf("ratio to the empty page:     time %.2f  size %.2f\n", chartMs / baselineMs,
                double(chart.bytes) / double(baseline.bytes));
    std::printf("goals: under 200 ms (%s), under 100 kB (%s)\n", chartMs < 200 ? "met" : "missed",
                chart.bytes < 100 * 1024 ? "met" : "missed");

    destroyWindows();
    return 0;
}
