#include "modaldialog.h"

#include <utility>

#include "browser.h"
#include "desktop.h"
#include "errorreport.h"
#include "news.h"
#include "windowplacement.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QWindow>

ModalDialog::ModalDialog(const QString& name, const QString& caption, QSize clientSize, TitleBar titleBar)
    : QDialog(nullptr), m_titleBar(titleBar), m_designClientSize(clientSize)
{
    setObjectName(name);
    setWindowTitle(caption);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (titleBar) {
    case TitleBar::CloseBoxOnly:
        flags |= Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
        break;
    case TitleBar::NoButtons:
        flags |= Qt::MSWindowsFixedSizeDialogHint;
        break;
    case TitleBar::Sizeable:
        // No minimise or maximise: a modal dialog minimised out of sight
        // would leave the pupil a program that takes no input.
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        break;
    }
    setWindowFlags(flags);
    setModal(true);
    setSizeGripEnabled(false);
    if (titleBar == TitleBar::Sizeable)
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
        const QMargins frame = WindowPlacement::extents(this);
        if (m_outerSize.isValid()) {
            resize((m_outerSize - QSize(frame.left() + frame.right(), frame.top() + frame.bottom()))
                       .expandedTo(m_designClientSize));
            // A window manager that tells the frame only once the dialog
            // is on screen is caught in event().
            m_fittingOuterSize = frame.isNull();
        }
        if (m_placement == Placement::CentredOnScreen)
            WindowPlacement::placeFrameCentred(this);
        else
            WindowPlacement::placeFrame(this, m_designPosition);
    } else {
        resize(m_lastSize);
        WindowPlacement::placeFrame(this, m_lastPosition);
    }
    m_shownBefore = true;
    if (!m_keptInReach) {
        m_keptInReach = true;
        Desktop::keepDialogInReach(this, [this] {
            m_showingAnew = true;
            hide();
        });
    }
    int result = exec();
    // Minimised where nothing could bring it back, the dialog was hidden,
    // which ends its loop: it is shown anew at once, and the caller goes on
    // only when the pupil closes it.
    while (m_showingAnew)
        result = exec();
    return result;
}

void ModalDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous() && std::exchange(m_showingAnew, false)) {
        // For the pupil the dialog never went away.
        QDialog::showEvent(event);
        return;
    }
    if (!event->spontaneous()) {
        for (auto& work : std::exchange(m_firstShow, {}))
            work();
        guarded([this] { FormShow(this); });
        if (m_activeControl)
            m_activeControl->setFocus(Qt::OtherFocusReason);
        // In a browser the page reads the dialog out as it opens: the
        // canvas has no accessibility of its own.
        if (Browser::hosted())
            Browser::say(spokenText());
    }
    QDialog::showEvent(event);
}

bool ModalDialog::event(QEvent* event)
{
    if (const auto frame = WindowPlacement::frameShown(event)) {
        fitOuterSize(*frame);
        return true;
    }
    const bool handled = QDialog::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Paint: // a window manager that reparents leaves the client where it is
        if (m_fittingOuterSize)
            fitOuterSize(WindowPlacement::frameNow(this));
        break;
    default:
        break;
    }
    return handled;
}

void ModalDialog::fitOuterSize(QMargins frame)
{
    if (!m_fittingOuterSize)
        return;
    if (frame.isNull())
        return; // not framed (yet): the client area is the whole window
    m_fittingOuterSize = false;
    // A frame thicker than the one the dialog was designed with must not cut
    // its controls off: the client area keeps at least its design size.
    const QSize fitted = (m_outerSize - QSize(frame.left() + frame.right(), frame.top() + frame.bottom()))
                             .expandedTo(m_designClientSize);
    resize(fitted);
    confirmSize(fitted, 3);
}

void ModalDialog::confirmSize(QSize fitted, int tries)
{
    // kwin now and then keeps the size of a request made as it framed the
    // dialog over the one that follows it: the size is asked for again
    // until the screen shows it.
    QTimer::singleShot(300, this, [this, fitted, tries] {
        if (!isVisible() || windowState() != Qt::WindowNoState || WindowPlacement::sizeOnScreen(this) == fitted)
            return;
        windowHandle()->setGeometry(QRect(windowHandle()->geometry().topLeft(), fitted));
        if (tries > 1)
            confirmSize(fitted, tries - 1);
    });
}

void ModalDialog::setVisible(bool visible)
{
    // The place is read off the screen while the dialog is still on it: as
    // it goes, the window manager takes its frame away and may leave the
    // window anywhere.
    if (!visible && isVisible()) {
        m_fittingOuterSize = false;
        m_lastPosition = WindowPlacement::framePosition(this);
        m_lastSize = size();
    }
    QDialog::setVisible(visible);
}

void ModalDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (m_cancelButton && m_cancelButton->isEnabled())
            m_cancelButton->click();
        else
            tellHowItCloses();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QString ModalDialog::spokenText() const
{
    QStringList lines{windowTitle()};
    for (const QLabel* label : findChildren<QLabel*>())
        if (label->isVisibleTo(this) && !label->text().isEmpty())
            lines << label->text();
    return lines.join(QStringLiteral(". "));
}

void ModalDialog::tellHowItCloses()
{
    // A pupil who cannot see the box hears why nothing happened.
    if (!m_news) {
        m_news = new News(this);
        for (QWidget* control : findChildren<QWidget*>())
            if (control->focusPolicy() & Qt::TabFocus)
                m_news->carry(control, [description = control->accessibleDescription()] { return description; });
    }
    m_news->tell(tr("Esc does not close this box. Press Enter to close it."));
}

void ModalDialog::closeEvent(QCloseEvent* event)
{
    // A dialog without title-bar buttons closes only through its own
    // buttons; a close request from the window manager (a spontaneous
    // event, unlike the program's own close()) is refused.
    if (m_titleBar == TitleBar::NoButtons && event->spontaneous()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
