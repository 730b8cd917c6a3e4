#include "printservice.h"

#include "errors.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

namespace {
PrintService* installed = nullptr;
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

class SystemPrintJob : public PrintJob {
public:
    SystemPrintJob(SystemPrintService& service, const QPrinterInfo& printer);
    ~SystemPrintJob() override;
    PageCanvas& canvas() override { return *m_canvas; }
    void end() override;

private:
    void handOver();

    SystemPrintService& m_service;
    QString m_printerName;
    QByteArray m_destination;
    QBuffer m_document;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    std::unique_ptr<PainterPageCanvas> m_canvas;
    bool m_ended = false;
};

SystemPrintJob::SystemPrintJob(SystemPrintService& service, const QPrinterInfo& printer)
    : m_service(service), m_printerName(printer.printerName())
{
    // CUPS names an instance of a printer "queue/instance"; the job goes to the queue.
    m_destination = m_printerName.section(QLatin1Char('/'), 0, 0).toLocal8Bit();

    // The printer's own resolution and its current paper, orientation and
    // printable area, as its driver gives them.
    const QPrinter settings(printer, QPrinter::HighResolution);
    const int resolution = settings.resolution();
    QPageLayout layout = settings.pageLayout();
    // Qt's own margins are wider than the printer needs: the page starts at
    // the corner of the area the printer can print on.
    layout.setMargins(layout.minimumMargins());

    m_document.open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(&m_document);
    m_writer->setResolution(resolution);
    m_writer->setPageLayout(layout);
    m_writer->setCreator(QStringLiteral("Vodrin"));
    if (!m_painter.begin(m_writer.get()))
        throw PlatformError(QStringLiteral("The printer %1 could not begin the page").arg(m_printerName));
    m_canvas = std::make_unique<PainterPageCanvas>(m_painter);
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
        throw PlatformError(QStringLiteral("The page for the printer %1 could not be finished").arg(m_printerName));
    m_document.close();
    handOver();
    m_service.m_lastDocumentBytes = m_document.data().size();
}

void SystemPrintJob::handOver()
{
    const QByteArray& pdf = m_document.data();
    auto refused = [this] {
        return PlatformError(QStringLiteral("The printer %1 did not take the page: %2")
                                 .arg(m_printerName, QString::fromUtf8(cupsLastErrorString())));
    };
    // No title: the document is untitled.
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, m_destination.constData(), nullptr, 0, nullptr);
    if (job == 0)
        throw refused();
    bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, m_destination.constData(), job, nullptr,
                                  CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE
                && cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), size_t(pdf.size()))
                       == HTTP_STATUS_CONTINUE;
    // The document must be finished also after a failed write, to read the server's answer.
    sent = cupsFinishDocument(CUPS_HTTP_DEFAULT, m_destination.constData()) <= IPP_STATUS_OK_CONFLICTING
           && sent;
    if (!sent) {
        const PlatformError error = refused();
        cupsCancelJob2(CUPS_HTTP_DEFAULT, m_destination.constData(), job, 0);
        throw error;
    }
}

std::unique_ptr<PrintJob> SystemPrintService::begin()
{
    // QPrinter is valid even with no printer at all; ask for the default
    // printer itself.
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull())
        throw PlatformError(QStringLiteral(
            "There is no printer to print on. Install a printer and make it the default one"));
    return std::make_unique<SystemPrintJob>(*this, printer);
}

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

std::unique_ptr<PrintJob> RecordingPrintService::begin()
{
    if (!beginFailure.isEmpty())
        throw PlatformError(beginFailure);
    auto job = std::make_unique<RecordingPrintJob>(*this);
    if (onBegin)
        onBegin();
    return job;
}
