#pragma once
// Printing a page: one untitled one-page document on the system's default
// printer, sent without a print dialog.
//
// How this differs from printing through Qt's QPrinter and QPrinterInfo:
// - Qt's high-resolution printer reports 1200 dots per inch for every CUPS
//   queue, whatever the queue is set to print at. The page here is drawn at
//   the resolution the print server gives as the default printer's own
//   (its printer-resolution-default, which CUPS takes from the driver's
//   default resolution), so that a design unit of the charts has its
//   designed size on paper; a queue that gives none gets the resolution
//   the caller asks for.
// - Qt asks the print server through libcups's default connection, whose
//   every wait lasts up to 60 s: a stopped or hung server froze the whole
//   program for two minutes with no word. Here every exchange with the
//   server runs on a worker thread over a connection of its own with a
//   bounded wait, while the windows keep repainting under a busy cursor and
//   take no clicks or keys (see waitWithoutFreezing).
// - Qt drops the server's answer to the job, so a refused job, or one the
//   server lost, would pass as printed. Here the server's answer is read
//   and the job is confirmed by asking the server for it afterwards; only
//   then is the page printed.
//
// Tests install a service that records the pages instead of printing them.

#include "pagecanvas.h"

#include <QString>

#include <atomic>
#include <chrono>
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
    static void install(PrintService* service); // nullptr restores the system's
};

// What the pupil is told when printing fails; the second line, where there
// is one, is the server's own reason, for the teacher.
namespace PrintMessage {
QString noPrintingSystem(const QString& reason);
QString noPrinter();
QString serverNotRunning(const QString& reason);
QString serverNotAnswering(int seconds);
QString notAccepting(const QString& printer, const QString& reason);
QString notHandedOver(const QString& printer, const QString& reason);
} // namespace PrintMessage

// Runs work on a worker thread and waits for it at most `bound` (on the
// timers' clock, which tests move themselves), keeping
// the program alive meanwhile: the windows repaint and the timers fire, the
// pointer shows the busy cursor, and no window takes a click or a key (as
// under a modal dialog, but with none on show). Returns
// true when the work ended within the bound. Past the bound `stop` is set;
// work must then end soon, and the wait gives up on it after a short grace
// (the work must own everything it touches). The work's own exceptions are
// its own business: it must not throw.
bool waitWithoutFreezing(const std::function<void(const std::atomic<bool>& stop)>& work,
                         std::chrono::milliseconds bound);

// Whether a wait of waitWithoutFreezing is going on (the program takes no input).
bool waitingForPrintServer();

// The system's default printer on the CUPS print server the client's own
// settings name.
class SystemPrintService : public PrintService {
public:
    std::unique_ptr<PrintJob> begin(int fallbackDpi) override;

    // The size in bytes of the last document handed to the server.
    qint64 lastDocumentBytes() const { return m_lastDocumentBytes; }
    // The resolution the last page was drawn at.
    int lastResolution() const { return m_lastResolution; }

    // How long the server may take to name the default printer and describe
    // it, and to take the document and confirm the job.
    static constexpr std::chrono::seconds LookUpBound{5};
    static constexpr std::chrono::seconds HandOverBound{8};

private:
    friend class SystemPrintJob;
    qint64 m_lastDocumentBytes = 0;
    int m_lastResolution = 0;
};

// Records every document that is ended; prints nothing.
class RecordingPrintService : public PrintService {
public:
    std::unique_ptr<PrintJob> begin(int fallbackDpi) override;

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

    // The fallback resolution the last document was begun with.
    int lastFallbackDpi = 0;

private:
    friend class RecordingPrintJob;
    std::vector<std::vector<PageMark>> m_pages;
};
