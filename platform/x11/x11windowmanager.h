#pragma once
// What the program asks of an X11 window manager itself, past Qt: the frame it
// gives a window, asked for before the window is shown, and the frame it
// really gives once it has framed the window.
//
// The window placing (windowplacement.h) asks through these few functions only.
// Off X11, and where the program is built without X11, they answer "not on
// X11" and do nothing, and the placing does what it does on every other
// platform: it takes the frame Qt knows and leaves the rest to Qt.

#include <QEvent>
#include <QMargins>
#include <QPoint>

#include <functional>
#include <optional>

class QWidget;

namespace X11WindowManager {

// The width of the frame at each side of the window's client area as the
// window manager tells it; before the window is first shown this asks and
// waits (briefly) for the answer. No frame where no window manager runs, or
// where it does not answer. Nothing at all off X11: Qt knows the frame there.
std::optional<QMargins> frameExtents(QWidget* window);

// True when the last frameExtents() of the window found a window manager that
// had not told the frame (it tells frames only once it has framed a window,
// and has framed none of this kind yet): "no frame" was no answer then.
bool frameUntold(QWidget* window);

// Asks the window manager for the frame of a window that will be shown soon,
// without waiting for the answer. Does nothing where no window manager runs,
// and off X11.
void askForFrame(QWidget* window);

// Posted to a watched window when its window manager has framed it otherwise
// than the frame it was placed inside.
extern const QEvent::Type FrameShown;

// Watches a window just placed inside the frame `used`: should the window
// manager frame it otherwise once it is on screen, the window is placed again,
// its frame's top-left corner where `place` puts it for the real frame. Does
// nothing where no window manager runs, and off X11.
void watchFrame(QWidget* window, std::function<QPoint(QMargins)> place, QMargins used);

// From now on a click on a window that a modal dialog holds still brings the
// dialog to the front, with the keyboard, should the pupil have put it
// behind (some window managers offer to lower any window). Does nothing off
// X11.
void keepModalInFront();

// Where the top-left corner of the window's client area stands on the screen
// as the X server has it now. Qt's own idea of it can lag behind, or follow
// what a window manager said of the window rather than where it put it.
// Nothing off X11, and for a window not on screen.
std::optional<QPoint> clientOrigin(QWidget* window);

} // namespace X11WindowManager
