#include "eventfilter.h"

#include "atspibus.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace {

const char* const QuietProperty = "vodrinQuiet";
const char* const CarrierProperty = "vodrinCarrier";
// Set while News tells a carrier's new description.
bool describing = false;

// Passes every accessibility event on to the screen readers but
// - the name and value changes of quiet controls;
// - the description changes of a news carrier that its News does not send:
//   Orca speaks each one of the focused control;
// - the selection and cursor moves of an edit the focus is leaving or has
//   not yet been told to have reached: an edit is emptied of its selection
//   as the focus leaves it and selects its whole text as the focus enters,
//   before Qt tells of the new focus, and Orca spoke both ("Text
//   unselected", "40 selected") before it read the edit, "40 selected", again.
QAccessible::UpdateHandler passedOn = nullptr;
QPointer<QObject> toldFocus;

bool withheld(QAccessibleEvent* event)
{
    QObject* object = event->object();
    if (!object)
        return false;
    switch (event->type()) {
    case QAccessible::NameChanged:
    case QAccessible::ValueChanged:
        return object->property(QuietProperty).toBool();
    case QAccessible::DescriptionChanged:
        return !describing && object->property(CarrierProperty).toBool();
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextCaretMoved:
        return qobject_cast<QLineEdit*>(object) && (object != toldFocus || object != QApplication::focusWidget());
    case QAccessible::Focus:
        toldFocus = object;
        return false;
    default:
        return false;
    }
}

void passOn(QAccessibleEvent* event)
{
    if (withheld(event))
        return;
    if (passedOn) {
        passedOn(event);
    } else {
        // Qt's own way on to the screen readers is what it does with no handler.
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(passOn);
    }
    if (event->type() == QAccessible::ObjectShow || event->type() == QAccessible::ObjectHide)
        tellShown(event);
}

} // namespace

void filterAccessibilityEvents()
{
    static const bool installed = [] {
        passedOn = QAccessible::installUpdateHandler(passOn);
        return true;
    }();
    Q_UNUSED(installed);
}

void withholdNameAndValueChanges(QWidget* control)
{
    control->setProperty(QuietProperty, true);
}

void withholdDescriptionChanges(QWidget* control)
{
    control->setProperty(CarrierProperty, true);
}

void tellDescriptionChange(QWidget* control)
{
    describing = true;
    QAccessibleEvent event(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    describing = false;
}
