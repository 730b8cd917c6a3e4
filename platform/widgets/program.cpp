#include "program.h"

#include "browser.h"

#include <QApplication>
#include <QWidget>

namespace {
bool requested = false;
std::function<void()> ender = [] { QCoreApplication::exit(0); };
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
