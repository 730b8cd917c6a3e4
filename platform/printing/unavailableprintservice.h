#pragma once
// The print service of a program built where there was no printing system
// to build it with: every print says that printing is not available here.

#include "printservice.h"

class UnavailablePrintService : public PrintService {
public:
    std::unique_ptr<PrintJob> begin(int fallbackDpi) override;
};
