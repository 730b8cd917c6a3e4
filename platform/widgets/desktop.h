#pragma once
// What the program does differently on the desktops it meets.
//
// The windows are designed to be placed, stacked and raised by the program:
// the main window at the top-left corner, the chart window behind it, Chart
// and Vodrin bringing one or the other forward. An X server allows a program
// all of that; a Wayland compositor allows none of it, and Qt's own title
// bars there offer minimise and maximise on every window, dialogs included.
// So where an X server is at hand start-up runs the program on it, also in
// a Wayland session (through XWayland), unless the user chose otherwise
// (app/displayplatform.h); and where only Wayland is at hand, the program
// keeps every window within the pupil's reach.

#include <functional>

class QApplication;
class QWidget;

namespace Desktop {

// The colours of the widget style the program draws its controls in
// (Fusion's own), where the system would give its own: Windows' colours for
// buttons and scroll bars would shade the style's gradients otherwise. On
// Linux the palette of Qt's own desktop theme is that one already, and a
// desktop's theme is left alone. Call it once the style is set.
void useStyleColours(QApplication& app);

// Shows a top-level window at its own size and place. How this differs from
// QWidget::show(): in a web browser Qt's show() fills the whole page with a
// window that is not a dialog (the main and chart windows).
void show(QWidget* window);

// False where the compositor, not the program, places, stacks and raises
// windows (Wayland).
bool programPlacesWindows();

// Shows the window, brings it to the front and gives it the keyboard, also
// when it was minimised. Where the program cannot raise a window, one already
// on screen is shown anew, which puts it in front, also when it was minimised.
void bringForward(QWidget* window);

// A modal dialog (or the error box) that gets minimised, by a title-bar
// button, a task bar or a request, comes back at once, in front and with the
// keyboard: out of sight it would hold every other window still with nothing
// to answer. On X11 it is brought out of the task bar where it stood; where
// the program cannot raise a window (Wayland), showAnew shows it anew (a
// modal dialog's hiding ends its loop, so plain hiding and showing will not
// do). One that gets maximised goes back to its size. Call it once the
// dialog exists.
void keepDialogInReach(QWidget* dialog, std::function<void()> showAnew);

// The main and chart windows: one that gets maximised goes back to its size.
// On X11 one that gets minimised stays in the task bar until the pupil brings
// it back, there or with Vodrin or Chart (bringForward); where the program
// cannot bring a window back (Wayland), it is shown anew at once. Call it
// once the window exists.
void keepWindowInReach(QWidget* window);

// True while a window is shown anew by bringForward() or keepWindowInReach(): for
// the pupil the window never went away, so its show handlers do not run.
bool reappearing(const QWidget* window);

} // namespace Desktop
