#include "windowplacement.h"

#include "x11windowmanager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
// Qt takes a border as wide as Windows' resizing border, at the left, right
// and bottom of every framed window, to be outside the frame: on Windows 10
// and later that border is invisible, and a frame placed at the screen's
// corner is the frame a pupil sees. Wine, which reports itself as Windows 10,
// draws every pixel of its frames, so there Qt's frame is narrower than the
// one on screen and a window placed at the corner stood 4 pixels off it. Under
// Wine the frame is therefore the whole window outside its client area.
bool underWine()
{
    static const bool wine =
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return wine;
}

// The frame Wine draws round a window, in device pixels: the whole window
// outside its client area.
std::optional<QMargins> drawnFrame(QWidget* window)
{
    if (!underWine())
        return std::nullopt;
    const HWND hwnd = reinterpret_cast<HWND>(window->winId());
    RECT outer;
    RECT client;
    POINT origin{0, 0};
    if (!GetWindowRect(hwnd, &outer) || !GetClientRect(hwnd, &client) || !ClientToScreen(hwnd, &origin))
        return std::nullopt;
    return QMargins(int(origin.x - outer.left), int(origin.y - outer.top), int(outer.right - origin.x - client.right),
                    int(outer.bottom - origin.y - client.bottom));
}

// Where the client area of a window whose frame Wine draws stands on the
// screen, in device pixels.
std::optional<QPoint> drawnClientAt(QWidget* window)
{
    if (!underWine())
        return std::nullopt;
    POINT origin{0, 0};
    if (!ClientToScreen(reinterpret_cast<HWND>(window->winId()), &origin))
        return std::nullopt;
    return QPoint(int(origin.x), int(origin.y));
}

// Moves a window whose frame Wine draws so that its client area is at the
// given device pixel (Windows moves windows by their outer corner).
void moveDrawn(QWidget* window, QPoint device)
{
    const auto frame = drawnFrame(window);
    if (!frame)
        return;
    SetWindowPos(reinterpret_cast<HWND>(window->winId()), nullptr, device.x() - frame->left(),
                 device.y() - frame->top(), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}
#else
std::optional<QMargins> drawnFrame(QWidget*)
{
    return std::nullopt;
}

std::optional<QPoint> drawnClientAt(QWidget*)
{
    return std::nullopt;
}

void moveDrawn(QWidget*, QPoint) {}
#endif

// The window's frame as the system tells it, in device pixels: the window
// manager's on X11 (none where none runs), Wine's. Nothing where only Qt
// knows the frame (Windows itself, Wayland, the browser, Qt's offscreen
// platform): Qt tells it in device-independent pixels.
std::optional<QMargins> deviceFrame(QWidget* window)
{
    if (const auto told = X11WindowManager::frameExtents(window))
        return told;
    return drawnFrame(window);
}

qreal scaleOf(QWidget* window)
{
    return window->windowHandle() ? window->windowHandle()->devicePixelRatio() : 1.0;
}

QPoint originOf(QWidget* window)
{
    const QScreen* screen = window->screen();
    return screen ? screen->geometry().topLeft() : QPoint();
}

} // namespace

namespace WindowPlacement {

QPoint toDevice(QPoint point, qreal factor, QPoint origin)
{
    return origin + (point - origin) * factor;
}

QPoint fromDevice(QPoint point, qreal factor, QPoint origin)
{
    return origin + (point - origin) / factor;
}

QMargins marginsFromDevice(QMargins frame, qreal factor)
{
    // Both sides together rounded once, so an outer size less the frame is
    // the client size nearest to the one on the screen.
    const int left = qRound(frame.left() / factor);
    const int top = qRound(frame.top() / factor);
    return QMargins(left, top, qRound((frame.left() + frame.right()) / factor) - left,
                    qRound((frame.top() + frame.bottom()) / factor) - top);
}

ClientPlace clientInside(QPoint frameAt, QMargins deviceFrame, qreal factor, QPoint origin)
{
    const QPoint device = toDevice(frameAt, factor, origin) + QPoint(deviceFrame.left(), deviceFrame.top());
    return {device, fromDevice(device, factor, origin)};
}

namespace {

// A window's frame in both kinds of pixel; the device pixels only where the
// system tells them.
struct Frame {
    QMargins independent;
    std::optional<QMargins> device;
};

Frame frameOf(QWidget* window)
{
    window->winId(); // makes the native window where there is none yet
    QWindow* handle = window->windowHandle();
    if (!handle)
        return {};
    if (const auto device = deviceFrame(window))
        return {marginsFromDevice(*device, scaleOf(window)), device};
    return {handle->frameMargins(), std::nullopt};
}

// Where the window's client area stands on the screen in device pixels, as
// the system has it; nothing where only Qt knows it.
std::optional<QPoint> deviceClientAt(QWidget* window)
{
    if (const auto rect = X11WindowManager::clientRect(window))
        return rect->topLeft();
    return drawnClientAt(window);
}

} // namespace

void askForFrame(QWidget* window)
{
    X11WindowManager::askForFrame(window);
}

QMargins extents(QWidget* window)
{
    return frameOf(window).independent;
}

QSize sizeOnScreen(QWidget* window)
{
    if (const auto rect = X11WindowManager::clientRect(window)) {
        const qreal factor = scaleOf(window);
        return QSize(qRound(rect->width() / factor), qRound(rect->height() / factor));
    }
    return window->geometry().size();
}

QMargins frameNow(QWidget* window)
{
    if (const auto told = X11WindowManager::frameTold(window))
        return marginsFromDevice(*told, scaleOf(window));
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

namespace {

QPoint centredInside(QSize client, QMargins frame)
{
    const QSize outer = client.grownBy(frame);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return screen.topLeft() + QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
}

// Puts the client area inside a frame whose corner goes where topLeft puts
// it for the frame (device-independent pixels both). Placed again, once the
// window manager has shown the real frame, the window is placed inside that.
enum class Showing { Before, Framed };

void placeInside(QWidget* window, const Frame& frame, const std::function<QPoint(QMargins)>& topLeft, QSize size,
                 Showing showing)
{
    const QPoint at = topLeft(frame.independent);
    const qreal factor = scaleOf(window);
    const QPoint origin = originOf(window);
    const ClientPlace spot = frame.device ? clientInside(at, *frame.device, factor, origin)
                                          : ClientPlace{{}, at + QPoint(frame.independent.left(), frame.independent.top())};
    const QRect client(spot.independent, size);
    window->setGeometry(client);
    if (showing == Showing::Before && X11WindowManager::frameUntold(window)) {
        // A window manager that tells the frame only once it has framed the
        // window is asked to put the frame's corner at the place itself (the
        // window's position taken as its frame's), so that the window is
        // not seen elsewhere first.
        window->windowHandle()->setFramePosition(client.topLeft());
        return;
    }
    // QWidget leaves a window it believes is already there alone, and
    // the window manager would then choose the place itself; this says
    // it is the program's.
    window->windowHandle()->setGeometry(client);
    // Qt has put the client area on the device pixel its device-independent
    // place rounds to, which at a scaling above 100 % may be one beside
    // the one inside the frame.
    if (frame.device && toDevice(client.topLeft(), factor, origin) != spot.device) {
        X11WindowManager::moveClient(window, spot.device);
        moveDrawn(window, spot.device);
    }
}

void place(QWidget* window, const std::function<QPoint(QMargins)>& topLeft)
{
    const Frame frame = frameOf(window);
    placeInside(window, frame, topLeft, window->size(), Showing::Before);
    QPointer<QWidget> watched(window);
    X11WindowManager::watchFrame(
        window,
        [watched, topLeft](QMargins shown) {
            if (!watched)
                return;
            const Frame real{marginsFromDevice(shown, scaleOf(watched)), shown};
            QCoreApplication::postEvent(watched, new X11WindowManager::FrameShownEvent(real.independent));
            // The size last asked for: a resize the window manager has not
            // answered yet is not undone.
            placeInside(watched, real, topLeft, watched->windowHandle()->geometry().size(), Showing::Framed);
        },
        frame.device.value_or(QMargins()));
}

} // namespace

void placeFrame(QWidget* window, QPoint topLeft)
{
    place(window, [topLeft](QMargins) { return topLeft; });
}

void placeFrameCentred(QWidget* window)
{
    place(window, [window](QMargins frame) { return centredInside(window->size(), frame); });
}

QPoint framePosition(QWidget* window)
{
    const Frame frame = frameOf(window);
    if (frame.device) {
        if (const auto client = deviceClientAt(window))
            return fromDevice(*client - QPoint(frame.device->left(), frame.device->top()), scaleOf(window),
                              originOf(window));
    }
    return window->geometry().topLeft() - QPoint(frame.independent.left(), frame.independent.top());
}

std::optional<QMargins> frameShown(const QEvent* event)
{
    if (event->type() != X11WindowManager::FrameShownEvent::Type)
        return std::nullopt;
    return static_cast<const X11WindowManager::FrameShownEvent*>(event)->frame;
}

QPoint centredOnScreen(QWidget* window)
{
    return centredInside(window->size(), extents(window));
}

} // namespace WindowPlacement
