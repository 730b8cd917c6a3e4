#include "browserprintservice.h"

#include "browser.h"
#include "pdfpage.h"

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>

namespace {

class BrowserPrintJob : public PrintJob {
public:
    explicit BrowserPrintJob(int resolution)
        // The page is named by its form in the messages of a page that
        // cannot begin or end: the pupil's printer is the browser's to choose.
        : m_page(BrowserPrintService::pageLayout(), resolution, QStringLiteral("PDF"))
    {
    }
    PageCanvas& canvas() override { return m_page.canvas(); }
    void end() override
    {
        if (m_ended)
            return;
        m_ended = true;
        Browser::print(m_page.finish(), QStringLiteral("vodrin.pdf"));
    }

private:
    PdfPage m_page;
    bool m_ended = false;
};

} // namespace

QPageLayout BrowserPrintService::pageLayout()
{
    const bool usMeasures = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    // 6.35 mm (a quarter of an inch) at every side.
    return QPageLayout(QPageSize(usMeasures ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
}

std::unique_ptr<PrintJob> BrowserPrintService::begin(int fallbackDpi)
{
    return std::make_unique<BrowserPrintJob>(fallbackDpi);
}
