#include "speech.h"

#include "eventfilter.h"
#include "lineedittext.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QWidget>

#include <utility>

namespace {

// Held by the control it describes, so it lives and dies with it.
class SpokenControl : public QObject {
public:
    SpokenControl(QWidget* control, Speech speech) : QObject(control), speech(std::move(speech))
    {
        if (this->speech.name)
            toldName = this->speech.name();
        if (this->speech.value)
            toldValue = this->speech.value();
        if (this->speech.description)
            toldDescription = this->speech.description();
    }

    static SpokenControl* of(const QObject* control)
    {
        for (QObject* child : control->children())
            if (auto* spoken = dynamic_cast<SpokenControl*>(child))
                return spoken;
        return nullptr;
    }

    Speech speech;
    QString toldName;
    int toldValue = 0;
    QString toldDescription;
};

class SpokenWidget : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    SpokenWidget(QWidget* control, const SpokenControl* spoken)
        : QAccessibleWidget(control, spoken->speech.role), m_speech(spoken->speech)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && m_speech.name)
            return m_speech.name();
        if (t == QAccessible::Value && m_speech.value)
            return spokenValue(m_speech.value(), m_speech.unit);
        if (t == QAccessible::Description && m_speech.description)
            return m_speech.description();
        return QAccessibleWidget::text(t);
    }

    QRect rect() const override
    {
        QWidget* parent = widget()->parentWidget();
        if (!m_speech.area || !parent || !widget()->isVisible())
            return QAccessibleWidget::rect();
        const QRect area = m_speech.area();
        return QRect(parent->mapToGlobal(area.topLeft()), area.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (m_speech.coveredBy && m_speech.coveredBy->isVisible())
            state.offscreen = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface && m_speech.value)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The press action, for a picture that does something when clicked.
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (m_speech.press)
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && m_speech.press) {
            m_speech.press();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    QVariant currentValue() const override { return m_speech.value(); }
    void setCurrentValue(const QVariant& value) override
    {
        if (m_speech.setValue)
            m_speech.setValue(value.toInt());
    }
    QVariant maximumValue() const override { return m_speech.maximum; }
    QVariant minimumValue() const override { return m_speech.minimum; }
    QVariant minimumStepSize() const override { return 1; }

private:
    Speech m_speech;
};

QAccessibleInterface* spokenInterface(const QString&, QObject* object)
{
    auto* control = qobject_cast<QWidget*>(object);
    if (!control)
        return nullptr;
    if (const SpokenControl* spoken = SpokenControl::of(control))
        return new SpokenWidget(control, spoken);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return spokenLineEdit(edit);
    return nullptr;
}

} // namespace

void installSpokenInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(spokenInterface);
        filterAccessibilityEvents();
        return true;
    }();
    Q_UNUSED(installed);
}

void speak(QWidget* control, Speech speech)
{
    installSpokenInterfaces();
    delete SpokenControl::of(control);
    new SpokenControl(control, std::move(speech));
    // Qt may have built and kept an interface for the control already
    // (setting a label's text tells screen readers, and that builds one);
    // drop it, so the next question gets one built from this speech.
    if (QAccessibleInterface* kept = QAccessible::queryAccessibleInterface(control))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(kept));
}

void announce(QWidget* control)
{
    SpokenControl* spoken = SpokenControl::of(control);
    if (!spoken)
        return;
    const Speech& speech = spoken->speech;
    if (speech.name) {
        const QString name = speech.name();
        if (name != spoken->toldName) {
            spoken->toldName = name;
            QAccessibleEvent event(control, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
    }
    if (speech.description) {
        const QString description = speech.description();
        if (description != spoken->toldDescription) {
            spoken->toldDescription = description;
            QAccessibleEvent event(control, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
        }
    }
    if (speech.value) {
        const int value = speech.value();
        if (value != spoken->toldValue) {
            spoken->toldValue = value;
            QAccessibleValueChangeEvent event(control, value);
            QAccessible::updateAccessibility(&event);
        }
    }
}

QString spokenValue(int value, const QString& unit)
{
    return QString::number(value) + unit;
}

void quiet(QWidget* control)
{
    installSpokenInterfaces();
    withholdNameAndValueChanges(control);
}
