#pragma once
// A fresh program for each test: the whole window set built as start-up
// builds it, on a clock the test advances, with the main window shown. Ending
// the program hides the windows but leaves the test runner's loop alone.

#include "testsupport.h"

#include "eventtimer.h"
#include "program.h"
#include "startup.h"
#include "tdisplay.h"
#include "twarning.h"
#include "tzelbo.h"
#include "windows.h"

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
