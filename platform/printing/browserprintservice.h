#pragma once
// The print service of the program in a web browser: the page is drawn
// into a PDF document and handed to the browser's print dialog, which
// prints it on the pupil's own printer. Where the browser cannot show it
// (some tablets), the document is offered as a download to print from there.
// Nothing waits on a second thread: handing it over takes no time.

#include "printservice.h"

#include <QPageLayout>

class BrowserPrintService : public PrintService {
public:
    std::unique_ptr<PrintJob> begin(int fallbackDpi) override;

    // The paper and margins of the page: the pupil's usual paper (Letter
    // where the United States' measures are used, else A4), with the margins
    // of a typical office printer, as the print dialog then prints it
    // unscaled.
    static QPageLayout pageLayout();
};
