#pragma once
// A window's spoken news: what changed, told to a screen reader at once.
//
// Orca, the desktop's screen reader, speaks a change only of the control
// that has the focus, and a progress bar's at most once in 10 s; the numbers
// a pupil must write down change in controls that never have the focus.
// News speaks them at once, through the control that has the focus (below).
// A control whose changes the news tells is quiet() (speech.h): its own
// change events would have Orca say the same thing twice.

#include <QObject>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class EventTimer;
class QEvent;
class QWidget;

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
