// The program outside a web browser: nothing here does anything.
#include "browser.h"

namespace Browser {

bool hosted()
{
    return false;
}

void keepModalLoopsWorking(QCoreApplication&) {}

void keepKeyboardInReach(QCoreApplication&) {}

QStringList preferredLanguages()
{
    return {};
}

void say(const QString&) {}

void ended() {}

void download(const QString&, const QByteArray&) {}

void print(const QByteArray&, const QString&) {}

} // namespace Browser
