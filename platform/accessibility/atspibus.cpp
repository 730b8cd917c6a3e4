#include "atspibus.h"

#include <QAccessible>
#include <QWidget>

#ifdef VODRIN_WITH_ATSPI
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

// Sends an AT-SPI event of control's as Qt's own bridge sends its events: on
// the connection the bridge talks on (Qt names it "a11y"), from the path Qt
// gives the control. False where there is no such connection: no screen
// reader listens.
bool sendAtSpi(QAccessibleInterface* iface, const QString& member, const QString& type, int detail,
               const QVariant& data)
{
    QDBusConnection bus(QStringLiteral("a11y"));
    if (!iface || !bus.isConnected() || !QAccessible::isActive())
        return false;
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(iface));
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), member);
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"));
    application.endStructure();
    signal << type << detail << 0 << QVariant::fromValue(QDBusVariant(data)) << QVariant::fromValue(application);
    return bus.send(signal);
}

} // namespace

// Qt 6.4 tells AT-SPI of a new description with the control itself where
// the text belongs; Orca 43 takes what comes there as the text to speak,
// fails on the control and says nothing. This sends the change with the text.
bool tellAtSpi(QWidget* control, const QString& description)
{
    return sendAtSpi(QAccessible::queryAccessibleInterface(control), QStringLiteral("PropertyChange"),
                     QStringLiteral("accessible-description"), 0, description);
}

void tellShown(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    if (!iface || !iface->isValid())
        return;
    const QAccessible::State state = iface->state();
    const bool shown = !state.invisible && !state.offscreen;
    // Qt has told the control showing as it was shown, covered or not.
    if (event->type() == QAccessible::ObjectShow && !shown)
        sendAtSpi(iface, QStringLiteral("StateChanged"), QStringLiteral("showing"), 0, 0);
    sendAtSpi(iface, QStringLiteral("StateChanged"), QStringLiteral("visible"), shown ? 1 : 0, 0);
}
#else
bool tellAtSpi(QWidget*, const QString&)
{
    return false;
}

void tellShown(QAccessibleEvent*) {}
#endif
