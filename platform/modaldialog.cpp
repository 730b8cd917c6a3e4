#include "modaldialog.h"

#include "errorreport.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

ModalDialog::ModalDialog(const QString& name, const QString& caption, QSize clientSize, Frame frame)
    : QDialog(nullptr), m_frame(frame)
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

int ModalDialog::showModal()
{
    if (!m_shownBefore) {
        QPoint topLeft = m_designPosition;
        if (m_placement == Placement::CentredOnScreen) {
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            topLeft = screen.center() - QPoint(width() / 2, height() / 2) + QPoint(1, 1);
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
    if (!event->spontaneous())
        guarded([this] { FormShow(this); });
    QDialog::showEvent(event);
}

void ModalDialog::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
    {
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
    if (m_frame == Frame::NoButtons) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
