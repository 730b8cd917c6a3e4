#include "errorreport.h"

#include "desktop.h"
#include "errors.h"

#include <QMessageBox>

QString errorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back().isLetterOrNumber())
        return message + QLatin1Char('.');
    return message;
}

void showErrorBox(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(ApplicationTitle),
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
