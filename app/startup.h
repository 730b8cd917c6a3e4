#pragma once
// Start-up: the application's title, style and icon, and the creation of
// every window once, in a fixed order.

class QApplication;

// Title, icon, widget style and fonts, and the system's print service. Tests
// call this too, so that what they see is what the pupil sees.
void prepareApplication(QApplication& app);

// Creates the eleven windows in their order, setting each reference before
// the window's creation handler runs. The chart window is shown as its
// creation ends; the others stay hidden.
void createWindows();

// Releases the windows (at exit).
void destroyWindows();

// Shows the main window and runs the event loop until the program ends.
int runProgram(QApplication& app);
