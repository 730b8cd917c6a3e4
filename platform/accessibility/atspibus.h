#pragma once
// What the program sends to the accessibility bus (AT-SPI) itself, where
// what Qt's own bridge sends is wrong for Orca. Built with Qt D-Bus on Linux
// alone; elsewhere both send nothing, and the events go as Qt tells them.

#include <QString>

class QAccessibleEvent;
class QWidget;

// Tells AT-SPI that control's description is now description, with the text
// itself. False where there is no accessibility bus to tell: no screen reader
// listens, and the change is to be told as Qt tells it.
bool tellAtSpi(QWidget* control, const QString& description);

// After Qt has told AT-SPI of event, a control shown or hidden: tells its
// "visible" state with its "showing" state, as the control stands.
void tellShown(QAccessibleEvent* event);
