// The program in a web browser (WebAssembly). The page the program runs in
// (page/index.html) offers the program a few functions of its own under the
// global name "Vodrin": say, download and print.
#include "browser.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QList>
#include <QWidget>
#include <QEvent>
#include <QPointer>

#include <emscripten.h>
#include <emscripten/val.h>

namespace {

// Whether the program's stack is put aside by Asyncify: a modal loop waits,
// and the browser is running on.
EM_JS(int, stack_put_aside, (), {
    return (typeof Asyncify !== "undefined" && Asyncify.currData) ? 1 : 0;
});

bool handedToWaitingLoop(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Timer:
        return true;
    default:
        return false;
    }
}

// Sees every event of the program first. An event that may run a handler,
// arriving while a modal loop waits, is posted to that loop instead: posting
// wakes it, and it sends the event on from its own stack, where a handler
// may open a modal dialog of its own.
class LoopKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!handedToWaitingLoop(event->type()) || !stack_put_aside())
            return false;
        QCoreApplication::postEvent(receiver, event->clone());
        return true;
    }
};

// What a desktop's window manager does with the keyboard, which nothing does
// in the browser: Qt there draws every window itself and activates none.
// The window in front has the keyboard: the one the pupil last pressed on,
// or the one the program last showed or raised (a dialog can then be
// answered with Enter or Esc at once, and Chart's window takes the keys as
// it comes forward); when it goes, the window in front before it gets the
// keyboard back. Qt in the browser also activates windows of its own accord
// (one that a modal dialog holds still as the dialog opens; the window
// under the pointer, once more, just after a modal dialog has closed):
// such an activation is undone.
class KeyboardKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::TouchBegin:
            // Qt takes a press to a window that a modal dialog holds still
            // away before any widget sees it.
            if (auto* widget = qobject_cast<QWidget*>(watched))
                m_front = widget->window();
            return false;
        default:
            break;
        }
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow() || window->windowType() == Qt::Popup
            || window->windowType() == Qt::ToolTip)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            m_front = window;
            // Once it is on screen: the show event comes before.
            QMetaObject::invokeMethod(
                window, [window] { if (window->isVisible()) window->activateWindow(); }, Qt::QueuedConnection);
            break;
        case QEvent::ZOrderChange: // the program raised it
            if (window->isVisible())
                m_front = window;
            break;
        case QEvent::WindowActivate:
            if (QWidget* rightful = inFront(); rightful && rightful != window) {
                QMetaObject::invokeMethod(
                    rightful,
                    [rightful] {
                        if (rightful->isVisible()) {
                            rightful->raise();
                            rightful->activateWindow();
                        }
                    },
                    Qt::QueuedConnection);
                break;
            }
            m_order.removeAll(window);
            m_order.append(window);
            break;
        case QEvent::Hide:
            // At once: a modal dialog's loop ends as it is hidden, and the
            // pupil's next key may come before anything runs again.
            m_order.removeAll(window);
            if (m_front == window || !m_front) {
                m_front = nullptr;
                if (QWidget* next = inFront(); next && next != window) {
                    m_front = next;
                    next->raise();
                    next->activateWindow();
                }
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The window that should have the keyboard: a modal dialog, else the
    // one in front, else the one that had the keyboard last.
    QWidget* inFront() const
    {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
            return modal;
        if (m_front && m_front->isVisible())
            return m_front;
        for (auto it = m_order.crbegin(); it != m_order.crend(); ++it)
            if (*it && (*it)->isVisible())
                return *it;
        return nullptr;
    }

    QPointer<QWidget> m_front;
    QList<QPointer<QWidget>> m_order;
};

// The menu key asks the control that has the keyboard for its menu, as it
// does on a desktop, where the platform turns the key into a request for a
// menu before the key itself goes on; Qt's browser platform passes the key
// on alone. A key that comes while a modal loop waits is left for that loop.
class MenuKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWindowType() || stack_put_aside())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Menu)
            return false;
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos(), key->modifiers());
        QCoreApplication::sendEvent(watched, &request);
        return false;
    }
};

emscripten::val page()
{
    return emscripten::val::global("Vodrin");
}

bool pageOffers(const char* function)
{
    const emscripten::val vodrin = page();
    return !vodrin.isUndefined() && !vodrin.isNull() && vodrin[function].typeOf().as<std::string>() == "function";
}

emscripten::val bytesOf(const QByteArray& bytes)
{
    // A view of the program's memory: the page copies it before it returns.
    return emscripten::val(
        emscripten::typed_memory_view(size_t(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData())));
}

} // namespace

namespace Browser {

bool hosted()
{
    return true;
}

void keepModalLoopsWorking(QCoreApplication& app)
{
    app.installEventFilter(new LoopKeeper(&app));
}

void keepKeyboardInReach(QCoreApplication& app)
{
    app.installEventFilter(new KeyboardKeeper(&app));
    app.installEventFilter(new MenuKey(&app));
}

QStringList preferredLanguages()
{
    QStringList languages;
    const emscripten::val list = emscripten::val::global("navigator")["languages"];
    if (list.isUndefined() || list.isNull())
        return languages;
    const int count = list["length"].as<int>();
    for (int i = 0; i < count; ++i)
        languages << QString::fromStdString(list[i].as<std::string>());
    return languages;
}

void say(const QString& line)
{
    if (pageOffers("say"))
        page().call<void>("say", line.toStdString());
}

void ended()
{
    if (pageOffers("ended"))
        page().call<void>("ended");
}

void download(const QString& fileName, const QByteArray& bytes)
{
    if (pageOffers("download"))
        page().call<void>("download", fileName.toStdString(), bytesOf(bytes));
}

void print(const QByteArray& pdf, const QString& fileName)
{
    if (pageOffers("print"))
        page().call<void>("print", bytesOf(pdf), fileName.toStdString());
}

} // namespace Browser
