#include "accessibility.h"

#include "browser.h"
#include "eventtimer.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QWidget>

#ifdef VODRIN_WITH_ATSPI
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#endif

#include <algorithm>
#include <utility>
#include <vector>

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

// Where a piece of text of one boundary type starts: the pieces follow one
// another without gaps from 0 to the text's length.
std::vector<int> pieceStarts(const QString& text, QAccessible::TextBoundaryType boundary)
{
    const int length = int(text.size());
    std::vector<int> starts;
    switch (boundary) {
    case QAccessible::CharBoundary:
        for (int i = 0; i < length; ++i)
            starts.push_back(i);
        break;
    case QAccessible::WordBoundary:
        // A word runs from its first character to the next word's first,
        // blanks after it included; blanks before the first word belong to it.
        starts.push_back(0);
        for (int i = 0, seenWord = 0; i < length; ++i)
            if (!text[i].isSpace()) {
                if (i > 0 && text[i - 1].isSpace() && seenWord)
                    starts.push_back(i);
                seenWord = 1;
            }
        break;
    case QAccessible::SentenceBoundary:
        // A sentence ends after its full stop, question or exclamation mark
        // and the blanks that follow; "5.5" is one number.
        starts.push_back(0);
        for (int i = 1; i < length; ++i) {
            const QChar before = text[i - 1];
            if (!text[i].isSpace() && before.isSpace()) {
                int j = i - 1;
                while (j > 0 && text[j].isSpace())
                    --j;
                if (text[j] == u'.' || text[j] == u'?' || text[j] == u'!')
                    starts.push_back(i);
            }
        }
        break;
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
        starts.push_back(0);
        break;
    }
    if (length == 0)
        starts.assign(1, 0);
    return starts;
}

// A line edit as a screen reader reads and edits it. Qt's own interface
// for a QLineEdit answers the same, but loops for ever on a word or
// sentence asked at the end of the text.
class SpokenLineEdit : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit SpokenLineEdit(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : QString();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value && !edit()->isReadOnly())
            edit()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !edit()->isReadOnly();
        state.readOnly = edit()->isReadOnly();
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Selection and cursor.
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index != 0)
            return;
        const int length = characterCount();
        start = std::clamp(start, 0, length);
        end = std::clamp(end, 0, length);
        edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    // Text.
    QString text(int start, int end) const override
    {
        const QString all = shownText();
        if (end < 0 || end > all.size())
            end = int(all.size());
        if (start < 0 || start >= end)
            return QString();
        return all.mid(start, end - start);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override
    {
        return textPiece(shownText(), offset, boundary, TextPiece::Before, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        return textPiece(shownText(), offset, boundary, TextPiece::At, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override
    {
        return textPiece(shownText(), offset, boundary, TextPiece::After, start, end);
    }
    int characterCount() const override { return int(shownText().size()); }

    // Where the characters are on the screen, as the edit lays them out
    // from the left of its text area (the program's edits never scroll).
    QRect characterRect(int offset) const override
    {
        const QString all = shownText();
        if (offset < 0 || offset > all.size())
            return QRect();
        const QFontMetrics metrics(edit()->font());
        const QRect area = textArea();
        const int left = area.left() + metrics.horizontalAdvance(all.left(offset));
        const int width = offset < all.size() ? metrics.horizontalAdvance(all.at(offset)) : 1;
        const QRect local(left, area.top() + (area.height() - metrics.height()) / 2, width, metrics.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { edit()->setCursorPosition(start); }
    QString attributes(int offset, int* start, int* end) const override
    {
        // The edit's text has one look throughout.
        *start = 0;
        *end = characterCount();
        if (offset < 0 || offset > *end)
            *start = *end = -1;
        return QString();
    }

    // Editing.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override
    {
        if (edit()->isReadOnly())
            return;
        QString all = edit()->text();
        start = std::clamp(start, 0, int(all.size()));
        end = std::clamp(end, start, int(all.size()));
        all.replace(start, end - start, text);
        edit()->setText(all);
    }

private:
    QString shownText() const { return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : edit()->displayText(); }

    QRect textArea() const
    {
        QStyleOptionFrame option;
        option.initFrom(edit());
        option.lineWidth = edit()->hasFrame() ? edit()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        QRect area = edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit());
        const QMargins margins = edit()->textMargins();
        return area.marginsRemoved(margins).adjusted(2, 0, -2, 0); // the edit's own two pixels each side
    }
};

QAccessibleInterface* spokenInterface(const QString&, QObject* object)
{
    auto* control = qobject_cast<QWidget*>(object);
    if (!control)
        return nullptr;
    if (const SpokenControl* spoken = SpokenControl::of(control))
        return new SpokenWidget(control, spoken);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return new SpokenLineEdit(edit);
    return nullptr;
}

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

void tellShown(QAccessibleEvent* event);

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

void installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(spokenInterface);
        passedOn = QAccessible::installUpdateHandler(passOn);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

void speak(QWidget* control, Speech speech)
{
    installFactory();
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
    installFactory();
    control->setProperty(QuietProperty, true);
}

News::News(QWidget* window) : QObject(window), m_window(window), m_notice(new QWidget(window))
{
    installFactory();
    // Invisible to the eye and to the mouse, never a focus stop; it only
    // has to appear to a screen reader.
    m_notice->setObjectName(QStringLiteral("news"));
    m_notice->setGeometry(0, 0, 1, 1);
    m_notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_notice->setFocusPolicy(Qt::NoFocus);
    m_notice->hide();
    speak(m_notice, {.role = QAccessible::Notification, .name = [this] { return m_told; }});
    m_timer = new EventTimer(this, QuietMs, false, [this] { speakNow(); });
    // Keys held down, wherever they are pressed.
    qApp->installEventFilter(this);
    // A carrier that told the news reads its own description again once
    // the focus has left it; told after the screen reader has followed the
    // focus, which it would otherwise speak.
    m_focusSettling = new EventTimer(this, 2 * QuietMs, false, [this] { m_focusSettling->stop(); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        m_focusMoved = true;
        m_focusSettling->stop();
        m_focusSettling->start();
        for (const auto& [control, description] : m_carriers)
            if (control == old)
                QTimer::singleShot(0, this, [this, control = QPointer<QWidget>(control)] {
                    if (control && !control->hasFocus())
                        refresh();
                });
    });
}

void News::carry(QWidget* control, std::function<QString()> description)
{
    control->setProperty(CarrierProperty, true);
    control->setAccessibleDescription(description());
    m_carriers.emplace_back(control, std::move(description));
}

void News::refresh()
{
    for (const auto& [control, description] : m_carriers)
        if (!control->hasFocus())
            describe(control, description(), false);
}

namespace {

#ifdef VODRIN_WITH_ATSPI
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

} // namespace

void News::describe(QWidget* control, const QString& description, bool always)
{
    if (control->accessibleDescription() == description && !always)
        return;
    control->setAccessibleDescription(description);
    if (tellAtSpi(control, description))
        return;
    describing = true;
    QAccessibleEvent event(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    describing = false;
}

void News::tell(const QString& text)
{
    if (m_silent)
        return;
    m_pending = text;
    m_focusMoved = false;
    m_focusCameBack = false;
    // Counted afresh from this change.
    m_timer->stop();
    m_timer->start();
}

void News::silence()
{
    m_silent = true;
    m_pending.clear();
    m_timer->stop();
}

bool News::eventFilter(QObject*, QEvent* event)
{
    // A key held down repeats its presses (and releases) after a pause
    // longer than QuietMs; only its first press and its last release are no
    // repeats. A screen reader may keep a key's release for itself, so any
    // release counts as the keys coming up.
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            m_keyDown = true;
        break;
    case QEvent::KeyRelease:
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat() && std::exchange(m_keyDown, false) &&
            !m_pending.isEmpty()) {
            m_timer->stop();
            m_timer->start();
        }
        break;
    case QEvent::ApplicationDeactivate:
        // Its release goes elsewhere.
        m_keyDown = false;
        break;
    default:
        break;
    }
    return false;
}

void News::speakNow()
{
    m_timer->stop();
    if (m_pending.isEmpty())
        return;
    // Waits for the key to come up, but not for ever: a release nobody
    // passed on would silence the news.
    if (m_keyDown && ++m_waitedForKey < MaxKeyWaits) {
        m_timer->start();
        return;
    }
    QWidget* carrier = nullptr;
    for (const auto& [control, description] : m_carriers)
        if (control == QApplication::focusWidget() && control->window() == m_window && m_window->isActiveWindow())
            carrier = control;
    // The focus came to the carrier just before the change (back from the
    // warning): told once the screen reader has read the control, so that
    // it does not read the news as its description and then hear it again.
    if (carrier && !m_focusMoved && m_focusSettling->isEnabled()) {
        m_focusCameBack = true;
        m_timer->start();
        return;
    }
    m_waitedForKey = 0;
    m_told = m_pending;
    m_pending.clear();
    // In a browser the canvas has no accessibility of its own: the page reads it out.
    Browser::say(m_told);
    if (carrier) {
        m_asNotification = false;
        if (m_focusMoved)
            // The focus went on to it since the change (by Tab): a screen
            // reader reads the control as it arrives, the new values with
            // it, and would say them twice.
            carrier->setAccessibleDescription(m_told);
        else if (std::exchange(m_focusCameBack, false) && carrier->accessibleDescription() == m_told)
            // The focus came back to it with the change, and the screen
            // reader read it with these very words as it arrived.
            return;
        else
            describe(carrier, m_told, true);
        return;
    }
    // Orca speaks a notification when it appears: hide it, show it again.
    m_asNotification = true;
    m_notice->hide();
    m_notice->lower();
    m_notice->show();
}

QString textPiece(const QString& text, int offset, QAccessible::TextBoundaryType boundary, TextPiece which,
                  int* start, int* end)
{
    const int length = int(text.size());
    *start = *end = -1;
    if (offset < 0 || offset > length)
        return QString();
    const std::vector<int> starts = pieceStarts(text, boundary);
    const int count = int(starts.size());
    auto pieceEnd = [&](int i) { return i + 1 < count ? starts[std::size_t(i) + 1] : length; };
    // The piece holding offset. At the very end a character boundary finds
    // nothing there, the others the last piece.
    int at = 0;
    while (at + 1 < count && starts[std::size_t(at) + 1] <= offset)
        ++at;
    const bool pastLastCharacter = boundary == QAccessible::CharBoundary && offset == length;
    int piece = at;
    if (pastLastCharacter)
        piece = which == TextPiece::At ? count : which == TextPiece::Before ? count - 1 : count + 1;
    else if (which == TextPiece::Before)
        piece = at - 1;
    else if (which == TextPiece::After)
        piece = at + 1;
    if (length == 0 || piece < 0 || piece >= count) {
        // Nothing there: an empty piece where it would start.
        *start = *end = piece < 0 ? 0 : length;
        return QString();
    }
    *start = starts[std::size_t(piece)];
    *end = pieceEnd(piece);
    return text.mid(*start, *end - *start);
}
