#pragma once
// A print service that records every document that is ended and prints
// nothing, so that what the charts print can be compared with their layout
// without a printer.

#include "printservice.h"

#include <QString>

#include <functional>
#include <vector>

class RecordingPrintService : public PrintService {
public:
    std::unique_ptr<PrintJob> begin(int fallbackDpi) override;

    // The pages of the documents that were ended, oldest first.
    const std::vector<std::vector<PageMark>>& pages() const { return m_pages; }
    void clear() { m_pages.clear(); }

    // Called as a document begins and as it ends (to look at the windows then).
    std::function<void()> onBegin;
    std::function<void()> onEnd;

    // When set, begin() or end() raises PlatformError with this message,
    // standing for a missing printer or a server that refuses the job.
    QString beginFailure;
    QString endFailure;

    // The fallback resolution the last document was begun with.
    int lastFallbackDpi = 0;

private:
    friend class RecordingPrintJob;
    std::vector<std::vector<PageMark>> m_pages;
};
