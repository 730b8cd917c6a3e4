#include "windowplacement.h"

#include "x11windowmanager.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <functional>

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
    return handle->frameMargins();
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
    // QWidget leaves a window it believes is already there alone, and the
    // window manager would then choose the place itself; this says it is
    // the program's.
    window->windowHandle()->setGeometry(client);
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
    return window->geometry().topLeft() - QPoint(frame.left(), frame.top());
}

QPoint centredOnScreen(QWidget* window)
{
    return centredInside(window->size(), extents(window));
}

} // namespace WindowPlacement
