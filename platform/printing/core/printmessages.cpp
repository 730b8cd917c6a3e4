/*
 * Builds the translated texts for printing that failed. Sentences are looked up under the context
 * "PrintMessage" at each call, so they follow the translators installed at that moment. Functions
 * that know a cause pass it through withDetails(), which puts it on a second line; the others
 * return one line. The English text is also the lookup key, so rewording it here loses its
 * translation until the translation files follow.
 */
#include "printmessages.h"

#include <QCoreApplication>

namespace {
QString withDetails(const QString& message, const QString& reason)
{
    // Trimming comes before the test, so a reason of only spaces or line breaks counts as none and
    // adds no bare "Details:" line.
    const QString details = reason.trimmed();
    if (details.isEmpty())
        return message;
    // Untranslated, the message "A" with the reason " paused\n" gives "A", a line break and
    // "Details: paused".
    return message + u'\n' + QCoreApplication::translate("PrintMessage", "Details: %1").arg(details);
}
} // namespace

QString PrintMessage::noPrintingSystem(const QString& reason)
{
    return withDetails(QCoreApplication::translate("PrintMessage",
                                                   "The printing system is not installed, so nothing can be printed. "
                                                   "Ask your teacher to install it."),
                       reason);
}

QString PrintMessage::notAvailable()
{
    // This copy of the program was built where there was no printing system
    // to build it with: installing one now would not help.
    return QCoreApplication::translate("PrintMessage", "Printing is not available in this copy of Vodrin.");
}

QString PrintMessage::noPrinter()
{
    return QCoreApplication::translate(
        "PrintMessage", "There is no printer to print on. Install a printer and make it the default one.");
}

QString PrintMessage::serverNotRunning(const QString& reason)
{
    return withDetails(QCoreApplication::translate("PrintMessage",
                                                   "The print server is not running, so nothing can be printed. "
                                                   "Ask your teacher to start it."),
                       reason);
}

QString PrintMessage::serverNotAnswering(int seconds)
{
    // The cause is made here rather than by the server: 8 seconds gives the second line "Details:
    // no answer within 8 seconds".
    return withDetails(QCoreApplication::translate("PrintMessage",
                                                   "The print server does not answer, so nothing was printed. "
                                                   "Try again later or ask your teacher."),
                       QCoreApplication::translate("PrintMessage", "no answer within %1 seconds").arg(seconds));
}

QString PrintMessage::notAccepting(const QString& printer, const QString& reason)
{
    // The name is filled in before the reason is joined on, so a "%1" inside the reason is not
    // replaced by the printer's name.
    return withDetails(
        QCoreApplication::translate("PrintMessage", "The printer %1 does not accept jobs now, so nothing was printed.")
            .arg(printer),
        reason);
}

QString PrintMessage::notHandedOver(const QString& printer, const QString& reason)
{
    return withDetails(
        QCoreApplication::translate("PrintMessage", "The page could not be handed over to the printer %1. Try again.")
            .arg(printer),
        reason);
}

QString PrintMessage::pageNotBegun(const QString& printer)
{
    return QCoreApplication::translate("PrintMessage", "The printer %1 could not begin the page").arg(printer);
}

QString PrintMessage::pageNotFinished(const QString& printer)
{
    return QCoreApplication::translate("PrintMessage", "The page for the printer %1 could not be finished")
        .arg(printer);
}
