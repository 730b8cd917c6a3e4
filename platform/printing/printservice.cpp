#include "printservice.h"

#include <QtGlobal>

namespace {
PrintService* systemService = nullptr;
PrintService* installed = nullptr;
} // namespace

PrintService& PrintService::current()
{
    if (installed)
        return *installed;
    if (!systemService)
        qFatal("No print service: start-up installs the system's before any window is made");
    return *systemService;
}

void PrintService::installSystem(PrintService& service)
{
    systemService = &service;
}

void PrintService::install(PrintService* service)
{
    installed = service;
}
