#pragma once
// The conversation with the print server, through libcups: which printer is
// the default one and what its page is, then the hand-over of one document
// and the server's word that it has the page. No widgets and no event loop:
// each call runs to its end on the thread that makes it (a worker thread in
// the program), every wait on the server bounded by `stop`.
//
// A call may take long when the server is slow; it returns soon after
// `stop` is set, with the outcome NotAnswering.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <string>

enum class PrintOutcome { Done, NoPrinter, NotRunning, NotAnswering, NotAccepting, NotHandedOver };

// How a call ended; `reason` is the server's own word, or ours where the
// server gave none.
struct PrintAnswer {
    PrintOutcome outcome = PrintOutcome::NotAnswering;
    std::string reason;
};

// The default printer as the server describes it.
struct PrinterDescription {
    std::string name;
    std::string uri;
    int resolution = 0; // dots per inch; 0: the printer gives none
    double widthMm = 0, heightMm = 0; // the default paper; 0: the server names none
    double left = 0, top = 0, right = 0, bottom = 0; // margins, mm
};

struct PrinterLookUp {
    PrintAnswer answer;
    PrinterDescription printer;
};

namespace IppClient {

// Loads the print server's client library; called on the user-interface
// thread before any worker needs it. Raises PlatformError when there is none.
void loadLibrary();

// Names the default printer (as lp would: the user's own choice, else the
// server's) and reads what the page needs of it. `connectBound` bounds the
// making of the connection.
PrinterLookUp lookUp(const std::atomic<bool>& stop, std::chrono::milliseconds connectBound);

// Hands a PDF document over to the printer as an untitled one-page job and
// asks the server for the job afterwards: Done only once the server says it
// has the page. A connection that fails before the page has gone out is
// tried once more on a new one.
PrintAnswer handOver(const std::atomic<bool>& stop, const PrinterDescription& printer, const QByteArray& pdf,
                     std::chrono::milliseconds connectBound);

// The pupil's message for an answer that is not Done; `bound` is the wait
// the program gave the server, named when it did not answer.
QString failureMessage(const PrintAnswer& answer, const QString& printer, std::chrono::seconds bound);

} // namespace IppClient
