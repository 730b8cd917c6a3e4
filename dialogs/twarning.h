#pragma once

#include "modaldialog.h"

class TWarning : public ModalDialog {
    Q_OBJECT
public:
    TWarning();
};
