#pragma once
// What the program does differently when it runs in a web browser, built for
// WebAssembly (scripts/web.sh). Everywhere else each function here does
// nothing and says so.
//
// In the browser every window is drawn into one canvas of the page, and the
// page's script, not the program, owns the event loop: the program's code
// runs only when the browser calls it, for an input event or a timer, and
// must return to let the page go on. A modal dialog's nested event loop is
// made possible by Emscripten's Asyncify: while such a loop waits, the
// program's stack is put aside and the browser runs on. Qt allows one stack
// put aside at a time, yet Qt's browser platform delivers input and timers
// straight from the browser's callbacks, also while a loop waits: a handler
// run there that opened a second modal dialog (the plant dying while a help
// box is open, an error in a dialog's handler) could not wait for it, and
// the page would hang. keepModalLoopsWorking() closes that gap.

#include <QByteArray>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace Browser {

// Whether the program runs in a browser.
bool hosted();

// While a modal loop waits, every input and timer event the browser hands
// the program is passed to that loop, which runs it as soon as it wakes,
// in the order they came: the handlers run in the waiting loop as they do
// on the desktop, where each nested loop takes its events in turn. Call it
// once the application exists.
void keepModalLoopsWorking(QCoreApplication& app);

// Gives the keyboard as a desktop does, which nothing does in a browser: to
// a window as it is shown (so that a dialog answers Enter and Esc at once),
// and, when the window that has it goes, back to the one that had it
// before; and the menu key opens the menu of the control that has the
// keyboard. Call it once the application exists.
void keepKeyboardInReach(QCoreApplication& app);

// The languages the pupil's browser prefers, the first first ("cy", "en-GB");
// empty outside a browser.
QStringList preferredLanguages();

// Says a line to the pupil's screen reader (ChromeVox, VoiceOver, NVDA)
// through the page's live region: the canvas the windows are drawn in has
// no accessibility of its own.
void say(const QString& line);

// Tells the page that the program has ended: the page says so, and how to
// start it again. The browser keeps the page open, and a program there does
// not end by returning from its event loop.
void ended();

// Hands a file to the browser, which saves it among the pupil's downloads
// under fileName (a name without a folder).
void download(const QString& fileName, const QByteArray& bytes);

// Hands a PDF document to the browser's print dialog; where the browser
// cannot print a PDF (as on some tablets), it is downloaded instead, under
// fileName, for the pupil to print from there.
void print(const QByteArray& pdf, const QString& fileName);

} // namespace Browser
