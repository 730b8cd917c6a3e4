#pragma once

#include "modaldialog.h"

class TAboutTemp : public ModalDialog {
    Q_OBJECT
public:
    TAboutTemp();
};
