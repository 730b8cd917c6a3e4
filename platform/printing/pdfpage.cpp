#include "pdfpage.h"

#include "errortypes.h"
#include "printmessages.h"

#include <QPdfWriter>

PdfPage::PdfPage(const QPageLayout& layout, int resolution, const QString& printer) : m_printer(printer)
{
    m_document.open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(&m_document);
    m_writer->setResolution(resolution);
    m_writer->setPageLayout(layout);
    m_writer->setCreator(QStringLiteral("Vodrin"));
    if (!m_painter.begin(m_writer.get()))
        throw PlatformError(PrintMessage::pageNotBegun(m_printer));
    m_canvas = std::make_unique<PainterPageCanvas>(m_painter);
}

PdfPage::~PdfPage()
{
    if (m_painter.isActive())
        m_painter.end();
}

QByteArray PdfPage::finish()
{
    // Ending the painter completes the PDF, so the buffer is read only after it.
    if (!m_painter.end())
        throw PlatformError(PrintMessage::pageNotFinished(m_printer));
    m_document.close();
    return m_document.data();
}
