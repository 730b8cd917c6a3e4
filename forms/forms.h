#pragma once
// One global reference per window, named after it. Start-up sets each one
// before the window's own creation handler runs; all stay valid for the run.
// Windows reach one another only through these.
//
// They live in a namespace because X11's headers, which QGuiApplication
// includes, already declare a global type named Display.

class TDisplay;
class THelpForm1;
class TWarning;
class TAboutCO2;
class TAboutLight;
class TAboutTemp;
class TZelbo;
class TGForm;
class TTwit;
class TSetit;
class TAboutBox;
class QWidget;

namespace Forms {

extern TDisplay* Display;
extern THelpForm1* HelpForm1;
extern TWarning* Warning;
extern TAboutCO2* AboutCO2;
extern TAboutLight* AboutLight;
extern TAboutTemp* AboutTemp;
extern TZelbo* Zelbo;
extern TGForm* GForm;
extern TTwit* Twit;
extern TSetit* Setit;
extern TAboutBox* AboutBox;

// The main window and the chart window as plain widgets, set by start-up
// together with the references above. Each window brings the other forward
// through these, so neither subsystem needs the other's class.
extern QWidget* DisplayWidget;
extern QWidget* GFormWidget;

// Shows the chart window if it is hidden, brings it to the front and gives
// it the keyboard; its show handler runs at every showing.
void showChartWindow();
// The same for the main window.
void showMainWindow();

} // namespace Forms
