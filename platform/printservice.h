#pragma once
// Printing a page: one untitled one-page document on the system's default
// printer, sent without a print dialog.
//
// How this differs from printing through a plain QPrinter: Qt's CUPS engine
// renders the page and hands it to the print server, but it drops the
// server's answer, so a job the server refuses would pass as printed; and
// with no printer at all QPrinter still reports itself valid. Here both are
// errors the pupil is told about. The page is rendered by Qt at the
// printer's own resolution, on its current paper, and handed to the server
// here, where the answer is read.
//
// Tests install a service that records the pages instead of printing them.

#include "pagecanvas.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class PrintJob {
public:
    // A job destroyed before end() is abandoned: nothing reaches the printer.
    virtual ~PrintJob() = default;

    // The page, in its initial state.
    virtual PageCanvas& canvas() = 0;

    // Finishes the page and hands the document to the print server; returns
    // once the server has it. Raises PlatformError when the server refuses it.
    virtual void end() = 0;
};

class PrintService {
public:
    virtual ~PrintService() = default;

    // Begins a document. Raises PlatformError when there is no printer.
    virtual std::unique_ptr<PrintJob> begin() = 0;

    // The service the program prints with: the system's unless a test installed one.
    static PrintService& current();
    static void install(PrintService* service); // nullptr restores the system's
};

// The system's default printer, reached through the CUPS client's own
// settings.
class SystemPrintService : public PrintService {
public:
    std::unique_ptr<PrintJob> begin() override;

    // The size in bytes of the last document handed to the server.
    qint64 lastDocumentBytes() const { return m_lastDocumentBytes; }

private:
    friend class SystemPrintJob;
    qint64 m_lastDocumentBytes = 0;
};

// Records every document that is ended; prints nothing.
class RecordingPrintService : public PrintService {
public:
    std::unique_ptr<PrintJob> begin() override;

    // The pages of the documents that were ended, oldest first.
    const std::vector<std::vector<PageMark>>& pages() const { return m_pages; }
    void clear() { m_pages.clear(); }

    // Called as a document begins and as it ends (to look at the windows then).
    std::function<void()> onBegin;
    std::function<void()> onEnd;

    // When set, begin() or end() raises PlatformError with this message,
    // standing for a missing printer or a server that refuses the job.
    QString beginFailure;
    QString endFailure;

private:
    friend class RecordingPrintJob;
    std::vector<std::vector<PageMark>> m_pages;
};
