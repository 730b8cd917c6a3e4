#pragma once
// What the benchmarks share: an X server of their own, and a look at another
// process from outside (its CPU time and peak memory from /proc), and the
// moment the X server maps a window.

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

// An Xvfb on a free display, started by the constructor and stopped with the
// object. ok() is false when none could be started.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool ok() const { return m_pid > 0; }
    QString display() const { return m_display; }
    qint64 pid() const { return m_pid; }

private:
    QString m_display;
    qint64 m_pid = -1;
};

// CPU time a process has used so far, all its threads, in seconds (-1 when
// it is gone): the scheduler's nanoseconds where the kernel keeps them, else
// user plus system time in clock ticks.
double cpuSecondsOf(qint64 pid);

// A line of /proc/PID/status in KiB ("VmHWM", "VmRSS"); -1 when missing.
long statusKiB(qint64 pid, const char* field);

// Watches an X server for top-level windows being mapped.
class MapWatcher {
public:
    explicit MapWatcher(const QString& display);
    ~MapWatcher();
    bool ok() const;
    // Waits until a top-level window whose title contains titlePart (any
    // window when empty) is mapped; false on time-out.
    bool waitForMap(const QByteArray& titlePart, int timeoutMs);

private:
    struct Connection;
    std::unique_ptr<Connection> m_x;
};

// While it lives, the X server's root says a window manager runs that
// offers to tell frames before mapping (_NET_REQUEST_FRAME_EXTENTS), and
// none ever answers: the worst case of a window manager that answers late.
class SilentWindowManager {
public:
    explicit SilentWindowManager(const QString& display);
    ~SilentWindowManager();
    SilentWindowManager(const SilentWindowManager&) = delete;
    SilentWindowManager& operator=(const SilentWindowManager&) = delete;
    bool ok() const;

private:
    struct Connection;
    std::unique_ptr<Connection> m_x;
};

double median(std::vector<double> v);
