#include "windowplacement.h"

#include "x11windowmanager.h"

#include <QGuiApplication>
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
#else
std::optional<QMargins> drawnFrame(QWidget*)
{
    return std::nullopt;
}
#endif

} // namespace

namespace WindowPlacement {

void askForFrame(QWidget* window)
{
    X11WindowManager::askForFrame(window);
}

QMargins extents(QWidget* window)
{
    window->winId(); // makes the native window where there is none yet
    QWindow* handle = window->windowHandle();
    if (!handle)
        return {};
    if (const auto told = X11WindowManager::frameExtents(window))
        return *told;
    if (const auto drawn = drawnFrame(window))
        return *drawn;
    return handle->frameMargins();
}

QSize sizeOnScreen(QWidget* window)
{
    return X11WindowManager::clientRect(window).value_or(window->geometry()).size();
}

QMargins frameNow(QWidget* window)
{
    if (const auto told = X11WindowManager::frameTold(window))
        return *told;
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

namespace {

QPoint centredInside(QSize client, QMargins frame)
{
    const QSize outer = client.grownBy(frame);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return screen.topLeft() + QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
}

void place(QWidget* window, const std::function<QPoint(QMargins)>& topLeft)
{
    const QMargins frame = extents(window);
    const QRect client(topLeft(frame) + QPoint(frame.left(), frame.top()), window->size());
    window->setGeometry(client);
    if (X11WindowManager::frameUntold(window)) {
        // A window manager that tells the frame only once it has framed the
        // window is asked to put the frame's corner at the place itself (the
        // window's position taken as its frame's), so that the window is
        // not seen elsewhere first.
        window->windowHandle()->setFramePosition(client.topLeft());
    } else {
        // QWidget leaves a window it believes is already there alone, and
        // the window manager would then choose the place itself; this says
        // it is the program's.
        window->windowHandle()->setGeometry(client);
    }
    X11WindowManager::watchFrame(window, topLeft, frame);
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
    const QMargins frame = extents(window);
    const QPoint client = X11WindowManager::clientRect(window).value_or(window->geometry()).topLeft();
    return client - QPoint(frame.left(), frame.top());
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
