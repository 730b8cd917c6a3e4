#pragma once
// Windows' default printer, through Qt's print support.
//
// How this differs from printing with a QPrinter and a QPainter on the
// program's own thread:
// - Windows' spooler and the printer's driver may be slow to answer, or not
//   answer at all (a printer on the network that is switched off, a stuck
//   spooler). Every call that reaches them runs on a worker thread with a
//   bounded wait, while the windows keep repainting under a busy cursor and
//   take no clicks or keys (serverwait.h). The charts draw their page into a
//   recording on the program's own thread; the worker draws it on the
//   printer, so the charts never wait for the printer.
// - Qt's Windows print engine tells a failed EndPage or EndDoc, the calls
//   that finish the page and hand the document to the spooler, only as a
//   warning and counts the page printed. Those warnings are watched on the
//   worker's thread, and the print fails with a message when there is one.
// - The page is drawn at the resolution the printer's driver reports (Qt's
//   high-resolution printer takes the device context's own), so that a design
//   unit of the charts has its designed size on paper; a driver that reports
//   none gets the resolution the caller asks for.

#include "printservice.h"

#include <chrono>

class WindowsPrintService : public PrintService {
public:
    std::unique_ptr<PrintJob> begin(int fallbackDpi) override;

    // The resolution a page is drawn at: the driver's, or else fallbackDpi.
    static int resolutionFor(int reported, int fallbackDpi);

    // How long the spooler may take to name the default printer and open
    // it, and to take the page.
    static constexpr std::chrono::seconds LookUpBound{5};
    static constexpr std::chrono::seconds HandOverBound{8};
};
