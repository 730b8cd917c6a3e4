#pragma once
// A fresh program for each test: the whole window set built as start-up
// builds it, on a clock the test advances, with the main window shown. Ending
// the program hides the windows but leaves the test runner's loop alone.

#include "testsupport.h"

#include "eventtimer.h"
#include "model.h"
#include "piegauge.h"
#include "program.h"
#include "startup.h"
#include "tdisplay.h"
#include "twarning.h"
#include "tzelbo.h"
#include "forms.h"

#include <QTimer>

#include <QAbstractButton>
#include <QLabel>
#include <QScrollBar>

#include <memory>

class SimFixture {
public:
    void start()
    {
        clock = std::make_unique<ManualClock>();
        TimerClock::install(clock.get());
        setProgramEnder([] {});
        resetEndRequested();
        warnings = 0;
        lastModal = nullptr;
        createWindows();
        Forms::Display->show();
        // A modal window nobody expected would block the test for ever:
        // close it after a while and fail the test.
        strayModal.clear();
        watchdog = std::make_unique<QTimer>();
        QObject::connect(watchdog.get(), &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal == lastModal) {
                strayModal = modal->objectName();
                modal->hide();
            }
            lastModal = modal;
        });
        watchdog->start(3000);
    }

    void stop()
    {
        watchdog.reset();
        closeStrayModals();
        destroyWindows();
        TimerClock::install(nullptr);
        clock.reset();
        QVERIFY2(strayModal.isEmpty(), qPrintable("unexpected modal window " + strayModal));
    }

    template <class T = QWidget>
    T* control(const char* name) const
    {
        T* w = Forms::Display->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QString text(const char* label) const { return control<QLabel>(label)->text(); }
    void click(const char* button) const { QTest::mouseClick(control<QAbstractButton>(button), Qt::LeftButton); }
    void clickLamp() const
    {
        for (const char* name : {"LPic", "CPic", "Gpic", "Bpic", "RPic"})
            if (control(name)->isVisible()) {
                QTest::mouseClick(control(name), Qt::LeftButton, {}, QPoint(26, 24));
                return;
            }
        qFatal("no lamp visible");
    }
    QScrollBar* bar() const { return control<QScrollBar>("Bar1"); }

    int visibleCount(const char* prefix, int first, int last) const
    {
        int n = 0;
        for (int i = first; i <= last; ++i)
            n += control((QByteArray(prefix) + QByteArray::number(i)).constData())->isVisible();
        return n;
    }
    QString visibleLamp() const
    {
        QString shown;
        for (const char* name : {"LPic", "CPic", "Gpic", "Bpic", "RPic"})
            if (control(name)->isVisible())
                shown += QString::fromLatin1(name);
        return shown;
    }
    // The main window agrees with the formula of the current state: the rate,
    // the gauge, the bubble speed, the two numbers, exactly one thermometer
    // (the right one) and exactly one lamp (the current source's).
    void checkDisplay() const
    {
        const int expected = oxygenRate(temperatureFactors()[WaterTemp], Co2Level, LightPower, bar()->value());
        QCOMPARE(OxygenRate, expected);
        QCOMPARE(control<PieGauge>("Gauge1")->progress(), gaugeProgress(OxygenRate));
        QCOMPARE(Forms::Display->timer1().interval(), bubbleInterval(OxygenRate));
        QCOMPARE(text("CO2label"), QString::number(Co2Level));
        QCOMPARE(text("Templabel"), QString::number(WaterTemp));
        QCOMPARE(visibleCount("t", 1, 9), 1);
        QVERIFY(control((QByteArray("t") + QByteArray::number(WaterTemp / 5)).constData())->isVisible());
        QCOMPARE(visibleLamp(), QStringList({"LPic", "CPic", "Gpic", "Bpic", "RPic"}).at(lightIndex(LightPower)));
        QVERIFY(Co2Level >= 0 && Co2Level <= 10);
        QVERIFY(WaterTemp >= MinTemp && WaterTemp <= 45);
    }
    void advance(qint64 ms) { clock->advance(ms); }

    // Closes the warning with Enter when it appears; counts its showings.
    void closeWarnings()
    {
        whenModal([this](QWidget* modal) {
            if (modal == static_cast<QWidget*>(Forms::Warning))
                ++warnings;
            pressKey(modal, Qt::Key_Return);
        });
    }

    // Clicks the carbon dioxide up arrow; expects the warning if told so and closes it.
    void co2Up(bool expectWarning = false)
    {
        const int before = warnings;
        if (expectWarning)
            closeWarnings();
        click("CO2UP");
        if (expectWarning)
            QCOMPARE(warnings, before + 1);
    }

    std::unique_ptr<ManualClock> clock;
    int warnings = 0;
    std::unique_ptr<QTimer> watchdog;
    QWidget* lastModal = nullptr;
    QString strayModal;
};
