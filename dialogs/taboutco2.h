#pragma once

#include "modaldialog.h"

class TAboutCO2 : public ModalDialog {
    Q_OBJECT
public:
    TAboutCO2();
};
