#include "startup.h"

#include "displayplatform.h"
#include "fontpreparation.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The faces are read while Qt connects to the display.
    FontPreparation fonts;
    // The program takes no command line of its own; Qt is told the display
    // server to run on.
    Desktop::QtArguments arguments(argc, argv);
    QApplication app(arguments.count(), arguments.values());
    // Started again while it runs, the program brings the running copy
    // forward and ends.
    if (!claimOneCopy())
        return 0;
    prepareApplication(app);
    prepareFontsAhead(fonts);
    createWindows();
    const int status = runProgram(app);
    destroyWindows();
    fonts.wait();
    return status;
}
