#include "desktop.h"

#include "x11windowmanager.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace {

// Marks a window while it is shown anew.
constexpr char Reappearing[] = "vodrinReappearing";

// Hides and shows the window: on Wayland a new surface, which the
// compositor maps in front and unminimised, without its show handlers.
void showAnew(QWidget* window)
{
    window->setProperty(Reappearing, true);
    window->hide();
    Desktop::show(window);
    window->setProperty(Reappearing, QVariant());
}

// Out of the task bar, in front and with the keyboard. A window manager
// takes a minimised window off the screen; the program's mapping it again is
// the request to bring it back, and Qt sends the request for the keyboard
// once the window is on screen again.
void restore(QWidget* window)
{
    if (window->windowState() & Qt::WindowMinimized)
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

// Calls minimised when the window gets minimised while it is on screen, and
// puts it back to its size when it gets maximised: none of the windows has
// room for more than its design size.
void watchStates(QWidget* window, std::function<void()> minimised)
{
    window->winId();
    QWindow* handle = window->windowHandle();
    if (!handle)
        return;
    QObject::connect(handle, &QWindow::windowStateChanged, window, [window, minimised](Qt::WindowState state) {
        // Acted on once Qt has done with the event that changed it.
        if (state == Qt::WindowMinimized)
            QTimer::singleShot(0, window, [window, minimised] {
                if (window->isVisible())
                    minimised();
            });
        else if (state == Qt::WindowMaximized || state == Qt::WindowFullScreen)
            // Where it stood as the change was told: some window managers
            // (openbox) keep the large size when the state is taken back. A
            // Wayland compositor gives the size back itself.
            QTimer::singleShot(0, window, [window, normal = window->geometry()] {
                window->setWindowState(Qt::WindowNoState);
                if (Desktop::programPlacesWindows())
                    window->setGeometry(normal);
            });
    });
}

} // namespace

namespace Desktop {

void useStyleColours([[maybe_unused]] QApplication& app)
{
#ifdef Q_OS_WIN
    app.setPalette(app.style()->standardPalette());
#endif
}

void show(QWidget* window)
{
    window->setVisible(true);
}

bool programPlacesWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void bringForward(QWidget* window)
{
    if (!window)
        return;
    if (window->isVisible() && !programPlacesWindows())
        showAnew(window);
    show(window);
    restore(window);
}

void keepDialogInReach(QWidget* dialog, std::function<void()> showAgain)
{
    X11WindowManager::keepModalInFront();
    watchStates(dialog, [dialog, showAgain = std::move(showAgain)] {
        if (programPlacesWindows()) {
            restore(dialog);
            return;
        }
        // Shown anew in the normal state, or the new surface would be
        // minimised again as it appears.
        dialog->windowHandle()->setWindowState(Qt::WindowNoState);
        showAgain();
    });
}

void keepWindowInReach(QWidget* window)
{
    watchStates(window, [window] {
        if (programPlacesWindows())
            return;
        window->windowHandle()->setWindowState(Qt::WindowNoState);
        showAnew(window);
    });
}

bool reappearing(const QWidget* window)
{
    return window->property(Reappearing).toBool();
}

} // namespace Desktop
