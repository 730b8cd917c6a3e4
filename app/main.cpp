#include "startup.h"

#include "displayplatform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The program takes no command line of its own; Qt is told the display
    // server to run on.
    Desktop::QtArguments arguments(argc, argv);
    QApplication app(arguments.count(), arguments.values());
    // Started again while it runs, the program brings the running copy
    // forward and ends.
    if (!claimOneCopy())
        return 0;
    prepareApplication(app);
    createWindows();
    const int status = runProgram(app);
    destroyWindows();
    return status;
}
