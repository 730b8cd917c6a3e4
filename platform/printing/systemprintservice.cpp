#include "systemprintservice.h"

#include "errortypes.h"
#include "ippclient.h"
#include "pdfpage.h"
#include "serverwait.h"

#include <QPageLayout>
#include <QPageSize>

class SystemPrintJob : public PrintJob {
public:
    SystemPrintJob(SystemPrintService& service, const PrinterDescription& printer, int resolution);
    PageCanvas& canvas() override { return m_page.canvas(); }
    void end() override;

private:
    // A reference, so the service must outlive its jobs.
    SystemPrintService& m_service;
    PrinterDescription m_printer;
    QString m_printerName;
    // Declared after m_printerName, which its constructor call reads: members are initialised in
    // this order.
    PdfPage m_page;
    bool m_ended = false;
};

namespace {

// The printer's default paper, portrait, the page starting at the corner of
// the area the printer can print on.
QPageLayout pageOf(const PrinterDescription& printer)
{
    // Both sides must be known: 210 by 0 mm falls back to A4 just as 0 by 0 does.
    const QPageSize paper = printer.widthMm > 0 && printer.heightMm > 0
                                ? QPageSize(QSizeF(printer.widthMm, printer.heightMm), QPageSize::Millimeter)
                                : QPageSize(QPageSize::A4);
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(printer.left, printer.top, printer.right, printer.bottom),
                       QPageLayout::Millimeter);
}

} // namespace

SystemPrintJob::SystemPrintJob(SystemPrintService& service, const PrinterDescription& printer, int resolution)
    : m_service(service),
      m_printer(printer),
      m_printerName(QString::fromStdString(printer.name)),
      m_page(pageOf(printer), resolution, m_printerName)
{
    m_service.m_lastResolution = resolution;
}

void SystemPrintJob::end()
{
    if (m_ended)
        return;
    // Set before anything can throw, so a second end() never sends the page again, even after a
    // failed first one.
    m_ended = true;
    const QByteArray pdf = m_page.finish();

    // The worker's answer is its own: it may outlive this wait.
    auto answer = std::make_shared<PrintAnswer>();
    const auto bound = SystemPrintService::HandOverBound;
    const bool inTime = waitWithoutFreezing(
        [answer, printer = m_printer, pdf, bound](const std::atomic<bool>& stop) {
            *answer = IppClient::handOver(stop, printer, pdf, bound);
        },
        bound);
    // A worker given up on may still write its answer: it is not read then.
    if (!inTime)
        throw PlatformError(IppClient::failureMessage(PrintAnswer{}, m_printerName, bound));
    // In time is not yet success: the worker may have ended early with a refusal, whose reason
    // goes into the message.
    if (answer->outcome != PrintOutcome::Done)
        throw PlatformError(IppClient::failureMessage(*answer, m_printerName, bound));
    // Reached only after Done, so a failed job leaves the previous size standing.
    m_service.m_lastDocumentBytes = pdf.size();
}

std::unique_ptr<PrintJob> SystemPrintService::begin(int fallbackDpi)
{
    IppClient::loadLibrary();
    auto result = std::make_shared<PrinterLookUp>();
    const auto bound = LookUpBound;
    const bool inTime = waitWithoutFreezing(
        [result, bound](const std::atomic<bool>& stop) { *result = IppClient::lookUp(stop, bound); }, bound);
    if (!inTime)
        throw PlatformError(IppClient::failureMessage(PrintAnswer{}, QString(), bound));
    if (result->answer.outcome != PrintOutcome::Done)
        throw PlatformError(IppClient::failureMessage(result->answer, QString::fromStdString(result->printer.name),
                                                      bound));
    // A printer that reports 600 is drawn at 600; one that reports 0 with a fallbackDpi of 300 is
    // drawn at 300.
    const int resolution = result->printer.resolution > 0 ? result->printer.resolution : fallbackDpi;
    return std::make_unique<SystemPrintJob>(*this, result->printer, resolution);
}
