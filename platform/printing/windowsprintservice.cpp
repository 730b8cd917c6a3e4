#include "windowsprintservice.h"

#include "errortypes.h"
#include "printmessages.h"
#include "serverwait.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStringList>

#include <mutex>

namespace {

// What the workers and the job share: a worker given up on keeps its share,
// so the printer outlives the job that asked for it and is freed once, by
// whichever lets go last.
struct Spool {
    std::unique_ptr<QPrinter> printer;
    QString name;
    bool found = false;
    bool begun = false;
    bool handedOver = false;
    QString failure; // the warnings of Qt's print engine while the page went out
};

// Qt's print support keeps its own state without locks, and a spooler that
// hangs holds up every later call: one worker at a time reaches it. A
// worker that cannot have its turn before it is told to stop gives up.
std::timed_mutex spooling;

bool takeTurn(std::unique_lock<std::timed_mutex>& turn, const std::atomic<bool>& stop)
{
    using namespace std::chrono_literals;
    while (!turn.try_lock_for(100ms))
        if (stop)
            return false;
    return true;
}

// The critical messages Qt's print engine gives on the thread that prints
// (qErrnoWarning: a failed EndPage, EndDoc or StartPage with the system's
// reason), collected while a worker prints; every message also goes where
// it went before.
thread_local QStringList* engineMessages = nullptr;
QtMessageHandler previousHandler = nullptr;

void collectEngineMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (engineMessages && (type == QtCriticalMsg || type == QtFatalMsg))
        engineMessages->append(message);
    previousHandler(type, context, message);
}

void watchEngineMessages()
{
    static std::once_flag installed;
    std::call_once(installed, [] { previousHandler = qInstallMessageHandler(collectEngineMessages); });
}

// Draws the page on the printer and hands it to the spooler.
void printPage(Spool& spool, const std::vector<PageMark>& page, const std::atomic<bool>& stop)
{
    if (stop)
        return;
    QStringList messages;
    engineMessages = &messages;
    QPainter painter;
    if (painter.begin(spool.printer.get())) {
        spool.begun = true;
        PainterPageCanvas canvas(painter);
        replay(page, canvas);
        // Too late for the pupil: the document is thrown away, not printed.
        if (stop)
            spool.printer->abort();
        const bool ended = painter.end();
        const QPrinter::PrinterState state = spool.printer->printerState();
        spool.handedOver = ended && !stop && messages.isEmpty() && state != QPrinter::Error
                           && state != QPrinter::Aborted;
    }
    engineMessages = nullptr;
    // The system's words, for the teacher, without the engine's own name:
    // "EndDoc failed (The printer is out of paper.)".
    static const QRegularExpression engineName(QStringLiteral("^\\S+::\\S+: "));
    for (QString& message : messages)
        message.remove(engineName);
    spool.failure = messages.join(u'\n');
}

} // namespace

class WindowsPrintJob : public PrintJob {
public:
    explicit WindowsPrintJob(std::shared_ptr<Spool> spool) : m_spool(std::move(spool)) {}
    PageCanvas& canvas() override { return m_page; }
    void end() override;

private:
    std::shared_ptr<Spool> m_spool;
    RecordingPageCanvas m_page;
    bool m_ended = false;
};

void WindowsPrintJob::end()
{
    if (m_ended)
        return;
    m_ended = true;
    const auto bound = WindowsPrintService::HandOverBound;
    const bool inTime = waitWithoutFreezing(
        [spool = m_spool, page = m_page.marks()](const std::atomic<bool>& stop) {
            std::unique_lock turn(spooling, std::defer_lock);
            if (takeTurn(turn, stop))
                printPage(*spool, page, stop);
        },
        bound);
    // A worker given up on may still write its outcome: it is not read then.
    if (!inTime)
        throw PlatformError(PrintMessage::serverNotAnswering(int(bound.count())));
    if (!m_spool->begun)
        throw PlatformError(PrintMessage::pageNotBegun(m_spool->name));
    if (!m_spool->handedOver)
        throw PlatformError(PrintMessage::notHandedOver(m_spool->name, m_spool->failure));
}

int WindowsPrintService::resolutionFor(int reported, int fallbackDpi)
{
    return reported > 0 ? reported : fallbackDpi;
}

std::unique_ptr<PrintJob> WindowsPrintService::begin(int fallbackDpi)
{
    watchEngineMessages();
    auto spool = std::make_shared<Spool>();
    const auto bound = LookUpBound;
    const bool inTime = waitWithoutFreezing(
        [spool, fallbackDpi](const std::atomic<bool>& stop) {
            std::unique_lock turn(spooling, std::defer_lock);
            if (!takeTurn(turn, stop))
                return;
            const QPrinterInfo info = QPrinterInfo::defaultPrinter();
            if (info.isNull())
                return;
            spool->found = true;
            spool->name = info.printerName();
            // One untitled page on the printer's own paper, no dialog; the
            // origin at the corner of the area the printer can print on.
            auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
            if (!printer->isValid())
                return;
            const int resolution = resolutionFor(printer->resolution(), fallbackDpi);
            if (resolution != printer->resolution())
                printer->setResolution(resolution);
            spool->printer = std::move(printer);
        },
        bound);
    if (!inTime)
        throw PlatformError(PrintMessage::serverNotAnswering(int(bound.count())));
    if (!spool->found)
        throw PlatformError(PrintMessage::noPrinter());
    if (!spool->printer)
        throw PlatformError(PrintMessage::pageNotBegun(spool->name));
    return std::make_unique<WindowsPrintJob>(std::move(spool));
}
