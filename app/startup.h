#pragma once
// Start-up: the application's title, style and icon, and the creation of
// every window once, in a fixed order.

#include <functional>

class FontPreparation;
class QApplication;

class QWidget;

// One copy per user session: true for the session's first copy; false
// when another copy runs, which has been asked to bring its windows
// forward, and this start is to end at once, having shown nothing. Call it
// once the application exists.
bool claimOneCopy();

// What a running copy does when the program is started again: its main
// window comes forward, and in front of it the dialog the pupil left open;
// the chart window stays where it is. Returns the window that gets the
// keyboard.
QWidget* bringProgramForward();

// What a running copy does when Windows asks it to close (an installer
// about to replace it): it ends as its Exit button ends it.
void endProgramOnRequest();

// Once the application is prepared and this is the session's copy: has Qt list
// the faces, and draw the pictures with text in them that the windows shown
// at start need, on the font thread, while the windows are made: what the
// windows ask for meanwhile waits for it. Wait for the thread before the
// application is destroyed.
void prepareFontsAhead(FontPreparation& fonts);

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
