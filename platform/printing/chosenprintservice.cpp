#include "chosenprintservice.h"

#include "printservice.h"

#if defined(VODRIN_PRINTS_THROUGH_BROWSER)
#include "browserprintservice.h"
#elif defined(VODRIN_PRINTS_THROUGH_WINDOWS)
#include "windowsprintservice.h"
#elif defined(VODRIN_PRINTS_THROUGH_CUPS)
#include "systemprintservice.h"
#else
#include "unavailableprintservice.h"
#endif

void installSystemPrintService()
{
#if defined(VODRIN_PRINTS_THROUGH_BROWSER)
    static BrowserPrintService system;
#elif defined(VODRIN_PRINTS_THROUGH_WINDOWS)
    static WindowsPrintService system;
#elif defined(VODRIN_PRINTS_THROUGH_CUPS)
    static SystemPrintService system;
#else
    static UnavailablePrintService system;
#endif
    PrintService::installSystem(system);
}
