#pragma once
// The system's print service, chosen when the program is built: CUPS's
// (systemprintservice.h), Windows' (windowsprintservice.h), the browser's
// (browserprintservice.h), or where the program was built without a printing
// system, one that says so (unavailableprintservice.h).

// Installs it as the system's (PrintService::installSystem), for the whole run.
void installSystemPrintService();
