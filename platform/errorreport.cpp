#include "errorreport.h"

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
    box.exec();
}

void reportException(const std::exception& e)
{
    if (auto* error = dynamic_cast<const Error*>(&e))
        showErrorBox(error->message());
    else
        showErrorBox(QString::fromLocal8Bit(e.what()));
}
