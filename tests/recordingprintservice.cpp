#include "recordingprintservice.h"

#include "errortypes.h"

class RecordingPrintJob : public PrintJob {
public:
    explicit RecordingPrintJob(RecordingPrintService& service) : m_service(service) {}
    PageCanvas& canvas() override { return m_canvas; }
    void end() override
    {
        if (m_service.onEnd)
            m_service.onEnd();
        // Looked at after onEnd has run, so the hook can still set the failure; a failed job
        // leaves no page.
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
