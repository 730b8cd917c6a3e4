#include "ippclient.h"

#include "cupsclient.h"
#include "printmessages.h"

#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <mutex>
#include <thread>

namespace {

std::string lastCupsError()
{
    const CupsClient& cups = cupsClient();
    const char* text = cups.cupsLastErrorString();
    // A connection the server closed without a word leaves libcups naming
    // the system's error number 0: "Success".
    if (cups.cupsLastError() == IPP_STATUS_ERROR_INTERNAL && text && std::strcmp(text, std::strerror(0)) == 0)
        return "the print server closed the connection without an answer";
    return text ? text : "";
}

// Whether the last request failed on its way rather than being refused by
// the server.
bool connectionFailed()
{
    const ipp_status_t status = cupsClient().cupsLastError();
    return status == IPP_STATUS_ERROR_INTERNAL || status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
}

// libcups asks this whenever the server has kept it waiting for the
// connection's time-out: it waits on only while the program has not given up.
int keepWaiting(http_t*, void* stop)
{
    return !static_cast<const std::atomic<bool>*>(stop)->load();
}

// A connection of the worker's own, every wait on it bounded by `stop`;
// libcups's default connection would wait 60 s at each step.
//
// libcups waits for the rest of an answer whose head has come (a busy
// server sends the body a moment later) only as long as the connection's
// time-out, without asking keepWaiting: that time-out is the whole bound
// the program promises, so a slow answer within it is read. The program's
// giving up reaches the worker at once all the same: a watch shuts the
// socket down when `stop` is set, which ends any wait on it. libcups opens
// a new socket where the server closed the old one, so the worker says
// which socket to watch before each request (watch()); the watch holds a
// duplicate of it, and so never touches a socket that is not the
// connection's. A socket libcups opens again within a request, after the
// watch shut the last one, is asked about only at its time-out: the wait
// has given up on the worker by then, and the worker makes no further
// request once told to stop.
class Connection {
public:
    Connection(const std::atomic<bool>& stop, std::chrono::milliseconds bound)
    {
        const CupsClient& cups = cupsClient();
        m_http = cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC, cups.cupsEncryption(), 1,
                                   int(bound.count()), nullptr);
        if (!m_http) {
            // libcups's own error here names a system call, not the trouble.
            m_failure = std::string("no connection to ") + cups.cupsServer();
            return;
        }
        cups.httpSetTimeout(m_http, std::chrono::duration<double>(bound).count(), keepWaiting,
                            const_cast<std::atomic<bool>*>(&stop));
        watch();
        m_watch = std::thread([this, &stop] {
            std::unique_lock lock(m_mutex);
            while (!m_closing) {
                if (stop && !m_shut && m_socket >= 0) {
                    ::shutdown(m_socket, SHUT_RDWR);
                    m_shut = true;
                }
                m_wake.wait_for(lock, std::chrono::milliseconds(20));
            }
        });
    }
    ~Connection()
    {
        const CupsClient& cups = cupsClient();
        {
            const std::lock_guard lock(m_mutex);
            m_closing = true;
        }
        m_wake.notify_all();
        if (m_watch.joinable())
            m_watch.join();
        if (m_socket >= 0)
            ::close(m_socket);
        if (m_http)
            cups.httpClose(m_http);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    http_t* http() const { return m_http; }
    const std::string& failure() const { return m_failure; }

    // The socket the next request goes out on is the one to shut down.
    void watch()
    {
        const std::lock_guard lock(m_mutex);
        if (m_socket >= 0)
            ::close(m_socket);
        m_socket = ::dup(cupsClient().httpGetFd(m_http));
        m_shut = false;
    }

private:
    http_t* m_http = nullptr;
    std::string m_failure;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    int m_socket = -1;      // under m_mutex
    bool m_shut = false;    // under m_mutex
    bool m_closing = false; // under m_mutex
    std::thread m_watch;
};

int dotsPerInch(int resolution, ipp_res_t units)
{
    return units == IPP_RES_PER_CM ? int(resolution * 2.54 + 0.5) : resolution;
}

// The paper and its margins the printer prints on by default.
void readMedia(ipp_t* response, PrinterDescription& printer)
{
    const CupsClient& cups = cupsClient();
    if (ipp_attribute_t* col = cups.ippFindAttribute(response, "media-col-default", IPP_TAG_BEGIN_COLLECTION)) {
        ipp_t* media = cups.ippGetCollection(col, 0);
        if (ipp_attribute_t* sizeAttr = cups.ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION)) {
            ipp_t* size = cups.ippGetCollection(sizeAttr, 0);
            ipp_attribute_t* x = cups.ippFindAttribute(size, "x-dimension", IPP_TAG_INTEGER);
            ipp_attribute_t* y = cups.ippFindAttribute(size, "y-dimension", IPP_TAG_INTEGER);
            if (x && y) {
                printer.widthMm = cups.ippGetInteger(x, 0) / 100.0;
                printer.heightMm = cups.ippGetInteger(y, 0) / 100.0;
            }
        }
        auto margin = [&cups, media](const char* name) {
            ipp_attribute_t* attr = cups.ippFindAttribute(media, name, IPP_TAG_INTEGER);
            return attr ? cups.ippGetInteger(attr, 0) / 100.0 : 0.0;
        };
        printer.left = margin("media-left-margin");
        printer.top = margin("media-top-margin");
        printer.right = margin("media-right-margin");
        printer.bottom = margin("media-bottom-margin");
    }
    if (printer.widthMm <= 0 || printer.heightMm <= 0) {
        if (ipp_attribute_t* keyword = cups.ippFindAttribute(response, "media-default", IPP_TAG_ZERO))
            if (pwg_media_t* pwg = cups.pwgMediaForPWG(cups.ippGetString(keyword, 0, nullptr))) {
                printer.widthMm = pwg->width / 100.0;
                printer.heightMm = pwg->length / 100.0;
            }
    }
}

enum class JobState { WithPage, WithoutPage, Lost };

// What the server says of the job: it has the page, it has the job but still
// waits for its page, or it knows the job no more or has given it up.
JobState askForJob(http_t* http, const std::string& printerUri, int job)
{
    const CupsClient& cups = cupsClient();
    ipp_t* request = cups.ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri.c_str());
    cups.ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    static const char* const wanted[] = {"job-state", "number-of-documents"};
    cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(std::size(wanted)),
                       nullptr, wanted);
    ipp_t* response = cups.cupsDoRequest(http, request, "/");
    JobState result = JobState::Lost;
    if (response && cups.cupsLastError() <= IPP_STATUS_OK_CONFLICTING)
        if (ipp_attribute_t* state = cups.ippFindAttribute(response, "job-state", IPP_TAG_ENUM)) {
            const int value = cups.ippGetInteger(state, 0);
            // A server that does not count documents is taken at its word.
            ipp_attribute_t* documents = cups.ippFindAttribute(response, "number-of-documents", IPP_TAG_INTEGER);
            if (value == IPP_JSTATE_CANCELED || value == IPP_JSTATE_ABORTED)
                result = JobState::Lost;
            else if (documents && cups.ippGetInteger(documents, 0) == 0)
                result = JobState::WithoutPage;
            else
                result = JobState::WithPage;
        }
    cups.ippDelete(response);
    return result;
}

// One hand-over on a connection of its own. Returns whether it may be tried
// again: the page did not reach the server, which has at most a job without
// a page, and such a job never prints.
bool handOverOnce(const std::atomic<bool>& stop, const PrinterDescription& printer, const QByteArray& pdf,
                  PrintAnswer& answer, std::chrono::milliseconds bound)
{
    const CupsClient& cups = cupsClient();
    Connection server(stop, bound);
    if (!server.http()) {
        answer = {PrintOutcome::NotRunning, server.failure()};
        return false;
    }
    http_t* http = server.http();
    const char* name = printer.name.c_str();
    auto failed = [&cups, &answer, &stop] {
        const ipp_status_t status = cups.cupsLastError();
        if (stop)
            answer = {PrintOutcome::NotAnswering, {}};
        else if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
            answer = {PrintOutcome::NotAccepting, lastCupsError()};
        else
            answer = {PrintOutcome::NotHandedOver, lastCupsError()};
    };
    // No title: the document is untitled.
    const int job = cups.cupsCreateJob(http, name, nullptr, 0, nullptr);
    if (job == 0) {
        failed();
        return !stop && connectionFailed();
    }
    // Given up on meanwhile: the page goes nowhere (a job without a page
    // never prints), as the pupil is told.
    if (stop) {
        answer = {PrintOutcome::NotAnswering, {}};
        return false;
    }
    server.watch();
    http_status_t status = cups.cupsStartDocument(http, name, job, nullptr, CUPS_FORMAT_PDF, 1);
    if (status == HTTP_STATUS_CONTINUE)
        status = cups.cupsWriteRequestData(http, pdf.constData(), size_t(pdf.size()));
    bool sent = status == HTTP_STATUS_CONTINUE;
    // The connection failed while the document was still open: the server
    // drops a request cut off on its way, so it has no page.
    const bool pageUnsent = status == HTTP_STATUS_ERROR;
    // The document must be finished also after a failed write, to read the server's answer.
    sent = cups.cupsFinishDocument(http, name) <= IPP_STATUS_OK_CONFLICTING && sent;
    if (!sent) {
        failed();
        if (!stop) {
            server.watch();
            cups.cupsCancelJob2(http, name, job, 0);
        }
        return !stop && pageUnsent;
    }
    // A server that went away just after taking the page may have lost it,
    // and libcups may take a connection closed at the page for an answer:
    // the page counts as printed only once the server says it has it.
    if (stop) {
        answer = {PrintOutcome::NotAnswering, {}};
        return false;
    }
    server.watch();
    const JobState state = askForJob(http, printer.uri, job);
    if (state == JobState::WithPage) {
        answer = {PrintOutcome::Done, {}};
        return false;
    }
    if (stop) {
        answer = {PrintOutcome::NotAnswering, {}};
        return false;
    }
    if (state == JobState::WithoutPage) {
        answer = {PrintOutcome::NotHandedOver, "the print server has the job but not its page"};
        server.watch();
        cups.cupsCancelJob2(http, name, job, 0);
        return true;
    }
    const std::string reason = lastCupsError();
    answer = {PrintOutcome::NotHandedOver,
              cups.cupsLastError() <= IPP_STATUS_OK_CONFLICTING ? "the print server has no record of the job" : reason};
    return false;
}

} // namespace

void IppClient::loadLibrary()
{
    cupsClient();
}

PrinterLookUp IppClient::lookUp(const std::atomic<bool>& stop, std::chrono::milliseconds connectBound)
{
    PrinterLookUp result;
    const CupsClient& cups = cupsClient();
    Connection server(stop, connectBound);
    if (!server.http()) {
        result.answer = {PrintOutcome::NotRunning, server.failure()};
        return result;
    }
    cups_dest_t* dest = cups.cupsGetNamedDest(server.http(), nullptr, nullptr);
    if (!dest) {
        // libcups says "no default destination" also when the server went
        // away meanwhile: ask the server itself.
        if (!stop)
            server.watch();
        ipp_t* response = stop ? nullptr
                               : cups.cupsDoRequest(server.http(), cups.ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
        const ipp_status_t status = cups.cupsLastError();
        if (stop)
            result.answer = {PrintOutcome::NotAnswering, {}};
        else if (response && status == IPP_STATUS_ERROR_NOT_FOUND)
            result.answer = {PrintOutcome::NoPrinter, {}};
        else
            result.answer = {PrintOutcome::NotRunning, lastCupsError()};
        cups.ippDelete(response);
        return result;
    }
    PrinterDescription& printer = result.printer;
    printer.name = dest->name;
    if (const char* uri = cups.cupsGetOption("printer-uri-supported", dest->num_options, dest->options))
        printer.uri = uri;
    // A resolution the user chose for this printer comes before the server's.
    if (const char* chosen = cups.cupsGetOption("Resolution", dest->num_options, dest->options))
        printer.resolution = std::atoi(chosen);
    cups.cupsFreeDests(1, dest);
    if (printer.uri.empty()) {
        char uri[HTTP_MAX_URI];
        cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", cups.ippPort(),
                              "/printers/%s", printer.name.c_str());
        printer.uri = uri;
    }

    ipp_t* request = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printer.uri.c_str());
    static const char* const wanted[] = {"printer-is-accepting-jobs", "printer-state-message",
                                         "printer-resolution-default", "media-col-default", "media-default"};
    cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(std::size(wanted)),
                       nullptr, wanted);
    server.watch();
    ipp_t* response = cups.cupsDoRequest(server.http(), request, "/");
    if (!response || cups.cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        cups.ippDelete(response);
        result.answer = {stop ? PrintOutcome::NotAnswering : PrintOutcome::NotRunning, lastCupsError()};
        return result;
    }
    ipp_attribute_t* accepting = cups.ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    if (accepting && !cups.ippGetBoolean(accepting, 0)) {
        ipp_attribute_t* message = cups.ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT);
        const char* text = message ? cups.ippGetString(message, 0, nullptr) : nullptr;
        result.answer = {PrintOutcome::NotAccepting, text ? text : ""};
        cups.ippDelete(response);
        return result;
    }
    if (printer.resolution <= 0)
        if (ipp_attribute_t* res = cups.ippFindAttribute(response, "printer-resolution-default", IPP_TAG_RESOLUTION)) {
            int y = 0;
            ipp_res_t units = IPP_RES_PER_INCH;
            printer.resolution = dotsPerInch(cups.ippGetResolution(res, 0, &y, &units), units);
        }
    readMedia(response, printer);
    cups.ippDelete(response);
    result.answer = {PrintOutcome::Done, {}};
    return result;
}

PrintAnswer IppClient::handOver(const std::atomic<bool>& stop, const PrinterDescription& printer,
                                const QByteArray& pdf, std::chrono::milliseconds connectBound)
{
    // A print server that has just started again, or that ends when idle as
    // socket-activated ones do, may drop the first connection.
    PrintAnswer answer;
    if (handOverOnce(stop, printer, pdf, answer, connectBound))
        handOverOnce(stop, printer, pdf, answer, connectBound);
    return answer;
}

QString IppClient::failureMessage(const PrintAnswer& answer, const QString& printer, std::chrono::seconds bound)
{
    const QString reason = QString::fromStdString(answer.reason);
    switch (answer.outcome) {
    case PrintOutcome::NoPrinter:
        return PrintMessage::noPrinter();
    case PrintOutcome::NotRunning:
        return PrintMessage::serverNotRunning(reason);
    case PrintOutcome::NotAccepting:
        return PrintMessage::notAccepting(printer, reason);
    case PrintOutcome::NotHandedOver:
        return PrintMessage::notHandedOver(printer, reason);
    case PrintOutcome::NotAnswering:
    case PrintOutcome::Done:
        break;
    }
    return PrintMessage::serverNotAnswering(int(bound.count()));
}
