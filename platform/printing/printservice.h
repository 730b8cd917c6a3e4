#pragma once
// Printing a page: one untitled one-page document on the system's default
// printer, sent without a print dialog.
//
// The program prints through whichever service is installed: the system's,
// which start-up installs (chosenprintservice.h: systemprintservice.h
// through CUPS, windowsprintservice.h on Windows, browserprintservice.h in a
// web browser; where the program was built without a printing system, one
// that says so: unavailableprintservice.h), or the one a test installs to
// record the pages instead of printing them. This is the interface alone:
// it knows none of them.

#include "pagecanvas.h"

#include <memory>

class PrintJob {
public:
    // A job destroyed before end() is abandoned: nothing reaches the printer.
    virtual ~PrintJob() = default;

    // The page, in its initial state.
    virtual PageCanvas& canvas() = 0;

    // Finishes the page and hands the document to the print server; returns
    // once the server has it. Raises PlatformError when it does not.
    virtual void end() = 0;
};

class PrintService {
public:
    virtual ~PrintService() = default;

    // Begins a document whose page is drawn at the printer's own resolution,
    // or at fallbackDpi dots per inch when the printer gives none. Raises
    // PlatformError when there is no printer or it cannot be reached.
    virtual std::unique_ptr<PrintJob> begin(int fallbackDpi) = 0;

    // The service the program prints with: the system's unless a test installed one.
    static PrintService& current();
    // The system's, installed once by start-up before any window is made.
    static void installSystem(PrintService& service);
    static void install(PrintService* service); // nullptr restores the system's
};
