#include "forms.h"

#include "desktop.h"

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

void showChartWindow()
{
    Desktop::bringForward(GFormWidget);
}

void showMainWindow()
{
    Desktop::bringForward(DisplayWidget);
}

} // namespace Forms
