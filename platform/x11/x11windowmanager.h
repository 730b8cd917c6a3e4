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
#include <QRect>

#include <functional>
#include <optional>

class QWidget;

namespace X11WindowManager {

// The width of the frame at each side of the window's client area as the
// window manager tells it, in device pixels (the X server's); before the
// window is first shown this asks and waits (briefly) for the answer, unless
// askForFrame() asked ahead: such a window is never held back for a late
// answer (frameUntold() is then true). No frame where no window manager runs,
// or where it does not answer. Nothing at all off X11: Qt knows the frame there.
std::optional<QMargins> frameExtents(QWidget* window);

// The frame the window manager has told for the window so far (device
// pixels), without asking or waiting: no frame while it has told none, or where none runs.
// Nothing off X11.
std::optional<QMargins> frameTold(QWidget* window);

// True when the last frameExtents() of the window found a window manager that
// had not told the frame (it tells frames only once it has framed a window,
// and has framed none of this kind yet): "no frame" was no answer then.
bool frameUntold(QWidget* window);

// Asks the window manager for the frame of a window that will be shown soon,
// without waiting for the answer; frameExtents() of the window then waits for
// none either. Does nothing where no window manager runs, and off X11.
void askForFrame(QWidget* window);

// Posted to a watched window when its window manager has framed it otherwise
// than the frame it was placed inside: the frame it really has, in
// device-independent pixels.
class FrameShownEvent : public QEvent {
public:
    static const QEvent::Type Type;
    explicit FrameShownEvent(QMargins shown) : QEvent(Type), frame(shown) {}
    const QMargins frame;
};

// Watches a window just placed inside the frame `used` (device pixels):
// should the window manager frame it otherwise once it is on screen,
// `placeAgain` is called with the real frame, in device pixels. Does nothing
// where no window manager runs, and off X11.
void watchFrame(QWidget* window, std::function<void(QMargins)> placeAgain, QMargins used);

// Moves the window's client area to a point of the screen in device pixels,
// as Qt would move it could it name that pixel (under a window manager, the
// window's gravity says what the point is of, as for Qt's own requests).
// Does nothing off X11.
void moveClient(QWidget* window, QPoint device);

// From now on a click on a window that a modal dialog holds still brings the
// dialog to the front, with the keyboard, should the pupil have put it
// behind (some window managers offer to lower any window). Does nothing off
// X11.
void keepModalInFront();

// Where the window's client area stands on the screen, and how large it is,
// as the X server has it now (device pixels). Qt's own idea of it can lag behind, or follow
// what a window manager said of the window rather than what it did.
// Nothing off X11, and for a window not on screen.
std::optional<QRect> clientRect(QWidget* window);

} // namespace X11WindowManager
