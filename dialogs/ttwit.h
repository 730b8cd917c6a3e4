#pragma once

#include "modaldialog.h"

class TTwit : public ModalDialog {
    Q_OBJECT
public:
    TTwit();
};
