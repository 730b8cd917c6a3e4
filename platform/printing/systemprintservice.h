#pragma once
// The system's default printer on the CUPS print server the client's own
// settings name.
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
//   server (ippclient.h) runs on a worker thread over a connection of its
//   own with a bounded wait, while the windows keep repainting under a busy
//   cursor and take no clicks or keys (serverwait.h).
// - Qt drops the server's answer to the job, so a refused job, or one the
//   server lost, would pass as printed. Here the server's answer is read
//   and the job is confirmed by asking the server for it afterwards; only
//   then is the page printed.

#include "printservice.h"

#include <QtGlobal>

#include <chrono>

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
