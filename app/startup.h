#pragma once
// Start-up: the application's title, style and icon, and the creation of
// every window once, in a fixed order.

#include <functional>

class QApplication;

// Told the name of each part of start-up as it ends ("style", "TDisplay",
// ...), for the start-up benchmark; the program passes none.
using StartupParts = std::function<void(const char* part)>;

// Title, icon, widget style and fonts, and the system's print service. Tests
// call this too, so that what they see is what the pupil sees.
void prepareApplication(QApplication& app, const StartupParts& partDone = {});

// Creates the eleven windows in their order, setting each reference before
// the window's creation handler runs. The chart window is shown as its
// creation ends; the others stay hidden.
void createWindows(const StartupParts& partDone = {});

// Releases the windows (at exit).
void destroyWindows();

// Shows the main window and runs the event loop until the program ends.
int runProgram(QApplication& app);
