#include "news.h"

#include "atspibus.h"
#include "browser.h"
#include "eventfilter.h"
#include "eventtimer.h"
#include "speech.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

News::News(QWidget* window) : QObject(window), m_window(window), m_notice(new QWidget(window))
{
    installSpokenInterfaces();
    // Invisible to the eye and to the mouse, never a focus stop; it only
    // has to appear to a screen reader.
    m_notice->setObjectName(QStringLiteral("news"));
    m_notice->setGeometry(0, 0, 1, 1);
    m_notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_notice->setFocusPolicy(Qt::NoFocus);
    m_notice->hide();
    speak(m_notice, {.role = QAccessible::Notification, .name = [this] { return m_told; }});
    m_timer = new EventTimer(this, QuietMs, false, [this] { speakNow(); });
    // Keys held down, wherever they are pressed.
    qApp->installEventFilter(this);
    // A carrier that told the news reads its own description again once
    // the focus has left it; told after the screen reader has followed the
    // focus, which it would otherwise speak.
    m_focusSettling = new EventTimer(this, 2 * QuietMs, false, [this] { m_focusSettling->stop(); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        m_focusMoved = true;
        m_focusSettling->stop();
        m_focusSettling->start();
        for (const auto& [control, description] : m_carriers)
            if (control == old)
                QTimer::singleShot(0, this, [this, control = QPointer<QWidget>(control)] {
                    if (control && !control->hasFocus())
                        refresh();
                });
    });
}

void News::carry(QWidget* control, std::function<QString()> description)
{
    withholdDescriptionChanges(control);
    control->setAccessibleDescription(description());
    m_carriers.emplace_back(control, std::move(description));
}

void News::refresh()
{
    for (const auto& [control, description] : m_carriers)
        if (!control->hasFocus())
            describe(control, description(), false);
}

void News::describe(QWidget* control, const QString& description, bool always)
{
    if (control->accessibleDescription() == description && !always)
        return;
    control->setAccessibleDescription(description);
    if (tellAtSpi(control, description))
        return;
    tellDescriptionChange(control);
}

void News::tell(const QString& text)
{
    if (m_silent)
        return;
    m_pending = text;
    m_focusMoved = false;
    m_focusCameBack = false;
    // Counted afresh from this change.
    m_timer->stop();
    m_timer->start();
}

void News::silence()
{
    m_silent = true;
    m_pending.clear();
    m_timer->stop();
}

bool News::eventFilter(QObject*, QEvent* event)
{
    // A key held down repeats its presses (and releases) after a pause
    // longer than QuietMs; only its first press and its last release are no
    // repeats. A screen reader may keep a key's release for itself, so any
    // release counts as the keys coming up.
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            m_keyDown = true;
        break;
    case QEvent::KeyRelease:
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat() && std::exchange(m_keyDown, false) &&
            !m_pending.isEmpty()) {
            m_timer->stop();
            m_timer->start();
        }
        break;
    case QEvent::ApplicationDeactivate:
        // Its release goes elsewhere.
        m_keyDown = false;
        break;
    default:
        break;
    }
    return false;
}

void News::speakNow()
{
    m_timer->stop();
    if (m_pending.isEmpty())
        return;
    // Waits for the key to come up, but not for ever: a release nobody
    // passed on would silence the news.
    if (m_keyDown && ++m_waitedForKey < MaxKeyWaits) {
        m_timer->start();
        return;
    }
    QWidget* carrier = nullptr;
    for (const auto& [control, description] : m_carriers)
        if (control == QApplication::focusWidget() && control->window() == m_window && m_window->isActiveWindow())
            carrier = control;
    // The focus came to the carrier just before the change (back from the
    // warning): told once the screen reader has read the control, so that
    // it does not read the news as its description and then hear it again.
    if (carrier && !m_focusMoved && m_focusSettling->isEnabled()) {
        m_focusCameBack = true;
        m_timer->start();
        return;
    }
    m_waitedForKey = 0;
    m_told = m_pending;
    m_pending.clear();
    // In a browser the canvas has no accessibility of its own: the page reads it out.
    Browser::say(m_told);
    if (carrier) {
        m_asNotification = false;
        if (m_focusMoved)
            // The focus went on to it since the change (by Tab): a screen
            // reader reads the control as it arrives, the new values with
            // it, and would say them twice.
            carrier->setAccessibleDescription(m_told);
        else if (std::exchange(m_focusCameBack, false) && carrier->accessibleDescription() == m_told)
            // The focus came back to it with the change, and the screen
            // reader read it with these very words as it arrived.
            return;
        else
            describe(carrier, m_told, true);
        return;
    }
    // Orca speaks a notification when it appears: hide it, show it again.
    m_asNotification = true;
    m_notice->hide();
    m_notice->lower();
    m_notice->show();
}
