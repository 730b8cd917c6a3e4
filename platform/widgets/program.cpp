#include "program.h"

#include "browser.h"
#include "eventtimer.h"

#include <QApplication>
#include <QWidget>

namespace {
bool requested = false;
std::function<void()> ender = [] {
    if (!Browser::hosted()) {
        QCoreApplication::exit(0);
        return;
    }
    // In a browser the page runs the event loop and goes on after the
    // program has ended: the loop the program started was left by the
    // browser's unwinding, not returned from, so no loop is asked to end
    // (Qt's record of that one is stale). The program goes quiet instead.
    for (QWidget* window : QApplication::topLevelWidgets())
        for (EventTimer* timer : window->findChildren<EventTimer*>())
            timer->stop();
};
} // namespace

void endProgram()
{
    requested = true;
    // Hiding a modal dialog ends its nested event loop at once; hide the
    // innermost first so that each loop unwinds in order.
    for (int guard = 0; guard < 64; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        modal->hide();
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->hide();
    Browser::ended();
    if (ender)
        ender();
}

bool endRequested()
{
    return requested;
}

void setProgramEnder(std::function<void()> newEnder)
{
    ender = std::move(newEnder);
}

void resetEndRequested()
{
    requested = false;
}
