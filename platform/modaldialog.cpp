#include "modaldialog.h"

#include "errorreport.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

ModalDialog::ModalDialog(const QString& name, const QString& caption, QSize clientSize, Frame frame)
    : QDialog(nullptr), m_frame(frame), m_designClientSize(clientSize)
{
    setObjectName(name);
    setWindowTitle(caption);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (frame) {
    case Frame::CloseBoxOnly:
        flags |= Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
        break;
    case Frame::NoButtons:
        flags |= Qt::MSWindowsFixedSizeDialogHint;
        break;
    case Frame::Sizeable:
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint;
        break;
    }
    setWindowFlags(flags);
    setModal(true);
    setSizeGripEnabled(false);
    if (frame == Frame::Sizeable)
        resize(clientSize);
    else
        setFixedSize(clientSize);
}

void ModalDialog::setDesignPosition(QPoint topLeft)
{
    m_placement = Placement::AtDesignPosition;
    m_designPosition = topLeft;
}

void ModalDialog::setCentredOnScreen()
{
    m_placement = Placement::CentredOnScreen;
}

void ModalDialog::setOuterSize(QSize outer)
{
    m_outerSize = outer;
    resize(outer);
}

int ModalDialog::showModal()
{
    if (!m_shownBefore) {
        // Where the desktop tells the frame before the window is on screen,
        // it knows it once the native window exists; a window manager that
        // frames the window only when it maps it is caught in event().
        create();
        m_fittingOuterSize = m_outerSize.isValid();
        fitOuterSize();
        QPoint topLeft = m_designPosition;
        if (m_placement == Placement::CentredOnScreen) {
            // The whole window is centred, frame included, rounding down.
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            const QSize outer = frameGeometry().size();
            topLeft = screen.topLeft()
                      + QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
        }
        move(topLeft);
    } else {
        resize(m_lastSize);
        move(m_lastPosition);
    }
    m_shownBefore = true;
    return exec();
}

void ModalDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        guarded([this] { FormShow(this); });
        if (m_activeControl)
            m_activeControl->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

bool ModalDialog::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Paint: // a window manager that reparents leaves the client where it is
        fitOuterSize();
        break;
    default:
        break;
    }
    return handled;
}

void ModalDialog::fitOuterSize()
{
    if (!m_fittingOuterSize || !windowHandle())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return; // not framed (yet): the client area is the whole window
    m_fittingOuterSize = false;
    // A frame thicker than the one the dialog was designed with must not cut
    // its controls off: the client area keeps at least its design size.
    resize((m_outerSize - QSize(frame.left() + frame.right(), frame.top() + frame.bottom()))
               .expandedTo(m_designClientSize));
}

void ModalDialog::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
    {
        m_fittingOuterSize = false;
        m_lastPosition = pos();
        m_lastSize = size();
    }
    QDialog::hideEvent(event);
}

void ModalDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (m_cancelButton && m_cancelButton->isEnabled())
            m_cancelButton->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ModalDialog::closeEvent(QCloseEvent* event)
{
    // A dialog without title-bar buttons closes only through its own
    // buttons; a close request from the window manager (a spontaneous
    // event, unlike the program's own close()) is refused.
    if (m_frame == Frame::NoButtons && event->spontaneous()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
