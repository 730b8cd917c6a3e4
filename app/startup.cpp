#include "startup.h"

#include "language.h"
#include "forms.h"

#include "pictures.h"
#include "program.h"

#include "taboutbox.h"
#include "taboutco2.h"
#include "taboutlight.h"
#include "tabouttemp.h"
#include "tdisplay.h"
#include "tgform.h"
#include "thelpform1.h"
#include "tsetit.h"
#include "ttwit.h"
#include "twarning.h"
#include "tzelbo.h"
#include "browser.h"
#include "chosenprintservice.h"
#include "desktop.h"
#include "errorreport.h"
#include "fonts.h"
#include "fontpreparation.h"
#include "onecopy.h"
#include "qtmemory.h"
#include "windowplacement.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QStyleFactory>

using namespace Forms;

bool claimOneCopy()
{
    return OneCopy::claim({bringProgramForward, endProgramOnRequest});
}

QWidget* bringProgramForward()
{
    // Once the program is ending, nothing comes back.
    if (!Forms::Display || endRequested())
        return nullptr;
    Forms::showMainWindow();
    // A dialog holds the other windows still until it is answered: it stays
    // in front of them, with the keyboard. Only raised, never shown anew:
    // hiding a modal dialog would end it.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
        return modal;
    }
    return Forms::Display;
}

void endProgramOnRequest()
{
    if (Forms::Display)
        Forms::Display->BitBtn1Click(nullptr);
}

void prepareFontsAhead(FontPreparation& fonts)
{
    // The distance scale's numbers and the Tab key's name, neither of them
    // in the pupil's language.
    fonts.applicationMade([] {
        Pictures::drawAhead(Pictures::DistanceScale);
        Pictures::drawAhead(Pictures::TabKey);
    });
}

void prepareApplication(QApplication& app, const StartupParts& partDone)
{
    // What a timer's handler raises is shown in the error box, as any handler's.
    guardTimerHandlers();
    keepQtMemorySmall();
    const auto done = [&partDone](const char* part) {
        if (partDone)
            partDone(part);
    };
    // One widget style everywhere, so the windows look as designed on every desktop.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    Desktop::useStyleColours(app);
    done("style");
    // The faces the windows are drawn in, where the system has none of them.
    installCarriedFaces();
    done("faces");
    app.setApplicationName(QString::fromLatin1(ApplicationTitle));
    // The name of the desktop entry, which a Wayland desktop takes for the
    // windows' application id, and a dock for the program's icon and name.
    app.setDesktopFileName(QStringLiteral("org.brenquist.vodrin"));
    app.setWindowIcon(QIcon(Pictures::get(Pictures::AppIcon)));
    done("icon");
    // Every window is made after this, in the desktop's language, or in a
    // browser the first of its preferred languages that the program speaks.
    const QStringList browserLanguages = Browser::preferredLanguages();
    installLanguage(app, chosenLanguage(browserLanguages.isEmpty() ? QLocale::system().uiLanguages() : browserLanguages));
    done("language");
    // Modal dialogs within modal dialogs, and the keyboard where a pupil
    // expects it, in a browser too.
    Browser::keepModalLoopsWorking(app);
    Browser::keepKeyboardInReach(app);
    // Only closing the main window ends the program; closing the chart
    // window, even when it is the last one showing, only hides it.
    app.setQuitOnLastWindowClosed(false);
    // The program prints through the system's print service.
    installSystemPrintService();
}

void createWindows(const StartupParts& partDone)
{
    const auto done = [&partDone](const char* part) {
        if (partDone)
            partDone(part);
    };
    Forms::Display = new TDisplay;
    DisplayWidget = Forms::Display;
    // The two windows shown at start are placed by their frames, which the
    // window manager tells in its own time: asked as soon as each window
    // exists, it answers while the other windows are made. A late answer
    // holds neither window back (WindowPlacement::askForFrame()).
    WindowPlacement::askForFrame(Forms::Display);
    done("TDisplay");
    HelpForm1 = new THelpForm1;
    done("THelpForm1");
    Warning = new TWarning;
    done("TWarning");
    AboutCO2 = new TAboutCO2;
    done("TAboutCO2");
    AboutLight = new TAboutLight;
    done("TAboutLight");
    AboutTemp = new TAboutTemp;
    done("TAboutTemp");
    Zelbo = new TZelbo;
    done("TZelbo");
    // The chart window is stored visible: its creation handler runs, then it
    // is shown, which runs its show handler.
    GForm = new TGForm;
    GFormWidget = GForm;
    WindowPlacement::askForFrame(GForm);
    guarded([] { GForm->FormCreate(GForm); });
    done("TGForm");
    Desktop::show(GForm);
    done("TGForm shown");
    Twit = new TTwit;
    done("TTwit");
    Setit = new TSetit;
    done("TSetit");
    AboutBox = new TAboutBox;
    done("TAboutBox");
    // Neither offers to minimise or maximise; where the desktop does so
    // anyway, a maximised one goes back to its size and a minimised one can
    // always be brought back.
    Desktop::keepWindowInReach(Forms::Display);
    Desktop::keepWindowInReach(GForm);
}

void destroyWindows()
{
    delete AboutBox;
    delete Setit;
    delete Twit;
    delete GForm;
    delete Zelbo;
    delete AboutTemp;
    delete AboutLight;
    delete AboutCO2;
    delete Warning;
    delete HelpForm1;
    delete Forms::Display;
    AboutBox = nullptr;
    Setit = nullptr;
    Twit = nullptr;
    GForm = nullptr;
    Zelbo = nullptr;
    AboutTemp = nullptr;
    AboutLight = nullptr;
    AboutCO2 = nullptr;
    Warning = nullptr;
    HelpForm1 = nullptr;
    Forms::Display = nullptr;
    GFormWidget = nullptr;
    DisplayWidget = nullptr;
}

int runProgram(QApplication& app)
{
    Desktop::show(Forms::Display);
    // In front and with the keyboard, also where no window manager hands
    // the keyboard to a window that appears.
    Forms::Display->activateWindow();
    const int status = app.exec();
    // Ending: a start from now on is a copy of its own.
    OneCopy::release();
    return status;
}
