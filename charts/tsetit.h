#pragma once

#include "modaldialog.h"

class TSetit : public ModalDialog {
    Q_OBJECT
public:
    TSetit();
};
