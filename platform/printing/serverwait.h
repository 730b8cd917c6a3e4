#pragma once
// Waiting for the print server without freezing the program.
//
// Every exchange with the print server runs on a worker thread, so that a
// stopped or hung server cannot freeze the windows: a ServerWait is one such
// piece of work, bounded on the timers' clock (which tests move
// themselves), and says when it is over by its signal. The work is told to
// stop once the bound has passed; it then has a second more to end before
// the wait gives up on it and leaves it to itself, so the work must own
// everything it touches. The work's own exceptions are its own business: it
// must not throw.

#include "eventtimer.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

class QThread;

class ServerWait : public QObject {
    Q_OBJECT
public:
    using Work = std::function<void(const std::atomic<bool>& stop)>;

    // Starts the work at once.
    ServerWait(const Work& work, std::chrono::milliseconds bound);
    // Sets `stop` if the work is still going on, and leaves it to itself.
    ~ServerWait() override;
    ServerWait(const ServerWait&) = delete;
    ServerWait& operator=(const ServerWait&) = delete;

    bool isOver() const { return m_over; }
    // Whether the work ended within the bound.
    bool inTime() const { return m_over && m_inTime; }

signals:
    // Once, when the work has ended or has been given up on.
    void ended(bool inTime);

private:
    struct Shared;
    void workEnded();
    void finish(bool inTime);

    std::shared_ptr<Shared> m_shared;
    // A QThread, not a std::thread: the work may draw text (a page for
    // Windows' printer), and Qt keeps fonts per thread. A QThread lets them
    // go on its own thread as it ends; Qt on Windows lets go of a foreign
    // thread's fonts from another thread, after that thread is gone, and
    // freed the same FreeType faces twice.
    QThread* m_thread = nullptr;
    bool m_pastBound = false;
    bool m_over = false;
    bool m_inTime = false;
    EventTimer m_grace;
    EventTimer m_deadline;
};

// Runs work as a ServerWait and returns when it is over, keeping the program
// alive meanwhile: the windows repaint and the timers fire, the pointer
// shows the busy cursor, and no window takes a click or a key (as under a
// modal dialog, but with none on show). Returns true when the work ended
// within the bound.
bool waitWithoutFreezing(const ServerWait::Work& work, std::chrono::milliseconds bound);
