/*
 * Holds the pointers through which windows reach one another; createWindows sets them and
 * destroyWindows nulls them again.
 */
#include "windows.h"

#include <QWidget>

namespace Forms {

TDisplay* Display = nullptr;
THelpForm1* HelpForm1 = nullptr;
TWarning* Warning = nullptr;
TAboutCO2* AboutCO2 = nullptr;
TAboutLight* AboutLight = nullptr;
TAboutTemp* AboutTemp = nullptr;
TZelbo* Zelbo = nullptr;
TGForm* GForm = nullptr;
TTwit* Twit = nullptr;
TSetit* Setit = nullptr;
TAboutBox* AboutBox = nullptr;

QWidget* DisplayWidget = nullptr;
QWidget* GFormWidget = nullptr;

static void bringForward(QWidget* window)
{
    // Nothing happens before the window is made or after destroyWindows has nulled its pointer.
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

void showChartWindow()
{
    bringForward(GFormWidget);
}

void showMainWindow()
{
    bringForward(DisplayWidget);
}

} // namespace Forms
