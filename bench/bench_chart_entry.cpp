// From a keystroke in a grid edit to the chart's bitmap redrawn and repainted,
// for each of the four charts, against an empty repaint of the same surface
// measured in the same run. The goal is well under one frame: the 90th
// percentile under 1 ms.
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "canvas.h"
#include "startup.h"
#include "tgform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Warmup = 200;
constexpr int Samples = 3000;

struct Percentiles {
    double p50, p90;
};

Percentiles measure(const std::function<void()>& step)
{
    for (int i = 0; i < Warmup; ++i)
        step();
    std::vector<qint64> ns;
    ns.reserve(Samples);
    QElapsedTimer timer;
    for (int i = 0; i < Samples; ++i) {
        timer.start();
        step();
        ns.push_back(timer.nsecsElapsed());
    }
    std::sort(ns.begin(), ns.end());
    return {ns[Samples / 2] / 1e6, ns[Samples * 9 / 10] / 1e6};
}

void press(QWidget* target, Qt::Key key, const QString& text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
    QApplication::sendEvent(target, &up);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prepareApplication(app);

    TGForm form;
    form.FormCreate(&form);
    form.show();
    QApplication::processEvents();

    struct Chart {
        const char* name;
        int tab;
        const char* edit;
        const char* surface;
    };
    const Chart charts[] = {
        {"light source", 0, "Edit24", "PB1"},
        {"carbon dioxide", 1, "c5", "PB2"},
        {"temperature", 2, "Temp4", "PB3"},
        {"distance", 3, "d6", "PB4"},
    };

    std::printf("keystroke -> chart redrawn and repainted, against an empty repaint (ms, %d samples)\n",
                Samples);
    std::printf("%-15s %10s %10s %10s %10s %12s %s\n", "chart", "empty p50", "empty p90", "entry p50",
                "entry p90", "ratio p90", "goal p90 < 1 ms");
    bool allMet = true;
    for (const Chart& chart : charts) {
        form.Tab2->setCurrentIndex(chart.tab);
        auto* edit = form.findChild<QLineEdit*>(QString::fromLatin1(chart.edit));
        auto* surface = form.findChild<ImageControl*>(QString::fromLatin1(chart.surface));
        edit->setFocus();
        QApplication::processEvents();

        const Percentiles empty = measure([surface] { surface->repaint(); });
        // Typing "7" and taking it back again: each keystroke is one change.
        bool typed = false;
        const Percentiles entry = measure([&] {
            if (typed)
                press(edit, Qt::Key_Backspace, QString());
            else
                press(edit, Qt::Key_7, QStringLiteral("7"));
            typed = !typed;
            surface->repaint();
        });
        const bool met = entry.p90 < 1.0;
        allMet = allMet && met;
        std::printf("%-15s %10.4f %10.4f %10.4f %10.4f %12.2f %s\n", chart.name, empty.p50, empty.p90, entry.p50,
                    entry.p90, entry.p90 / empty.p90, met ? "met" : "NOT MET");
    }
    return allMet ? 0 : 1;
}
