#pragma once
// What the pupil is told when printing fails; the second line, where there
// is one, is the print server's own reason, for the teacher.

#include <QString>

namespace PrintMessage {
QString noPrintingSystem(const QString& reason);
QString notAvailable();
QString noPrinter();
QString serverNotRunning(const QString& reason);
QString serverNotAnswering(int seconds);
QString notAccepting(const QString& printer, const QString& reason);
QString notHandedOver(const QString& printer, const QString& reason);
QString pageNotBegun(const QString& printer);
QString pageNotFinished(const QString& printer);
} // namespace PrintMessage
