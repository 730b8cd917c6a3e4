#include "errorreport.h"

#include "desktop.h"
#include "errors.h"

#include <QCoreApplication>
#include <QMessageBox>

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
    // Minimised where nothing could bring it back, the box is shown anew
    // at once, as the dialogs are: it holds every other window still.
    bool showAnew = false;
    Desktop::keepInReach(&box, [&box, &showAnew] {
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
