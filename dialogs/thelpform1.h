#pragma once

#include "modaldialog.h"

class THelpForm1 : public ModalDialog {
    Q_OBJECT
public:
    THelpForm1();
};
