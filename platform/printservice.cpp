#include "printservice.h"

#include "cupsclient.h"

#include "errors.h"
#include "eventtimer.h"

#include <QApplication>
#include <QBuffer>
#include <QEvent>
#include <QEventLoop>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTimer>
#include <QWidget>
#include <QWindow>


#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <thread>

namespace {
PrintService* installed = nullptr;
int waitDepth = 0;
}

PrintService& PrintService::current()
{
    static SystemPrintService system;
    return installed ? *installed : system;
}

void PrintService::install(PrintService* service)
{
    installed = service;
}

// ---------------------------------------------------------------------------
// The messages

namespace {
QString withDetails(const QString& message, const QString& reason)
{
    const QString details = reason.trimmed();
    if (details.isEmpty())
        return message;
    return message + u'\n' + QCoreApplication::translate("PrintMessage", "Details: %1").arg(details);
}
} // namespace

QString PrintMessage::noPrintingSystem(const QString& reason)
{
    return withDetails(QCoreApplication::translate("PrintMessage",
                                                   "The printing system is not installed, so nothing can be printed. "
                                                   "Ask your teacher to install it."),
                       reason);
}

QString PrintMessage::noPrinter()
{
    return QCoreApplication::translate(
        "PrintMessage", "There is no printer to print on. Install a printer and make it the default one.");
}

QString PrintMessage::serverNotRunning(const QString& reason)
{
    return withDetails(QCoreApplication::translate("PrintMessage",
                                                   "The print server is not running, so nothing can be printed. "
                                                   "Ask your teacher to start it."),
                       reason);
}

QString PrintMessage::serverNotAnswering(int seconds)
{
    return withDetails(QCoreApplication::translate("PrintMessage",
                                                   "The print server does not answer, so nothing was printed. "
                                                   "Try again later or ask your teacher."),
                       QCoreApplication::translate("PrintMessage", "no answer within %1 seconds").arg(seconds));
}

QString PrintMessage::notAccepting(const QString& printer, const QString& reason)
{
    return withDetails(
        QCoreApplication::translate("PrintMessage", "The printer %1 does not accept jobs now, so nothing was printed.")
            .arg(printer),
        reason);
}

QString PrintMessage::notHandedOver(const QString& printer, const QString& reason)
{
    return withDetails(
        QCoreApplication::translate("PrintMessage", "The page could not be handed over to the printer %1. Try again.")
            .arg(printer),
        reason);
}

// ---------------------------------------------------------------------------
// Waiting without freezing

namespace {

// Keeps every click and key away from the windows while the program waits;
// a modal window that opens meanwhile (the plant can die while a page
// prints) takes its input as usual. Close requests pass: Qt delivers the
// program's own closing of a window the same way as the window manager's,
// and closing the chart window only hides it.
class InputBlocker : public QObject {
public:
    bool active = true;
    QWidget* modalAtStart = QApplication::activeModalWidget();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!active)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            break;
        default:
            return false;
        }
        // Events reach a window's QWindow first, then its widgets.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != modalAtStart) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && (widget == modal || modal->isAncestorOf(widget)))
                return false;
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window == modal->windowHandle())
                return false;
        }
        event->ignore();
        return true;
    }
};

struct Worker {
    std::function<void(const std::atomic<bool>&)> work;
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
};

} // namespace

bool waitWithoutFreezing(const std::function<void(const std::atomic<bool>& stop)>& work,
                         std::chrono::milliseconds bound)
{
    // The worker holds its own share: if it outlives the wait it still has
    // everything it touches.
    auto shared = std::make_shared<Worker>();
    shared->work = work;
    std::thread thread([shared] {
        shared->work(shared->stop);
        shared->done = true;
    });

    InputBlocker blocker;
    qApp->installEventFilter(&blocker);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++waitDepth;

    // The bound runs on the timers' clock, which the tests move themselves.
    // Once told to stop, the work has a second more to end before it is left
    // to itself.
    QEventLoop loop;
    bool pastBound = false;
    bool pastGrace = false;
    EventTimer grace(nullptr, 1000, false, [&pastGrace] { pastGrace = true; });
    EventTimer deadline(nullptr, int(bound.count()), true, [&] {
        pastBound = true;
        shared->stop = true;
        deadline.stop();
        grace.start();
    });
    // The worker only sets a flag; this looks at it.
    QTimer poll;
    poll.setInterval(5);
    bool inTime = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (shared->done)
            inTime = !pastBound;
        else if (!pastGrace)
            return;
        blocker.active = false;
        loop.quit();
    });
    poll.start();
    // Returns early only when the program ends meanwhile.
    loop.exec();
    poll.stop();
    deadline.stop();
    grace.stop();

    --waitDepth;
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(&blocker);
    if (!shared->done)
        shared->stop = true;
    if (shared->done)
        thread.join();
    else
        thread.detach();
    return inTime;
}

bool waitingForPrintServer()
{
    return waitDepth > 0;
}

// ---------------------------------------------------------------------------
// The print server, through libcups on the worker thread

namespace {

enum class Outcome { Done, NoPrinter, NotRunning, NotAnswering, NotAccepting, NotHandedOver };

struct Answer {
    Outcome outcome = Outcome::NotAnswering;
    std::string reason;
};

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

// libcups asks this whenever the server has kept it waiting for a moment:
// it waits on only while the program has not given up.
int keepWaiting(http_t*, void* stop)
{
    return !static_cast<const std::atomic<bool>*>(stop)->load();
}

// A connection of the worker's own, every wait on it bounded by `stop`;
// libcups's default connection would wait 60 s at each step.
class Connection {
public:
    Connection(const std::atomic<bool>& stop, std::chrono::milliseconds connectBound)
    {
        const CupsClient& cups = cupsClient();
        m_http = cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC, cups.cupsEncryption(), 1,
                              int(connectBound.count()), nullptr);
        if (!m_http) {
            // libcups's own error here names a system call, not the trouble.
            m_failure = std::string("no connection to ") + cups.cupsServer();
            return;
        }
        cups.httpSetTimeout(m_http, 0.2, keepWaiting, const_cast<std::atomic<bool>*>(&stop));
    }
    ~Connection()
    {
        const CupsClient& cups = cupsClient();
        if (m_http)
            cups.httpClose(m_http);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    http_t* http() const { return m_http; }
    const std::string& failure() const { return m_failure; }

private:
    http_t* m_http = nullptr;
    std::string m_failure;
};

struct Printer {
    std::string name;
    std::string uri;
    int resolution = 0; // dots per inch; 0: the printer gives none
    double widthMm = 0, heightMm = 0;
    double left = 0, top = 0, right = 0, bottom = 0; // margins, mm
};

struct LookUp {
    Answer answer;
    Printer printer;
};

int dotsPerInch(int resolution, ipp_res_t units)
{
    return units == IPP_RES_PER_CM ? int(resolution * 2.54 + 0.5) : resolution;
}

// The paper and its margins the printer prints on by default.
void readMedia(ipp_t* response, Printer& printer)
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

// Names the default printer (as lp would: the user's own choice, else the
// server's) and reads what the page needs of it.
void lookUp(const std::atomic<bool>& stop, LookUp& result, std::chrono::milliseconds bound)
{
    const CupsClient& cups = cupsClient();
    Connection server(stop, bound);
    if (!server.http()) {
        result.answer = {Outcome::NotRunning, server.failure()};
        return;
    }
    cups_dest_t* dest = cups.cupsGetNamedDest(server.http(), nullptr, nullptr);
    if (!dest) {
        // libcups says "no default destination" also when the server went
        // away meanwhile: ask the server itself.
        ipp_t* response = stop ? nullptr
                               : cups.cupsDoRequest(server.http(), cups.ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
        const ipp_status_t status = cups.cupsLastError();
        if (stop)
            result.answer = {Outcome::NotAnswering, {}};
        else if (response && status == IPP_STATUS_ERROR_NOT_FOUND)
            result.answer = {Outcome::NoPrinter, {}};
        else
            result.answer = {Outcome::NotRunning, lastCupsError()};
        cups.ippDelete(response);
        return;
    }
    Printer& printer = result.printer;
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
    cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(wanted)), nullptr, wanted);
    ipp_t* response = cups.cupsDoRequest(server.http(), request, "/");
    if (!response || cups.cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        cups.ippDelete(response);
        result.answer = {stop ? Outcome::NotAnswering : Outcome::NotRunning, lastCupsError()};
        return;
    }
    ipp_attribute_t* accepting = cups.ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    if (accepting && !cups.ippGetBoolean(accepting, 0)) {
        ipp_attribute_t* message = cups.ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT);
        const char* text = message ? cups.ippGetString(message, 0, nullptr) : nullptr;
        result.answer = {Outcome::NotAccepting, text ? text : ""};
        cups.ippDelete(response);
        return;
    }
    if (printer.resolution <= 0)
        if (ipp_attribute_t* res = cups.ippFindAttribute(response, "printer-resolution-default", IPP_TAG_RESOLUTION)) {
            int y = 0;
            ipp_res_t units = IPP_RES_PER_INCH;
            printer.resolution = dotsPerInch(cups.ippGetResolution(res, 0, &y, &units), units);
        }
    readMedia(response, printer);
    cups.ippDelete(response);
    result.answer = {Outcome::Done, {}};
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
bool handOverOnce(const std::atomic<bool>& stop, const Printer& printer, const QByteArray& pdf, Answer& answer,
                  std::chrono::milliseconds bound)
{
    const CupsClient& cups = cupsClient();
    Connection server(stop, bound);
    if (!server.http()) {
        answer = {Outcome::NotRunning, server.failure()};
        return false;
    }
    http_t* http = server.http();
    const char* name = printer.name.c_str();
    auto failed = [&cups, &answer, &stop] {
        const ipp_status_t status = cups.cupsLastError();
        if (stop)
            answer = {Outcome::NotAnswering, {}};
        else if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
            answer = {Outcome::NotAccepting, lastCupsError()};
        else
            answer = {Outcome::NotHandedOver, lastCupsError()};
    };
    // No title: the document is untitled.
    const int job = cups.cupsCreateJob(http, name, nullptr, 0, nullptr);
    if (job == 0) {
        failed();
        return !stop && connectionFailed();
    }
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
        if (!stop)
            cups.cupsCancelJob2(http, name, job, 0);
        return !stop && pageUnsent;
    }
    // A server that went away just after taking the page may have lost it,
    // and libcups may take a connection closed at the page for an answer:
    // the page counts as printed only once the server says it has it.
    const JobState state = askForJob(http, printer.uri, job);
    if (state == JobState::WithPage) {
        answer = {Outcome::Done, {}};
        return false;
    }
    if (stop) {
        answer = {Outcome::NotAnswering, {}};
        return false;
    }
    if (state == JobState::WithoutPage) {
        answer = {Outcome::NotHandedOver, "the print server has the job but not its page"};
        cups.cupsCancelJob2(http, name, job, 0);
        return true;
    }
    const std::string reason = lastCupsError();
    answer = {Outcome::NotHandedOver,
              cups.cupsLastError() <= IPP_STATUS_OK_CONFLICTING ? "the print server has no record of the job" : reason};
    return false;
}

// Hands the document over and asks the server for the job afterwards. A
// connection that fails before the page has gone out is tried once more on
// a new one, within the same bound: a print server that has just started
// again, or that ends when idle as socket-activated ones do, may drop the
// first.
void handOver(const std::atomic<bool>& stop, const Printer& printer, const QByteArray& pdf, Answer& answer,
              std::chrono::milliseconds bound)
{
    if (handOverOnce(stop, printer, pdf, answer, bound))
        handOverOnce(stop, printer, pdf, answer, bound);
}

[[noreturn]] void throwFor(const Answer& answer, const QString& printer, std::chrono::seconds bound)
{
    const QString reason = QString::fromStdString(answer.reason);
    switch (answer.outcome) {
    case Outcome::NoPrinter:
        throw PlatformError(PrintMessage::noPrinter());
    case Outcome::NotRunning:
        throw PlatformError(PrintMessage::serverNotRunning(reason));
    case Outcome::NotAccepting:
        throw PlatformError(PrintMessage::notAccepting(printer, reason));
    case Outcome::NotHandedOver:
        throw PlatformError(PrintMessage::notHandedOver(printer, reason));
    case Outcome::NotAnswering:
    case Outcome::Done:
        break;
    }
    throw PlatformError(PrintMessage::serverNotAnswering(int(bound.count())));
}

} // namespace

class SystemPrintJob : public PrintJob {
public:
    SystemPrintJob(SystemPrintService& service, const Printer& printer, int resolution);
    ~SystemPrintJob() override;
    PageCanvas& canvas() override { return *m_canvas; }
    void end() override;

private:
    SystemPrintService& m_service;
    Printer m_printer;
    QString m_printerName;
    QBuffer m_document;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    std::unique_ptr<PainterPageCanvas> m_canvas;
    bool m_ended = false;
};

SystemPrintJob::SystemPrintJob(SystemPrintService& service, const Printer& printer, int resolution)
    : m_service(service), m_printer(printer), m_printerName(QString::fromStdString(printer.name))
{
    // The printer's default paper, portrait, the page starting at the corner
    // of the area the printer can print on.
    const QPageSize paper = printer.widthMm > 0 && printer.heightMm > 0
                                ? QPageSize(QSizeF(printer.widthMm, printer.heightMm), QPageSize::Millimeter)
                                : QPageSize(QPageSize::A4);
    const QPageLayout layout(paper, QPageLayout::Portrait,
                             QMarginsF(printer.left, printer.top, printer.right, printer.bottom),
                             QPageLayout::Millimeter);

    m_document.open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(&m_document);
    m_writer->setResolution(resolution);
    m_writer->setPageLayout(layout);
    m_writer->setCreator(QStringLiteral("Vodrin"));
    if (!m_painter.begin(m_writer.get()))
        throw PlatformError(
            QCoreApplication::translate("PrintMessage", "The printer %1 could not begin the page").arg(m_printerName));
    m_canvas = std::make_unique<PainterPageCanvas>(m_painter);
    m_service.m_lastResolution = resolution;
}

SystemPrintJob::~SystemPrintJob()
{
    if (m_painter.isActive())
        m_painter.end();
}

void SystemPrintJob::end()
{
    if (m_ended)
        return;
    m_ended = true;
    if (!m_painter.end())
        throw PlatformError(
            QCoreApplication::translate("PrintMessage", "The page for the printer %1 could not be finished")
                .arg(m_printerName));
    m_document.close();

    auto answer = std::make_shared<Answer>();
    const Printer printer = m_printer;
    const QByteArray pdf = m_document.data();
    const auto bound = SystemPrintService::HandOverBound;
    const bool inTime = waitWithoutFreezing(
        [answer, printer, pdf, bound](const std::atomic<bool>& stop) { handOver(stop, printer, pdf, *answer, bound); },
        bound);
    if (!inTime || answer->outcome != Outcome::Done)
        throwFor(inTime ? *answer : Answer{}, m_printerName, bound);
    m_service.m_lastDocumentBytes = pdf.size();
}

std::unique_ptr<PrintJob> SystemPrintService::begin(int fallbackDpi)
{
    cupsClient(); // loaded here, before any worker needs it
    auto result = std::make_shared<LookUp>();
    const auto bound = LookUpBound;
    const bool inTime = waitWithoutFreezing(
        [result, bound](const std::atomic<bool>& stop) { lookUp(stop, *result, bound); }, bound);
    if (!inTime || result->answer.outcome != Outcome::Done)
        throwFor(inTime ? result->answer : Answer{}, QString::fromStdString(result->printer.name), bound);
    const int resolution = result->printer.resolution > 0 ? result->printer.resolution : fallbackDpi;
    return std::make_unique<SystemPrintJob>(*this, result->printer, resolution);
}

// ---------------------------------------------------------------------------

class RecordingPrintJob : public PrintJob {
public:
    explicit RecordingPrintJob(RecordingPrintService& service) : m_service(service) {}
    PageCanvas& canvas() override { return m_canvas; }
    void end() override
    {
        if (m_service.onEnd)
            m_service.onEnd();
        if (!m_service.endFailure.isEmpty())
            throw PlatformError(m_service.endFailure);
        m_service.m_pages.push_back(m_canvas.marks());
    }

private:
    RecordingPrintService& m_service;
    RecordingPageCanvas m_canvas;
};

std::unique_ptr<PrintJob> RecordingPrintService::begin(int fallbackDpi)
{
    lastFallbackDpi = fallbackDpi;
    if (!beginFailure.isEmpty())
        throw PlatformError(beginFailure);
    auto job = std::make_unique<RecordingPrintJob>(*this);
    if (onBegin)
        onBegin();
    return job;
}
