#pragma once
// The one place where an error raised in a handler ends up. Every handler the
// program connects to Qt runs inside guarded(), so no exception ever unwinds
// through Qt's own code: it is caught here, shown in the error box, and the
// event loop goes on with the next event. What the handler changed before the
// error stays changed.

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <utility>

// The caption of every error box, and the program's name on the task bar.
inline constexpr char ApplicationTitle[] = "Vodrin - Brenquist School";

// The text of the error box: the message, with a full stop added when it ends
// in a letter or a digit.
QString errorBoxText(const QString& message);

// Shows the modal error box: error icon, the title as caption, the text, OK.
void showErrorBox(const QString& message);

// Shows the error box for an exception caught in a handler.
void reportException(const std::exception& e);

template <class F>
void guarded(F&& body) noexcept
{
    try {
        std::forward<F>(body)();
    } catch (const std::exception& e) {
        try { reportException(e); } catch (...) {}
    } catch (...) {
        try { showErrorBox(QCoreApplication::translate("Errors", "Unknown error")); } catch (...) {}
    }
}

// Has every timer's handler (eventtimer.h) run inside guarded(). Start-up
// calls it before any timer runs.
void guardTimerHandlers();

// Wraps a handler for connect(): the signal's arguments are dropped, as the
// program's handlers take only their sender.
template <class F>
auto handler(F body)
{
    return [body = std::move(body)](auto&&...) { guarded(body); };
}
