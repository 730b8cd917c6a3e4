#pragma once

#include "modaldialog.h"

class TAboutLight : public ModalDialog {
    Q_OBJECT
public:
    TAboutLight();
};
