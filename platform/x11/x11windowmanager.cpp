#include "x11windowmanager.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// How long a window manager may take to tell a frame before the window is
// shown with none: it answers within milliseconds, also on a busy machine.
constexpr int AnswerWaitMs = 1000;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeDeleter>;

class X11 {
public:
    X11(xcb_connection_t* connection, xcb_window_t window) : m_c(connection), m_window(window)
    {
        // A server with one screen has one root, which needs no asking.
        const xcb_setup_t* setup = xcb_get_setup(m_c);
        if (setup && xcb_setup_roots_length(setup) == 1) {
            m_root = xcb_setup_roots_iterator(setup).data->root;
            return;
        }
        const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(m_c, xcb_query_tree(m_c, window), nullptr));
        m_root = tree ? tree->root : xcb_window_t(XCB_WINDOW_NONE);
    }

    // An atom stands for its name as long as the X server runs: each name is
    // asked for once, rather than at every window's placing.
    xcb_atom_t atom(const char* name) const
    {
        static std::map<std::string, xcb_atom_t, std::less<>> known;
        if (const auto it = known.find(std::string_view(name)); it != known.end())
            return it->second;
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            m_c, xcb_intern_atom(m_c, false, static_cast<uint16_t>(std::char_traits<char>::length(name)), name),
            nullptr));
        if (!reply)
            return XCB_ATOM_NONE;
        known.emplace(name, reply->atom);
        return reply->atom;
    }

    // A property of 32-bit items of the given type; empty when it is not set.
    std::vector<uint32_t> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const
    {
        const Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(m_c, xcb_get_property(m_c, false, window, name, type, 0, 1024), nullptr));
        if (!reply || reply->type != type || reply->format != 32)
            return {};
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        return std::vector<uint32_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
    }

    // A window manager runs when the root names a check window that names
    // itself (a window manager that has quit leaves the root's name behind).
    // Asked once for all the windows placed in one round of the event loop
    // (start-up makes and shows its windows in one), and again in the next:
    // each asking is two round trips to the server.
    bool windowManagerRuns() const
    {
        static std::map<xcb_window_t, bool> known;
        if (const auto it = known.find(m_root); it != known.end())
            return it->second;
        if (known.empty())
            QTimer::singleShot(0, qApp, [] { known.clear(); });
        return known[m_root] = askWindowManagerRuns();
    }

    bool askWindowManagerRuns() const
    {
        const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK");
        const std::vector<uint32_t> named = property(m_root, check, XCB_ATOM_WINDOW);
        if (named.size() != 1)
            return false;
        const std::vector<uint32_t> self = property(named[0], check, XCB_ATOM_WINDOW);
        return self.size() == 1 && self[0] == named[0];
    }

    bool supports(xcb_atom_t feature) const
    {
        const std::vector<uint32_t> supported = property(m_root, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM);
        return std::find(supported.begin(), supported.end(), feature) != supported.end();
    }

    // _NET_FRAME_EXTENTS: left, right, top, bottom.
    std::optional<QMargins> frameExtents(xcb_atom_t extents) const
    {
        const std::vector<uint32_t> e = property(m_window, extents, XCB_ATOM_CARDINAL);
        if (e.size() != 4)
            return std::nullopt;
        return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
    }

    void requestFrameExtents(xcb_atom_t request) const
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = m_window;
        event.type = request;
        xcb_send_event(m_c, false, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(m_c);
    }

    bool valid() const { return m_root != XCB_WINDOW_NONE; }
    xcb_window_t root() const { return m_root; }

private:
    xcb_connection_t* m_c;
    xcb_window_t m_window;
    xcb_window_t m_root = XCB_WINDOW_NONE;
};

// Frames a window manager has shown after mapping a window, by the kind of
// window (Qt::Window, Qt::Dialog). Some window managers (mutter, marco)
// answer 0, 0, 0, 0 to the question before mapping for a window whose
// _MOTIF_WM_HINTS take functions away, and frame it all the same: for the
// next window of a kind, what the window manager did is a better guess than
// what it said.
std::map<int, QMargins>& framesSeen()
{
    static std::map<int, QMargins> seen;
    return seen;
}

int kindOf(const QWidget* window)
{
    return int(window->windowType());
}

// Asks for the frame where a window manager runs that answers such requests.
bool askX11(const X11& x)
{
    const xcb_atom_t request = x.atom("_NET_REQUEST_FRAME_EXTENTS");
    if (!x.supports(request))
        return false;
    x.requestFrameExtents(request);
    return true;
}

// A frame of nothing at all, from a window manager that frames its windows,
// is taken for a guess; what the window manager did with a window of the
// same kind, or failing that with any window, is the better one.
QMargins trusted(QMargins told, int kind)
{
    if (!told.isNull())
        return told;
    const auto& seen = framesSeen();
    if (const auto it = seen.find(kind); it != seen.end())
        return it->second;
    return seen.empty() ? told : seen.begin()->second;
}

// Windows whose frame the window manager did not tell when last asked.
std::set<xcb_window_t>& untold()
{
    static std::set<xcb_window_t> windows;
    return windows;
}

// Windows whose frame was asked for ahead of their placing (askForFrame).
std::set<xcb_window_t>& askedAhead()
{
    static std::set<xcb_window_t> windows;
    return windows;
}

QMargins x11Extents(xcb_connection_t* connection, xcb_window_t window, int kind)
{
    untold().erase(window);
    const X11 x(connection, window);
    if (!x.valid() || !x.windowManagerRuns())
        return {};
    const xcb_atom_t extents = x.atom("_NET_FRAME_EXTENTS");
    if (const auto known = x.frameExtents(extents))
        return trusted(*known, kind);
    if (askedAhead().count(window)) {
        // Asked for while the windows were made, and not answered yet: the
        // window is not held back for the answer. It is placed by its frame's
        // corner, which the window manager keeps whatever frame it gives, and
        // the frame it then shows is watched for (watchFrame).
        untold().insert(window);
        return {};
    }
    if (!askX11(x)) {
        // kwin, for one, tells no frame before it has framed the window.
        untold().insert(window);
        return {};
    }
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < AnswerWaitMs) {
        if (const auto answer = x.frameExtents(extents))
            return trusted(*answer, kind);
        QThread::msleep(2);
    }
    // Some window managers (fluxbox) tell a frame only once they have framed
    // the window.
    untold().insert(window);
    return {};
}

// Whatever a window manager told before a window was mapped, it tells the
// real frame once it has framed the window (_NET_FRAME_EXTENTS changes, the
// frame is configured around the window). A window placed by its frame is
// watched for that for a while; if the frame it was placed inside is not
// the real one, it is placed again, within a few milliseconds of appearing.
// Only a change of frame moves a watched window: one that the pupil drags
// is left where it is dropped.
class FrameWatcher : public QAbstractNativeEventFilter {
public:
    // How long after its placing a window is watched: the window manager
    // frames a window as it maps it, within milliseconds on a busy machine.
    static constexpr int WatchMs = 5000;

    static FrameWatcher& instance()
    {
        static FrameWatcher* watcher = [] {
            auto* w = new FrameWatcher;
            qApp->installNativeEventFilter(w);
            return w;
        }();
        return *watcher;
    }

    void watch(QWidget* window, std::function<void(QMargins)> placeAgain, QMargins used)
    {
        Watched& w = m_watched[xcb_window_t(window->winId())];
        w.window = window;
        w.placeAgain = std::move(placeAgain);
        w.used = used;
        w.since.start();
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (m_watched.empty() || type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        xcb_window_t window = XCB_WINDOW_NONE;
        switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY:
            window = reinterpret_cast<const xcb_property_notify_event_t*>(event)->window;
            break;
        case XCB_CONFIGURE_NOTIFY:
            window = reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window;
            break;
        case XCB_MAP_NOTIFY:
            window = reinterpret_cast<const xcb_map_notify_event_t*>(event)->window;
            break;
        case XCB_REPARENT_NOTIFY:
            window = reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window;
            break;
        default:
            return false;
        }
        if (m_watched.count(window) && !m_pending.count(window)) {
            // Placed once Qt has seen the event too, so that what it knows
            // of the window is up to date.
            m_pending.insert(window);
            QTimer::singleShot(0, qApp, [this, window] { check(window); });
        }
        return false;
    }

private:
    struct Watched {
        QPointer<QWidget> window;
        std::function<void(QMargins)> placeAgain;
        QMargins used;
        QElapsedTimer since;
    };

    void check(xcb_window_t id)
    {
        m_pending.erase(id);
        const auto it = m_watched.find(id);
        if (it == m_watched.end())
            return;
        Watched& w = it->second;
        if (!w.window || !w.window->isVisible() || w.since.elapsed() > WatchMs) {
            m_watched.erase(it);
            return;
        }
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !x11->connection())
            return;
        const X11 x(x11->connection(), id);
        // No frame at all is what mutter and marco say of a window they
        // have not framed yet, not the frame they will give it.
        const auto frame = x.frameExtents(x.atom("_NET_FRAME_EXTENTS"));
        if (!frame || frame->isNull())
            return;
        framesSeen()[kindOf(w.window)] = *frame;
        if (*frame == w.used)
            return;
        w.used = *frame;
        w.placeAgain(*frame);
    }

    std::map<xcb_window_t, Watched> m_watched;
    std::set<xcb_window_t> m_pending;
};

// A window manager may let the pupil put a modal dialog behind the windows
// it holds still (IceWM's Lower button, a task bar's menu). Qt takes no
// input in those windows and says nothing: a click there brings the dialog
// to the front again, with the keyboard.
class ModalInFront : public QAbstractNativeEventFilter {
public:
    static void install()
    {
        static ModalInFront* filter = [] {
            auto* f = new ModalInFront;
            qApp->installNativeEventFilter(f);
            return f;
        }();
        Q_UNUSED(filter);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_BUTTON_PRESS)
            return false;
        QWindow* modal = QGuiApplication::modalWindow();
        if (!modal || !modal->isVisible() || QApplication::activePopupWidget())
            return false;
        const xcb_window_t clicked = reinterpret_cast<const xcb_button_press_event_t*>(event)->event;
        if (clicked == xcb_window_t(modal->winId()))
            return false;
        QTimer::singleShot(0, modal, [modal] {
            if (modal->windowState() == Qt::WindowMinimized)
                modal->setWindowState(Qt::WindowNoState);
            modal->raise();
            modal->requestActivate();
        });
        return false;
    }
};

} // namespace

namespace X11WindowManager {

const QEvent::Type FrameShownEvent::Type = QEvent::Type(QEvent::registerEventType());

std::optional<QMargins> frameExtents(QWidget* window)
{
    // Qt's offscreen platform offers the X11 interface too, without a
    // connection; it, like every platform but X11, knows its frames itself.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return std::nullopt;
    return x11Extents(x11->connection(), xcb_window_t(window->winId()), kindOf(window));
}

std::optional<QMargins> frameTold(QWidget* window)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return std::nullopt;
    const X11 x(x11->connection(), xcb_window_t(window->winId()));
    return x.frameExtents(x.atom("_NET_FRAME_EXTENTS")).value_or(QMargins());
}

bool frameUntold(QWidget* window)
{
    return untold().count(xcb_window_t(window->winId())) > 0;
}

void askForFrame(QWidget* window)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* c = x11->connection();
    // Asking makes the window's X window now. Where no window manager runs,
    // the X server stacks windows in the order they are made, and the main
    // window, made first, would open beneath the chart window: there it is
    // left to be made as it is shown.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen || !X11(c, screen->root).windowManagerRuns())
        return;
    const X11 x(c, xcb_window_t(window->winId()));
    if (x.valid() && askX11(x))
        askedAhead().insert(xcb_window_t(window->winId()));
}

void watchFrame(QWidget* window, std::function<void(QMargins)> placeAgain, QMargins used)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection() && X11(x11->connection(), xcb_window_t(window->winId())).windowManagerRuns())
        FrameWatcher::instance().watch(window, std::move(placeAgain), used);
}

void moveClient(QWidget* window, QPoint device)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    const int32_t values[] = {device.x(), device.y()};
    xcb_configure_window(x11->connection(), xcb_window_t(window->winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(x11->connection());
}

void keepModalInFront()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection())
        ModalInFront::install();
}

std::optional<QRect> clientRect(QWidget* window)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window->isVisible())
        return std::nullopt;
    xcb_connection_t* c = x11->connection();
    const auto id = xcb_window_t(window->winId());
    const X11 x(c, id);
    if (!x.valid())
        return std::nullopt;
    const auto origin = xcb_translate_coordinates(c, id, x.root(), 0, 0);
    const auto size = xcb_get_geometry(c, id);
    const Reply<xcb_translate_coordinates_reply_t> at(xcb_translate_coordinates_reply(c, origin, nullptr));
    const Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, size, nullptr));
    if (!at || !geometry)
        return std::nullopt;
    return QRect(at->dst_x, at->dst_y, geometry->width, geometry->height);
}

} // namespace X11WindowManager
