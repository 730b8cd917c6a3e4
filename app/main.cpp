#include "startup.h"

#include "displayplatform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The program takes no command line of its own; Qt is told the display
    // server to run on.
    Desktop::QtArguments arguments(argc, argv);
    QApplication app(arguments.count(), arguments.values());
    prepareApplication(app);
    createWindows();
    const int status = runProgram(app);
    destroyWindows();
    return status;
}
