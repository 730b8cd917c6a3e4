#include "unavailableprintservice.h"

#include "errortypes.h"
#include "printmessages.h"

std::unique_ptr<PrintJob> UnavailablePrintService::begin(int)
{
    throw PlatformError(PrintMessage::notAvailable());
}
