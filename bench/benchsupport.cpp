#include "benchsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

XServer::XServer()
{
    for (int n = 90; n < 140; ++n) {
        if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) ||
            QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            continue;
        QProcess server;
        server.setProgram(QStringLiteral("Xvfb"));
        // The readiness probe below connects and leaves at once; -noreset keeps the server from
        // resetting when its last client goes.
        server.setArguments({QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                             QStringLiteral("-noreset")});
        server.setStandardOutputFile(QProcess::nullDevice());
        server.setStandardErrorFile(QProcess::nullDevice());
        qint64 pid = 0;
        if (!server.startDetached(&pid))
            return;
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
        for (int i = 0; i < 200 && !QFileInfo::exists(socket); ++i)
            QThread::msleep(25);
        // The socket exists a while before the server takes connections.
        for (int i = 0; i < 200 && ::kill(pid_t(pid), 0) == 0; ++i) {
            // The temporary watcher disconnects again right after the test. Up to 200 tries 50 ms
            // apart give about 10 s, cut short if the process dies; then the next display number
            // is tried.
            if (MapWatcher(QStringLiteral(":%1").arg(n)).ok()) {
                m_pid = pid;
                m_display = QStringLiteral(":%1").arg(n);
                return;
            }
            QThread::msleep(50);
        }
        ::kill(pid_t(pid), SIGTERM);
    }
}

XServer::~XServer()
{
    if (m_pid > 0) {
        ::kill(pid_t(m_pid), SIGTERM);
        // Signal 0 delivers nothing and only tests that the process exists. The wait is bounded at
        // about 2 s.
        for (int i = 0; i < 100 && ::kill(pid_t(m_pid), 0) == 0; ++i) {
            ::waitpid(pid_t(m_pid), nullptr, WNOHANG);
            QThread::msleep(20);
        }
    }
}

double cpuSecondsOf(qint64 pid)
{
    // The scheduler's own count, in nanoseconds, summed over the threads:
    // /proc's user and system times below are whole clock ticks (10 ms),
    // coarser than what a process that wakes 55 times a second uses in 30 s.
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    const QStringList threads = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    double ns = 0;
    bool counted = !threads.isEmpty();
    for (const QString& thread : threads) {
        QFile schedstat(tasks.filePath(thread + QStringLiteral("/schedstat")));
        bool ok = false;
        if (schedstat.open(QIODevice::ReadOnly))
            ns += schedstat.readAll().split(' ').value(0).toDouble(&ok);
        counted = counted && ok;
    }
    if (counted)
        return ns / 1e9;
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = file.readAll();
    // Fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble(); // utime, stime
    return ticks / double(sysconf(_SC_CLK_TCK));
}

long statusKiB(qint64 pid, const char* field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').front().toLong();
    return -1;
}

struct MapWatcher::Connection {
    xcb_connection_t* c = nullptr;
    xcb_atom_t wmName = XCB_NONE;
    xcb_atom_t netWmName = XCB_NONE;
};

namespace {
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_NONE;
    free(r);
    return a;
}

QByteArray property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t prop)
{
    // The length counts 4-byte units, so up to 4096 bytes are read. If the window is already gone
    // the reply is null and the value stays empty.
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    QByteArray value;
    if (r)
        value = QByteArray(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
    free(r);
    return value;
}
} // namespace

MapWatcher::MapWatcher(const QString& display) : m_x(std::make_unique<Connection>())
{
    m_x->c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(m_x->c))
        return;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_x->c)).data;
    // On the root window this mask reports its direct children only.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_x->c, screen->root, XCB_CW_EVENT_MASK, &mask);
    m_x->wmName = atom(m_x->c, "WM_NAME");
    m_x->netWmName = atom(m_x->c, "_NET_WM_NAME");
    xcb_flush(m_x->c);
}

MapWatcher::~MapWatcher()
{
    if (m_x->c)
        xcb_disconnect(m_x->c);
}

bool MapWatcher::ok() const
{
    return m_x->c && !xcb_connection_has_error(m_x->c);
}

bool MapWatcher::waitForMap(const QByteArray& titlePart, int timeoutMs)
{
    if (!ok())
        return false;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Drain the queue before sleeping: waiting for a property reply can already have read
        // further events off the socket, and poll() would not wake for those.
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_x->c)) {
            bool found = false;
            // The top bit only marks events sent by another client.
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                found = titlePart.isEmpty() || property(m_x->c, map->window, m_x->netWmName).contains(titlePart) ||
                        property(m_x->c, map->window, m_x->wmName).contains(titlePart);
            }
            free(event);
            if (found)
                return true;
        }
        // Recomputed on each pass, so unrelated events cannot extend the time-out.
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0 || xcb_connection_has_error(m_x->c))
            return false;
        pollfd fd{xcb_get_file_descriptor(m_x->c), POLLIN, 0};
        ::poll(&fd, 1, int(left));
    }
}

struct SilentWindowManager::Connection {
    xcb_connection_t* c = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_atom_t check = XCB_NONE;
    xcb_atom_t supported = XCB_NONE;
};

SilentWindowManager::SilentWindowManager(const QString& display) : m_x(std::make_unique<Connection>())
{
    m_x->c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(m_x->c))
        return;
    xcb_connection_t* c = m_x->c;
    m_x->root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // The check window lives as long as this connection.
    const xcb_window_t self = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, self, m_x->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    m_x->check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    m_x->supported = atom(c, "_NET_SUPPORTED");
    const xcb_atom_t features[] = {atom(c, "_NET_REQUEST_FRAME_EXTENTS"), atom(c, "_NET_FRAME_EXTENTS")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, m_x->root, m_x->check, XCB_ATOM_WINDOW, 32, 1, &self);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, self, m_x->check, XCB_ATOM_WINDOW, 32, 1, &self);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, m_x->root, m_x->supported, XCB_ATOM_ATOM, 32, 2, features);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // all of it done
}

SilentWindowManager::~SilentWindowManager()
{
    if (!ok())
        return;
    xcb_delete_property(m_x->c, m_x->root, m_x->check);
    xcb_delete_property(m_x->c, m_x->root, m_x->supported);
    free(xcb_get_input_focus_reply(m_x->c, xcb_get_input_focus(m_x->c), nullptr));
    xcb_disconnect(m_x->c);
}

bool SilentWindowManager::ok() const
{
    return m_x->c && !xcb_connection_has_error(m_x->c);
}

// Sorts its own copy. An even count yields the upper middle value: 1, 2, 3, 4 gives 3.
double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
