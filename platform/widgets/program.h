#pragma once
// Ending the program. Closing the main window ends it, also while the chart
// window or modal dialogs are open: every window is hidden (which ends the
// loop of any open modal dialog) and the event loop is told to return.
//
// Tests that build the whole window set replace the last step, so that the
// test runner's own event loop survives; they read endRequested() instead.

#include <functional>

void endProgram();
bool endRequested();

// What endProgram() does after hiding the windows. The default exits the
// application's event loop with status 0; in a browser, where that loop
// never returns, it stops the program's timers.
void setProgramEnder(std::function<void()> ender);
void resetEndRequested();
