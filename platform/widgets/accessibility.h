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
// Qt tells AT-SPI that a control is shown or hidden as a change of its
// "showing" state alone, while its "visible" state changes with it; a screen
// reader keeps the states it has asked for, and Orca's review of the screen
// (flat review) leaves out whatever it holds as not visible: a grid shown
// since Orca last looked, the other light source's lamp. Every show and hide
// is told as a change of both.
//
// What a screen reader *speaks* is another matter. Orca, the desktop's screen
// reader, speaks a change only of the control that has the focus, and a
// progress bar's at most once in 10 s; the numbers a pupil must write down
// change in controls that never have the focus. News speaks them at once,
// through the control that has the focus (below). A control whose changes
// the news tells is quiet(): its own change events would have Orca say the
// same thing twice.
//
// Every line edit of the program answers screen readers' text questions
// through textPiece(): Qt 6.4's own answer never returns when asked for the
// word or sentence at the very end of the text, which Orca asks on Ctrl+Left,
// and the program froze for good.

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class EventTimer;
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

// A window's spoken news. tell() speaks its text once the changes have
// stopped for QuietMs and no key is held down, so that a run of changes, a
// key held down, is told once, by its last; the clock is the timers' clock.
//
// How it is spoken: Orca 43 speaks a change of the focused control's
// description as it stands, with no word before it, and a notification
// (anywhere) with "notification" before it; it has no other way for a
// program that is not a web page to be heard. So where the focus is on one
// of the window's carriers, the news becomes that control's description
// until the focus leaves it, when it reads its own again; elsewhere the news
// is a notification.
class News : public QObject {
    Q_OBJECT
public:
    static constexpr int QuietMs = 300;
    // A key held down longer than this many QuietMs is told all the same.
    static constexpr int MaxKeyWaits = 20;

    explicit News(QWidget* window);

    // control carries the news while it has the focus; at other times a
    // screen reader hears description() as its description.
    void carry(QWidget* control, std::function<QString()> description);
    // Reads the carriers' descriptions afresh (those without the focus).
    void refresh();

    void tell(const QString& text);
    // Drops what waits to be told, and tells nothing more.
    void silence();
    // The text waiting to be told; empty once told.
    QString pending() const { return m_pending; }
    // What was told last, and whether as a notification.
    QString told() const { return m_told; }
    bool toldAsNotification() const { return m_asNotification; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void speakNow();
    void describe(QWidget* control, const QString& description, bool always);

    QWidget* m_window;
    QWidget* m_notice;
    EventTimer* m_timer;
    QString m_pending;
    QString m_told;
    bool m_asNotification = false;
    bool m_silent = false;
    bool m_keyDown = false;
    bool m_focusMoved = false;         // since the text waiting was given
    bool m_focusCameBack = false;      // to a carrier, just before the text waiting was given
    EventTimer* m_focusSettling;       // runs for a while after every focus change
    int m_waitedForKey = 0;
    std::vector<std::pair<QWidget*, std::function<QString()>>> m_carriers;
};

// What a screen reader asks of a line edit's text, answered for every offset
// and boundary: the piece of text at, before or after offset, with its start
// and end. An offset outside 0 .. length gives an empty piece at -1.
enum class TextPiece { Before, At, After };
QString textPiece(const QString& text, int offset, QAccessible::TextBoundaryType boundary, TextPiece which,
                  int* start, int* end);
