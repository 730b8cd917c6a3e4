#include "serverwait.h"
#include "serverwaitseam.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <mutex>

// What the worker thread and the wait share. The worker holds its own share:
// if it outlives the wait it still has everything it touches.
struct ServerWait::Shared {
    Work work;
    std::atomic<bool> stop{false};
    std::mutex mutex;
    bool done = false;             // under mutex
    ServerWait* waiting = nullptr; // under mutex; none once the wait is gone
};

ServerWait::ServerWait(const Work& work, std::chrono::milliseconds bound)
    : m_shared(std::make_shared<Shared>()),
      // Once told to stop, the work has a second more to end.
      m_grace(nullptr, 1000, false, [this] { finish(false); }),
      m_deadline(nullptr, int(bound.count()), true,
                 [this] {
                     m_pastBound = true;
                     m_shared->stop = true;
                     m_deadline.stop();
                     m_grace.start();
                 })
{
    m_shared->work = work;
    m_shared->waiting = this;
    m_thread = QThread::create([shared = m_shared] {
        shared->work(shared->stop);
        const std::lock_guard lock(shared->mutex);
        shared->done = true;
        // Told on the wait's own thread; a wait gone meanwhile is told nothing.
        if (ServerWait* wait = shared->waiting)
            QMetaObject::invokeMethod(wait, [wait] { wait->workEnded(); }, Qt::QueuedConnection);
    });
    m_thread->start();
}

ServerWait::~ServerWait()
{
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->waiting = nullptr;
        if (!m_shared->done) {
            // Left to itself: the thread goes once the work has ended. It
            // cannot end before this is said, as it needs the lock to end.
            m_shared->stop = true;
            QObject::connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
            return;
        }
    }
    m_thread->wait();
    delete m_thread;
}

void ServerWait::workEnded()
{
    finish(!m_pastBound);
}

void ServerWait::finish(bool inTime)
{
    if (m_over)
        return;
    m_over = true;
    m_inTime = inTime;
    m_deadline.stop();
    m_grace.stop();
    emit ended(inTime);
}

namespace {

// The waits going on, one inside another; told by the test seam alone (serverwaitseam.h).
int waitDepth = 0;

// Keeps every click and key away from the windows while the program waits;
// a modal window that opens meanwhile (the plant can die while a page
// prints) takes its input as usual. Close requests pass: Qt delivers the
// program's own closing of a window the same way as the window manager's,
// and closing the chart window only hides it.
class InputBlocker : public QObject {
public:
    bool active = true;
    QWidget* modalAtStart = QApplication::activeModalWidget();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!active)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            break;
        default:
            return false;
        }
        // Events reach a window's QWindow first, then its widgets.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != modalAtStart) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && (widget == modal || modal->isAncestorOf(widget)))
                return false;
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window == modal->windowHandle())
                return false;
        }
        event->ignore();
        return true;
    }
};

} // namespace

bool waitWithoutFreezing(const ServerWait::Work& work, std::chrono::milliseconds bound)
{
    InputBlocker blocker;
    qApp->installEventFilter(&blocker);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++waitDepth;

    QEventLoop loop;
    ServerWait wait(work, bound);
    QObject::connect(&wait, &ServerWait::ended, &loop, [&] {
        blocker.active = false;
        loop.quit();
    });
    // Returns early only when the program ends meanwhile.
    if (!wait.isOver())
        loop.exec();

    --waitDepth;
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(&blocker);
    return wait.inTime();
}

bool waitingForPrintServer()
{
    return waitDepth > 0;
}
