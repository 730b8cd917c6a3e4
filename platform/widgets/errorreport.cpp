#include "errorreport.h"

#include "browser.h"

#include "desktop.h"
#include "errortypes.h"
#include "eventtimer.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QStyle>

#include <string_view>

QString errorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back().isLetterOrNumber())
        return message + QLatin1Char('.');
    return message;
}

void showErrorBox(const QString& message)
{
    // The box's caption is the program's title in the pupil's language.
    static_assert(std::string_view(ApplicationTitle) == QT_TRANSLATE_NOOP("ErrorBox", "Vodrin - Brenquist School"));
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("ErrorBox", ApplicationTitle),
                    errorBoxText(message), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorBox"));
    // Its OK button shows the style's tick, as Qt shows it on a Linux
    // desktop; Windows' dialog buttons have none, and the box would look
    // otherwise there.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok); ok && ok->icon().isNull())
        ok->setIcon(box.style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, ok));
    // Minimised, the box comes back at once, as the dialogs do: it holds
    // every other window still. Where it has to be shown anew, its loop
    // ends and is run again.
    // In a browser the page reads it out: the canvas has no accessibility of its own.
    Browser::say(box.windowTitle() + QStringLiteral(": ") + box.text());
    bool showAnew = false;
    Desktop::keepDialogInReach(&box, [&box, &showAnew] {
        showAnew = true;
        box.hide();
    });
    do {
        showAnew = false;
        box.exec();
    } while (showAnew);
}

void reportException(const std::exception& e)
{
    if (auto* error = dynamic_cast<const Error*>(&e))
        showErrorBox(error->message());
    else
        showErrorBox(QString::fromLocal8Bit(e.what()));
}

void guardTimerHandlers()
{
    EventTimer::installGuard([](const std::function<void()>& handler) { guarded(handler); });
}
