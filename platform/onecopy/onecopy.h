#pragma once
// One copy of the program per user session. A pupil who starts the program
// again while it runs (its windows behind others, or minimised) gets the
// running copy's windows brought forward, not a second set of windows on top
// of them: readings typed into a copy out of sight would be lost to the
// pupil. The second start shows nothing and ends.
//
// Each platform in its own way, none of them with files or a command line:
// - X11: the first copy owns a selection of the display named for the user
//   (the X server gives it up when the copy ends, however it ends); a second
//   start finds it owned and asks the owner to come forward, by converting
//   the selection;
// - Windows: a mutex of the user's session (Local\Vodrin.Running) tells a
//   second start that a copy runs; the first copy's message-only window
//   (class Vodrin.Running) takes its request to come forward, and Windows'
//   request to close (WM_CLOSE, as the installer sends it). A second mutex,
//   Global\Vodrin.Running, open while any copy of any user runs on the
//   computer, tells the installer that one runs;
// - a web browser: each page is a program of its own, and nothing is done;
//   likewise on Wayland without an X server, which has no such place shared
//   by a user's programs.

#include <functional>

class QWidget;

namespace OneCopy {

struct Requests {
    // Brings the program's windows forward; returns the one that is to have
    // the keyboard, or none once the program is ending.
    std::function<QWidget*()> comeForward;
    // Ends the program the way the program's own way out does (Windows).
    std::function<void()> close;
};

// Call once the application exists, before any window is shown. True: this
// is the session's first copy, and from now on each later start, or a
// request to close, calls one of the requests, in the event loop. False:
// another copy runs in this session and has been asked to come forward;
// the caller ends at once.
bool claim(Requests requests);

// Call once the event loop has ended: from then on a start is a copy of its
// own, not one asking this ending copy to come forward. (A later start that
// finds a copy that does not come forward waits for it to go, up to some
// seconds, and takes its place.)
void release();

} // namespace OneCopy
