// One copy per user session on X11: the first copy owns a selection of the
// display named for the user, on a connection of its own that lives as long
// as the program (the X server gives the selection up when the connection
// ends, also when the program is killed). A later start of the same user on
// the same display finds the selection owned and converts it to the target
// "come forward": the owner brings its windows forward and answers; the
// later start then ends. The selection is taken with the server grabbed, so
// two starts at the same moment cannot both take it.
//
// On another platform of Qt's (Wayland, offscreen) every start is a copy of
// its own.
#include "onecopy.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <poll.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

// How long a later start waits for the running copy's answer: a copy busy
// for longer has still been asked, and comes forward when it gets to it.
constexpr int AnswerWaitMs = 2000;
// How long a later start waits for a copy that is ending to be gone.
constexpr int EndingWaitMs = 10000;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t atom(xcb_connection_t* c, const std::string& name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, false, uint16_t(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The selection's name: the user's, since users who share a display (a
// teacher who logs in over a pupil's session) each have their own copy. The
// display itself needs no name: each X server has selections of its own.
std::string selectionName()
{
    const passwd* user = getpwuid(getuid());
    return std::string("_VODRIN_RUNNING_") + (user && user->pw_name ? user->pw_name : std::to_string(getuid()));
}

// Waits for the first event that `wanted` accepts, at most until `deadline`;
// null when none came.
template <class Wanted>
Reply<xcb_generic_event_t> waitFor(xcb_connection_t* c, std::chrono::steady_clock::time_point deadline, Wanted wanted)
{
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            Reply<xcb_generic_event_t> owned(event);
            if (wanted(owned.get()))
                return owned;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(c))
            return nullptr;
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&fd, 1, int(left.count()));
    }
}

class Copy : public QObject {
public:
    Copy(xcb_connection_t* c, xcb_window_t root, OneCopy::Requests requests)
        : m_c(c), m_root(root), m_requests(std::move(requests))
    {
    }
    ~Copy() override
    {
        delete m_notifier;
        if (m_c)
            xcb_disconnect(m_c);
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;

    // True when this start takes the selection; false when another copy
    // holds it and has answered that it comes forward.
    bool claim()
    {
        m_window = xcb_generate_id(m_c);
        const uint32_t values[] = {1, XCB_EVENT_MASK_PROPERTY_CHANGE};
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, m_root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        m_selection = atom(m_c, selectionName());
        m_comeForward = atom(m_c, "_VODRIN_COME_FORWARD");
        const xcb_timestamp_t now = serverTime();
        // A copy that does not come forward is ending (or hangs): this
        // start takes its place once it has gone.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(EndingWaitMs);
        for (bool asked = false;; asked = true) {
            const std::optional<bool> taken = take(now);
            if (!taken)
                return true; // the server does not answer: nothing to keep one copy by
            if (*taken) {
                listen();
                return true;
            }
            if ((!asked && askOwner(now)) || std::chrono::steady_clock::now() >= deadline) {
                endStartupFeedback();
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

private:
    // Takes the selection where nobody owns it: true when taken, false
    // when another copy owns it, nothing when the server does not answer.
    std::optional<bool> take(xcb_timestamp_t now)
    {
        xcb_grab_server(m_c);
        const Reply<xcb_get_selection_owner_reply_t> owner(
            xcb_get_selection_owner_reply(m_c, xcb_get_selection_owner(m_c, m_selection), nullptr));
        const bool free = owner && owner->owner == XCB_WINDOW_NONE;
        if (free)
            xcb_set_selection_owner(m_c, m_window, m_selection, now);
        xcb_ungrab_server(m_c);
        xcb_flush(m_c);
        if (!owner)
            return std::nullopt;
        return free;
    }

    // The server's time now (the time of a change to the window's own
    // property), which taking a selection must name.
    xcb_timestamp_t serverTime()
    {
        xcb_change_property(m_c, XCB_PROP_MODE_APPEND, m_window, m_comeForward, XCB_ATOM_INTEGER, 32, 0, nullptr);
        xcb_flush(m_c);
        const auto event = waitFor(
            m_c, std::chrono::steady_clock::now() + std::chrono::milliseconds(AnswerWaitMs),
            [](xcb_generic_event_t* e) { return (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY; });
        return event ? reinterpret_cast<xcb_property_notify_event_t*>(event.get())->time : XCB_CURRENT_TIME;
    }

    // True when the owner answered that it comes forward; false when it
    // did not answer in time, or said "none" (it is ending, or has gone).
    bool askOwner(xcb_timestamp_t now)
    {
        xcb_convert_selection(m_c, m_window, m_selection, m_comeForward, m_comeForward, now);
        xcb_flush(m_c);
        const auto notify = waitFor(
            m_c, std::chrono::steady_clock::now() + std::chrono::milliseconds(AnswerWaitMs),
            [](xcb_generic_event_t* e) { return (e->response_type & 0x7f) == XCB_SELECTION_NOTIFY; });
        return notify && reinterpret_cast<xcb_selection_notify_event_t*>(notify.get())->property != XCB_ATOM_NONE;
    }

    // A desktop that started this copy shows that it is starting (a busy
    // pointer, a spinning task) until the copy maps a window or says it is
    // done: this one maps none, so it says so.
    void endStartupFeedback()
    {
        const QByteArray id = qgetenv("DESKTOP_STARTUP_ID");
        if (id.isEmpty())
            return;
        QByteArray message = "remove: ID=\"" + QByteArray(id).replace('\\', "\\\\").replace('"', "\\\"") + "\"";
        message.append('\0');
        const xcb_atom_t begin = atom(m_c, "_NET_STARTUP_INFO_BEGIN");
        const xcb_atom_t more = atom(m_c, "_NET_STARTUP_INFO");
        for (qsizetype at = 0; at < message.size(); at += 20) {
            xcb_client_message_event_t event{};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 8;
            event.window = m_window;
            event.type = at == 0 ? begin : more;
            std::memcpy(event.data.data8, message.constData() + at,
                        size_t(std::min<qsizetype>(20, message.size() - at)));
            xcb_send_event(m_c, false, m_root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&event));
        }
        xcb_flush(m_c);
    }

    void listen()
    {
        m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_c), QSocketNotifier::Read);
        QObject::connect(m_notifier, &QSocketNotifier::activated, this, [this] { readEvents(); });
        // Events read along with an earlier reply wait in the queue.
        QTimer::singleShot(0, this, [this] { readEvents(); });
    }

    void readEvents()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_c)) {
            const Reply<xcb_generic_event_t> owned(event);
            if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST)
                answer(*reinterpret_cast<xcb_selection_request_event_t*>(event));
        }
        if (xcb_connection_has_error(m_c))
            m_notifier->setEnabled(false);
    }

    void answer(const xcb_selection_request_event_t& request)
    {
        const bool asked = request.selection == m_selection && request.target == m_comeForward &&
            request.property != XCB_ATOM_NONE;
        QWidget* const forward = asked && m_requests.comeForward ? m_requests.comeForward() : nullptr;
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = forward ? request.property : xcb_atom_t(XCB_ATOM_NONE);
        if (forward) {
            const uint32_t pid = uint32_t(getpid());
            xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, request.requestor, request.property, XCB_ATOM_INTEGER, 32,
                                1, &pid);
        }
        xcb_send_event(m_c, false, request.requestor, 0, reinterpret_cast<const char*>(&notify));
        xcb_flush(m_c);
        giveKeyboard(forward, request.time);
    }

    // Qt asks for the keyboard with the time of the last event it saw. A
    // window manager lets it: that time is never older than the pupil's
    // last click anywhere, since each change of the active window reaches
    // Qt (also where the window manager keeps programs from taking the
    // keyboard unasked, as mutter and kwin do). Where none runs, the X server
    // itself refuses a time older than the last change of the keyboard's
    // window, which another program may have made since: the window is
    // given the keyboard with the time of the later start.
    void giveKeyboard(QWidget* window, xcb_timestamp_t time)
    {
        if (!window || !window->isVisible() || windowManagerRuns())
            return;
        xcb_set_input_focus(m_c, XCB_INPUT_FOCUS_PARENT, xcb_window_t(window->winId()), time);
        xcb_flush(m_c);
    }

    // A window manager runs when the root names a check window that names
    // itself (one that has quit leaves the root's name behind).
    bool windowManagerRuns()
    {
        const xcb_atom_t check = atom(m_c, "_NET_SUPPORTING_WM_CHECK");
        const auto named = [this, check](xcb_window_t window) {
            const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
                m_c, xcb_get_property(m_c, false, window, check, XCB_ATOM_WINDOW, 0, 1), nullptr));
            return reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 4
                ? *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()))
                : xcb_window_t(XCB_WINDOW_NONE);
        };
        const xcb_window_t window = named(m_root);
        return window != XCB_WINDOW_NONE && named(window) == window;
    }

    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_window_t m_window = XCB_WINDOW_NONE;
    xcb_atom_t m_selection = XCB_ATOM_NONE;
    xcb_atom_t m_comeForward = XCB_ATOM_NONE;
    OneCopy::Requests m_requests;
    QSocketNotifier* m_notifier = nullptr;
};

// The first copy's, while it holds the selection.
Copy* held = nullptr;

} // namespace

namespace OneCopy {

bool claim(Requests requests)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    // The display Qt runs on: the program gives Qt no other than DISPLAY.
    int screen = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return true;
    }
    xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screen && roots.rem > 1; ++i)
        xcb_screen_next(&roots);
    auto* copy = new Copy(c, roots.data->root, std::move(requests));
    if (copy->claim()) {
        // The selection is held while its connection is open.
        copy->setParent(qApp);
        held = copy;
        return true;
    }
    delete copy;
    return false;
}

void release()
{
    delete held;
    held = nullptr;
}

} // namespace OneCopy
