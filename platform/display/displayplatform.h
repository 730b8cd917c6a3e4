#pragma once
// The display server Qt runs the program on, chosen at start-up (app/main.cpp)
// from the command line and the environment, before the application exists.
//
// The windows are designed to be placed, stacked and raised by the program
// (desktop.h): an X server allows a program all of that, a Wayland
// compositor none of it. So where an X server is at hand the program runs
// on it, also in a Wayland session (through XWayland), unless the user
// chose otherwise.

#include <QByteArray>

#include <vector>

namespace Desktop {

// What the program's start knows of the desktop.
struct Session {
    QByteArray platformArgument; // -platform NAME on the command line
    QByteArray platformVariable; // QT_QPA_PLATFORM
    QByteArray x11Display;       // DISPLAY
    QByteArray waylandDisplay;   // WAYLAND_DISPLAY
    bool windows = false;        // the program runs on Windows (or Wine)
};

// The Qt platform to run on: the user's choice where there is one; else on
// Windows its own platform, drawing text with FreeType as on Linux (Windows'
// own text engine would draw the same faces with other pixels; under Wine an
// X server's DISPLAY is set too, but the program cannot talk to it); else the
// X server where one is at hand (with Wayland to fall back on should it
// refuse), else Wayland where it is at hand. Empty leaves the choice to Qt.
QByteArray platformFor(const Session& session);

// The command line Qt is started with: the program's name, the name its
// windows go by on X11, and the platform chosen for it. The program reads nothing else of its own command line.
class QtArguments {
public:
    QtArguments(int argc, char** argv);
    int& count() { return m_count; }
    char** values() { return m_values.data(); }

private:
    std::vector<QByteArray> m_strings;
    std::vector<char*> m_values;
    int m_count = 0;
};

} // namespace Desktop
