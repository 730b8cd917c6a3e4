#pragma once
// One page drawn into a PDF document in memory, the form in which the
// print server takes it.

#include "pagecanvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPainter>
#include <QString>

#include <memory>

class QPdfWriter;

class PdfPage {
public:
    // A page of the given paper and margins at `resolution` dots per inch.
    // Raises PlatformError, naming the printer, when the page cannot begin.
    PdfPage(const QPageLayout& layout, int resolution, const QString& printer);
    ~PdfPage();
    PdfPage(const PdfPage&) = delete;
    PdfPage& operator=(const PdfPage&) = delete;

    // The page, in its initial state.
    PageCanvas& canvas() { return *m_canvas; }

    // Ends the page and returns the document. Raises PlatformError when the
    // page cannot be finished.
    QByteArray finish();

private:
    QString m_printer;
    QBuffer m_document;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    std::unique_ptr<PainterPageCanvas> m_canvas;
};
