#pragma once
// What a screen reader hears of the program's own controls.
//
// Qt tells screen readers (AT-SPI on Linux) about its own widgets, but what it
// says of ours is wrong or empty:
// - the pie gauge is a plain QWidget, which Qt reports as an unnamed "filler"
//   with no value;
// - a picture (a QLabel showing a pixmap) is a "graphic" with no name even
//   when a click on it does something, and no value;
// - a label that shows a number (the carbon dioxide and temperature boxes)
//   has its digits as its name and no value;
// - the lamp-distance scroll bar's value is its position, not the
//   centimetres it stands for;
// - a chart surface is a "filler", and an alert is a plain "dialog".
// speak() gives such a control its role, its name, its value with a unit and
// its press action, once; the interface Qt builds for the control reads them
// afresh whenever a screen reader asks. Qt sends no event when they change,
// so announce() tells screen readers what changed since it last looked.
//
// The filter on every event screen readers are sent: eventfilter.h; a
// window's news, spoken at once: news.h; a line edit's text: lineedittext.h.

#include <QAccessible>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>

class QWidget;

struct Speech {
    QAccessible::Role role = QAccessible::Client;
    std::function<QString()> name{};        // empty: the control's accessibleName
    std::function<int()> value{};           // empty: the control has no value
    int minimum = 0;
    int maximum = 0;
    QString unit{};                         // after the number in the value's text: "25 °C", "6%"
    std::function<void(int)> setValue{};    // empty: a screen reader cannot change the value
    std::function<void()> press{};          // empty: no press action
    std::function<QString()> description{}; // empty: the control's accessibleDescription or hint
    // Where a screen reader is told the control stands, in its parent's
    // coordinates; empty: its own rectangle. A screen reader's review of the
    // screen reads controls side by side as one line where their middles
    // are level: a number shown in a box taller than its label stands in
    // the box, level with the box's caption.
    std::function<QRect()> area{};
    // A control standing over this one that speaks for it: while it is
    // shown, screen readers are told this one is not on screen, so that a
    // review of the screen reads the place once.
    QPointer<QWidget> coveredBy{};
};

// Gives control what a screen reader hears of it. Call before the control is shown.
void speak(QWidget* control, Speech speech);

// Sends a name-, value- or description-change event for control where that
// differs from the one last told; does nothing for a control never given speech.
void announce(QWidget* control);

// The value's text as a screen reader reads it: the number and its unit.
QString spokenValue(int value, const QString& unit);

// A control whose name and value changes are not passed on to screen
// readers: its window's news tells them. What it answers when asked stays.
void quiet(QWidget* control);

// Has Qt ask the program for its controls' interfaces (speak(), and every
// line edit: lineedittext.h) and pass every accessibility event through the
// filter (eventfilter.h), once for the program; speak(), quiet() and News
// do it themselves.
void installSpokenInterfaces();
