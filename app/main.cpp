#include "startup.h"

#include <QApplication>

int main(int, char** argv)
{
    // The program takes no command line.
    int argc = 1;
    QApplication app(argc, argv);
    prepareApplication(app);
    createWindows();
    const int status = runProgram(app);
    destroyWindows();
    return status;
}
