#include "eventtimer.h"

#include <QTimer>

#include <algorithm>
#include <map>

namespace {

// Each EventTimer gets a QTimer of its own; QTimer::start() restarts it, which
// is exactly what arm() means here.
class SystemClock : public TimerClock {
public:
    void arm(EventTimer& timer) override { qtimer(timer)->start(timer.interval()); }
    void disarm(EventTimer& timer) override
    {
        if (auto it = m_timers.find(&timer); it != m_timers.end())
            it->second->stop();
    }
    void forget(EventTimer& timer) override { m_timers.erase(&timer); }

private:
    QTimer* qtimer(EventTimer& timer)
    {
        auto& q = m_timers[&timer];
        if (!q) {
            q = new QTimer(&timer);
            q->setTimerType(Qt::PreciseTimer);
            QObject::connect(q, &QTimer::timeout, &timer, [&timer] { timer.fire(); });
        }
        return q;
    }
    std::map<EventTimer*, QTimer*> m_timers;
};

SystemClock& systemClock()
{
    static SystemClock clock;
    return clock;
}

TimerClock* installedClock = nullptr;
EventTimer::Guard installedGuard = nullptr;

} // namespace

TimerClock& TimerClock::current()
{
    return installedClock ? *installedClock : systemClock();
}

void TimerClock::install(TimerClock* clock)
{
    installedClock = clock;
}

EventTimer::EventTimer(QObject* parent, int intervalMs, bool enabled, std::function<void()> onTimer)
    : QObject(parent), m_clock(TimerClock::current()), m_interval(intervalMs), m_enabled(enabled),
      m_onTimer(std::move(onTimer))
{
    if (m_enabled)
        m_clock.arm(*this);
}

EventTimer::~EventTimer()
{
    m_clock.disarm(*this);
    m_clock.forget(*this);
}

void EventTimer::setInterval(int intervalMs)
{
    if (intervalMs == m_interval)
        return;
    m_interval = intervalMs;
    if (m_enabled)
        m_clock.arm(*this);
}

void EventTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (m_enabled)
        m_clock.arm(*this);
    else
        m_clock.disarm(*this);
}

void EventTimer::fire()
{
    if (!m_enabled || !m_onTimer)
        return;
    if (installedGuard)
        installedGuard(m_onTimer);
    else
        m_onTimer();
}

void EventTimer::installGuard(Guard guard)
{
    installedGuard = guard;
}

ManualClock::ManualClock() = default;
ManualClock::~ManualClock() = default;

void ManualClock::arm(EventTimer& timer)
{
    disarm(timer);
    m_armed.push_back({&timer, m_now + timer.interval(), m_order++});
}

void ManualClock::disarm(EventTimer& timer)
{
    std::erase_if(m_armed, [&](const Entry& e) { return e.timer == &timer; });
}

void ManualClock::forget(EventTimer& timer)
{
    disarm(timer);
}

qint64 ManualClock::dueTime(const EventTimer& timer) const
{
    for (const Entry& e : m_armed)
        if (e.timer == &timer)
            return e.due;
    return -1;
}

void ManualClock::advance(qint64 ms)
{
    const qint64 target = std::max(m_now, m_now + ms);
    for (;;) {
        auto next = std::min_element(m_armed.begin(), m_armed.end(), [](const Entry& a, const Entry& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next == m_armed.end() || next->due > target)
            break;
        EventTimer* timer = next->timer;
        m_now = std::max(m_now, next->due);
        // The next countdown runs from this tick, as a repeating timer's does.
        next->due = m_now + timer->interval();
        next->order = m_order++;
        timer->fire();
    }
    m_now = std::max(m_now, target);
}
