#pragma once
// Print servers of the tests' own, on a socket in a temporary folder: one
// that speaks just enough IPP for one print and can be told to answer as a
// failing server would, and one that never says a word. A test points the
// print client at one through CUPS_SERVER.

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cups/cups.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

// A print server that takes the connection and never says a word, as one
// that was stopped.
class SilentServer {
public:
    SilentServer()
    {
        path = dir.filePath(QStringLiteral("silent.sock")).toLocal8Bit();
        fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // One byte less than the array is copied, so the zeroed address keeps its terminating
        // null.
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        // Listening without accepting is enough: the kernel completes the connection from the
        // backlog, so the client gets through and then waits for an answer.
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0)
            qFatal("silent server: %s", std::strerror(errno));
    }
    // The socket closes first; the destructor of dir then removes the folder with the socket file
    // in it.
    ~SilentServer() { ::close(fd); }
    QTemporaryDir dir;
    QByteArray path;
    int fd = -1;
};

// A print server of the test's own that speaks just enough IPP for one
// print, and can be told to answer each step as a failing server would.
class FakePrintServer {
public:
    enum class Fault {
        None,
        NoResolution,
        NotAccepting,
        CreateRefused,
        JobLost,
        SilentAfterDocument,
        // The connection closed without an answer, as by a server that
        // ends meanwhile: at every Create-Job, at the first one only, or
        // at the first Send-Document before its page.
        CreateUnanswered,
        CreateUnansweredOnce,
        DocumentCutOnce,
        // Every page answered for, and none kept.
        PagesLost,
        // Every answer's body a second after its head, as from a busy
        // server: well within the program's bounds.
        BodyLate,
    };

    explicit FakePrintServer(Fault fault) : m_fault(fault)
    {
        m_path = m_dir.filePath(QStringLiteral("ipp.sock")).toStdString();
        m_listen = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, m_path.c_str(), sizeof address.sun_path - 1);
        if (::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(m_listen, 8) != 0)
            qFatal("fake print server: %s", std::strerror(errno));
        // The thread starts last, when the socket already listens and the path is set, so a client
        // may connect as soon as the constructor returns.
        m_thread = std::thread([this] { run(); });
    }
    ~FakePrintServer()
    {
        // The thread has to end before the socket is closed and the members it uses are destroyed.
        // Its polls last 20 ms each, so an idle server notices the flag quickly.
        m_quit = true;
        m_thread.join();
        ::close(m_listen);
    }
    QByteArray path() const { return QByteArray::fromStdString(m_path); }
    int documentBytes() const { return m_documentBytes; }
    int documentsTaken() const { return m_documentsTaken; }
    // Counts Create-Job requests as they arrive, so refused and unanswered ones are included.
    int jobsMade() const { return m_jobsMade; }
    int jobsCancelled() const { return m_jobsCancelled; }

private:
    void run()
    {
        while (!m_quit) {
            pollfd ready{m_listen, POLLIN, 0};
            if (::poll(&ready, 1, 20) <= 0)
                continue;
            if (http_t* http = httpAcceptConnection(m_listen, 1)) {
                // One connection may carry several requests. Another client waits in the backlog
                // until this one is done.
                while (!m_quit && serve(http)) {
                }
                httpClose(http);
            }
        }
    }

    // One request; false when the connection is over.
    bool serve(http_t* http)
    {
        char resource[1024];
        pollfd ready{httpGetFd(http), POLLIN, 0};
        while (!m_quit && ::poll(&ready, 1, 20) == 0) {
        }
        if (m_quit || httpReadRequest(http, resource, sizeof resource) != HTTP_STATE_POST)
            return false;
        http_status_t status;
        while ((status = httpUpdate(http)) == HTTP_STATUS_CONTINUE) {
        }
        if (status != HTTP_STATUS_OK)
            return false;
        if (httpGetExpect(http) == HTTP_STATUS_CONTINUE)
            httpWriteResponse(http, HTTP_STATUS_CONTINUE);
        ipp_t* request = ippNew();
        ipp_state_t state;
        while ((state = ippRead(http, request)) != IPP_STATE_DATA)
            if (state == IPP_STATE_ERROR) {
                ippDelete(request);
                return false;
            }
        const ipp_op_t op = ippGetOperation(request);
        if (op == IPP_OP_CREATE_JOB)
            ++m_jobsMade;
        if (closesWithoutAnswer(op)) {
            ippDelete(request);
            return false;
        }
        if (op == IPP_OP_SEND_DOCUMENT) {
            char buffer[8192];
            ssize_t got;
            while ((got = httpRead2(http, buffer, sizeof buffer)) > 0)
                m_documentBytes += int(got);
            if (m_fault != Fault::PagesLost)
                ++m_documentsTaken;
            if (m_fault == Fault::SilentAfterDocument) {
                ippDelete(request);
                while (!m_quit)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return false;
            }
        }
        ipp_t* response = ippNewResponse(request);
        answer(op, response);
        ippDelete(request);
        httpClearFields(http);
        httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
        httpSetLength(http, ippLength(response));
        bool written = httpWriteResponse(http, HTTP_STATUS_OK) == 0;
        if (written && m_fault == Fault::BodyLate) {
            written = httpFlushWrite(http) >= 0;
            for (int i = 0; i < 100 && !m_quit; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        while (written && (state = ippWrite(http, response)) != IPP_STATE_DATA)
            written = state != IPP_STATE_ERROR;
        ippDelete(response);
        return written;
    }

    bool closesWithoutAnswer(ipp_op_t op)
    {
        switch (m_fault) {
        case Fault::CreateUnanswered:
            return op == IPP_OP_CREATE_JOB;
        case Fault::CreateUnansweredOnce:
            return op == IPP_OP_CREATE_JOB && m_jobsMade == 1;
        case Fault::DocumentCutOnce:
            // The exchange returns the old value, so only the first Send-Document is cut. The
            // operation is tested first, so other requests leave the flag alone.
            return op == IPP_OP_SEND_DOCUMENT && !m_documentCut.exchange(true);
        default:
            return false;
        }
    }

    void answer(ipp_op_t op, ipp_t* response)
    {
        auto describePrinter = [this, response] {
            ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, "classroom");
            ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_URI, "printer-uri-supported", nullptr,
                         "ipp://localhost/printers/classroom");
            ippAddInteger(response, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
            ippAddBoolean(response, IPP_TAG_PRINTER, "printer-is-accepting-jobs", m_fault != Fault::NotAccepting);
            ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_TEXT, "printer-state-message", nullptr,
                         m_fault == Fault::NotAccepting ? "out of paper" : "");
            // Without this attribute the client learns no default resolution from the printer and
            // has to settle on one itself.
            if (m_fault != Fault::NoResolution)
                ippAddResolution(response, IPP_TAG_PRINTER, "printer-resolution-default", IPP_RES_PER_INCH, 360, 360);
            ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "media-default", nullptr, "iso_a4_210x297mm");
        };
        switch (op) {
        case IPP_OP_CUPS_GET_DEFAULT:
        case IPP_OP_GET_PRINTER_ATTRIBUTES:
            describePrinter();
            break;
        case IPP_OP_CREATE_JOB:
            if (m_fault == Fault::CreateRefused) {
                ippSetStatusCode(response, IPP_STATUS_ERROR_NOT_POSSIBLE);
                ippAddString(response, IPP_TAG_OPERATION, IPP_TAG_TEXT, "status-message", nullptr, "disk full");
                break;
            }
            // Every job gets the number 7, also when a client creates a second one after a cut
            // connection.
            ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", 7);
            ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_ENUM, "job-state", IPP_JSTATE_HELD);
            break;
        case IPP_OP_SEND_DOCUMENT:
            ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", 7);
            ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_ENUM, "job-state", IPP_JSTATE_PENDING);
            break;
        case IPP_OP_CANCEL_JOB:
            ++m_jobsCancelled;
            break;
        case IPP_OP_GET_JOB_ATTRIBUTES:
            if (m_fault == Fault::JobLost) {
                ippSetStatusCode(response, IPP_STATUS_ERROR_NOT_FOUND);
                ippAddString(response, IPP_TAG_OPERATION, IPP_TAG_TEXT, "status-message", nullptr, "Job #7 does not exist.");
                break;
            }
            // A job waits for its page, held, until the page has come.
            ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_ENUM, "job-state",
                          m_documentsTaken > 0 ? IPP_JSTATE_PENDING : IPP_JSTATE_HELD);
            // Reports 1 at most, even when documentsTaken() has counted more.
            ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_INTEGER, "number-of-documents", m_documentsTaken > 0 ? 1 : 0);
            break;
        default:
            ippSetStatusCode(response, IPP_STATUS_ERROR_OPERATION_NOT_SUPPORTED);
        }
    }

    Fault m_fault;
    QTemporaryDir m_dir;
    std::string m_path;
    int m_listen = -1;
    std::atomic<bool> m_quit{false};
    std::atomic<int> m_documentBytes{0};
    std::atomic<int> m_documentsTaken{0};
    std::atomic<int> m_jobsMade{0};
    std::atomic<int> m_jobsCancelled{0};
    std::atomic<bool> m_documentCut{false};
    std::thread m_thread;
};
