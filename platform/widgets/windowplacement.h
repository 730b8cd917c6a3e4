#pragma once
// Placing a top-level window by its outer frame.
//
// The windows are designed with the positions of their outer frames (the
// main window's frame at the very top-left corner of the screen) and the
// sizes of their client areas. Where no window manager runs, the frame is
// the client area itself; under a window manager that reparents its windows
// into a frame of its own (openbox, xfwm4, ...), the frame is larger and its
// size is the window manager's.
//
// How this differs from QWidget::move(): on a top-level window Qt places the
// frame only once it knows the frame's size, which it reads when the window
// manager has framed the window on screen. A window that is about to be shown
// for the first time has no frame yet, so Qt puts its client area at the
// position instead, and the window manager builds the frame around that: the
// frame ends up above and left of the position (under openbox the chart
// window's title bar stood above the top of the screen, where nobody can
// drag it). A window manager does tell a window's frame before the window is
// shown, but only when asked (_NET_REQUEST_FRAME_EXTENTS) and in its own
// time. The functions here ask, wait for the answer, and place the client
// area inside the frame themselves, so the first showing and every later one
// put the frame where it belongs. A window asked for ahead (askForFrame())
// waits for nothing: if the answer has not come when it is placed, it is
// placed by its frame's corner, which the window manager keeps whatever frame
// it gives (ICCCM's north-west gravity). Some window managers answer the question
// wrongly (mutter and marco tell no frame at all for a window without a
// close box); a window is therefore placed again as soon as its window
// manager shows the real frame, a few milliseconds after it appears.
//
// At a display scaling above 100 % (125 % and 150 % on Windows, Xft.dpi 120
// and 144 on X11) Qt places windows in device-independent pixels and turns
// them into device pixels, rounding each coordinate; the frames, as window
// managers and Windows tell them, are in device pixels. The functions here
// take and give device-independent pixels, and put the frame on the device
// pixel Qt would give a window without a frame at that place: Qt alone
// could not, since a client area inside a frame of 27 device pixels, say,
// may lie on a device pixel that no whole device-independent pixel rounds
// to at 125 %. Where the system tells the frame in device pixels (X11 window
// managers, Windows under Wine), the client area is moved there in device
// pixels after Qt has placed it.

#include <QMargins>
#include <QPoint>
#include <QSize>

#include <optional>

class QEvent;
class QWidget;

namespace WindowPlacement {

// A point in device pixels of a screen whose top-left corner is at origin
// (the same in both kinds of pixel) and whose scale is factor; and back. As
// Qt turns them, each coordinate rounded to the nearest pixel.
QPoint toDevice(QPoint point, qreal factor, QPoint origin);
QPoint fromDevice(QPoint point, qreal factor, QPoint origin);

// A frame told in device pixels, in device-independent ones: the left and
// top sides rounded, and the right and bottom so that each pair of sides is
// their width rounded, as the frame to subtract from a window's outer size.
QMargins marginsFromDevice(QMargins frame, qreal factor);

// Where the client area of a window goes whose outer frame, of the given
// width in device pixels at each side, has its top-left corner at frameAt
// (device-independent pixels): the device pixel (the frame's corner on the
// pixel toDevice() gives frameAt), and the device-independent point Qt
// then reports for the client area.
struct ClientPlace {
    QPoint device;
    QPoint independent;
};
ClientPlace clientInside(QPoint frameAt, QMargins deviceFrame, qreal factor, QPoint origin);

// The width of the frame at each side of a top-level window's client area,
// in device-independent pixels. Before the window is first shown this asks
// the window manager and waits (briefly) for its answer, unless askForFrame()
// asked ahead; no frame where no window manager runs, or where it has not
// answered.
QMargins extents(QWidget* window);

// The size of the window's client area as it stands on the screen (on X11 as
// the X server has it, which a window manager may have kept from an
// earlier request).
QSize sizeOnScreen(QWidget* window);

// The frame of a window on screen as far as it is known now, without asking
// or waiting: on X11 what the window manager has told (no frame before it
// has framed the window), elsewhere what Qt knows.
QMargins frameNow(QWidget* window);

// Asks the window manager now for the frame of a window that will be shown
// soon, without waiting: it answers while the program goes on, and placing
// the window later finds the answer there; should it not be there yet, the
// placing waits for it no more than for an answer the window manager never
// gives. Does nothing where no window manager runs, and off X11.
void askForFrame(QWidget* window);

// Puts the top-left corner of the window's outer frame at topLeft (screen
// coordinates). Call it before the window is shown (in its show handler) or
// while it is on screen; the window keeps its client size. Should the window
// manager frame the window otherwise than it said, the window is placed
// again once it is on screen.
void placeFrame(QWidget* window, QPoint topLeft);

// The same, with the whole window, frame included, centred on the primary
// screen (halves rounded down).
void placeFrameCentred(QWidget* window);

// Where the top-left corner of the window's outer frame is now, in the terms
// placeFrame() takes: the client area where it stands on the screen (on X11
// as the X server has it, not as Qt last heard of it) less the frame.
// Unlike QWidget::pos(), it does not depend on Qt having caught up with a
// frame the window manager changed after mapping the window.
QPoint framePosition(QWidget* window);

// The frame a window placed by its frame really has, told by the event the
// window is sent when its window manager has framed it otherwise than it
// said before (or said nothing); nothing for any other event.
std::optional<QMargins> frameShown(const QEvent* event);

// The top-left corner of the frame that centres the whole window, frame
// included, on the primary screen (halves rounded down).
QPoint centredOnScreen(QWidget* window);

} // namespace WindowPlacement
