#pragma once
// Event-loop timers with the program's semantics, and the clock they run on.
//
// How this differs from a plain QTimer: QTimer::start() on a running timer,
// and setInterval() with the interval it already has, both begin the
// countdown afresh. Here neither does anything. Only starting a stopped timer,
// or giving a running timer a *different* interval, begins the countdown
// again. This matters because every recomputation of the oxygen rate sets the
// bubble timer's interval: with a QTimer the bubbles would stall whenever the
// pupil clicks faster than one frame.
//
// The timers read their time from a TimerClock. The program uses the system
// clock; tests install a ManualClock and advance it themselves, so minutes of
// the experiment pass in milliseconds, deterministically.
//
// They need no widgets. What a timer's handler raises is shown in the error
// box like any handler's, once start-up has had the widget kit guard them
// (guardTimerHandlers(), errorreport.h).

#include <QObject>
#include <QtGlobal>

#include <functional>
#include <vector>

class EventTimer;
class QTimer;

class TimerClock {
public:
    virtual ~TimerClock() = default;
    // Begin counting the timer's interval afresh from now.
    virtual void arm(EventTimer& timer) = 0;
    virtual void disarm(EventTimer& timer) = 0;
    virtual void forget(EventTimer& timer) = 0;

    // The clock new timers use. The system clock unless a test installed one.
    static TimerClock& current();
    static void install(TimerClock* clock); // nullptr restores the system clock
};

class EventTimer : public QObject {
    Q_OBJECT
public:
    // intervalMs > 0. A timer that starts enabled is armed at once.
    EventTimer(QObject* parent, int intervalMs, bool enabled, std::function<void()> onTimer);
    ~EventTimer() override;

    int interval() const { return m_interval; }
    bool isEnabled() const { return m_enabled; }

    void setInterval(int intervalMs); // same interval: no change
    void setEnabled(bool enabled);    // same state: no change
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }

    // Called by the clock when the interval has run out.
    void fire();

    // What runs every timer's handler: the guard installed, or else the
    // handler alone.
    using Guard = void (*)(const std::function<void()>& handler);
    static void installGuard(Guard guard);

private:
    TimerClock& m_clock;
    int m_interval;
    bool m_enabled;
    std::function<void()> m_onTimer;
};

// A clock that only moves when told to. Timers due within an advance fire in
// the order of their due times (ties in the order they were armed), each at
// its own moment; a handler that opens a modal dialog may advance the clock
// again from inside it.
class ManualClock : public TimerClock {
public:
    ManualClock();
    ~ManualClock() override;

    qint64 now() const { return m_now; }
    void advance(qint64 ms);
    // When the timer is next due, or -1 when it is not armed.
    qint64 dueTime(const EventTimer& timer) const;

    void arm(EventTimer& timer) override;
    void disarm(EventTimer& timer) override;
    void forget(EventTimer& timer) override;

private:
    struct Entry {
        EventTimer* timer;
        qint64 due;
        quint64 order;
    };
    std::vector<Entry> m_armed;
    qint64 m_now = 0;
    quint64 m_order = 0;
};
