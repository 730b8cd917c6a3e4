#include "printservice.h"

#ifdef VODRIN_PRINTS_THROUGH_CUPS
#include "systemprintservice.h"
#else
#include "unavailableprintservice.h"
#endif

namespace {
PrintService* installed = nullptr;
}

PrintService& PrintService::current()
{
#ifdef VODRIN_PRINTS_THROUGH_CUPS
    static SystemPrintService system;
#else
    static UnavailablePrintService system;
#endif
    return installed ? *installed : system;
}

void PrintService::install(PrintService* service)
{
    installed = service;
}
