// The program built without X11: it asks no X server anything and leaves the
// windows' frames and placing to Qt, and the bubbles are painted.

#include "serverpixmaps.h"
#include "x11windowmanager.h"

namespace X11WindowManager {

const QEvent::Type FrameShownEvent::Type = QEvent::Type(QEvent::registerEventType());

std::optional<QMargins> frameExtents(QWidget*)
{
    return std::nullopt;
}

std::optional<QMargins> frameTold(QWidget*)
{
    return std::nullopt;
}

bool frameUntold(QWidget*)
{
    return false;
}

void askForFrame(QWidget*) {}

void watchFrame(QWidget*, std::function<void(QMargins)>, QMargins) {}

void moveClient(QWidget*, QPoint) {}

void keepModalInFront() {}

std::optional<QRect> clientRect(QWidget*)
{
    return std::nullopt;
}

} // namespace X11WindowManager

struct ServerPixmaps::X11 {};

bool ServerPixmaps::possible()
{
    return false;
}

std::unique_ptr<ServerPixmaps> ServerPixmaps::upload(QWidget*, const QList<QImage>&)
{
    return nullptr;
}

ServerPixmaps::ServerPixmaps(std::unique_ptr<X11> x) : m_x(std::move(x)) {}

ServerPixmaps::~ServerPixmaps() = default;

void ServerPixmaps::show(int) {}
