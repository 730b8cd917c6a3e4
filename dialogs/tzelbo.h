#pragma once

#include "modaldialog.h"

class TZelbo : public ModalDialog {
    Q_OBJECT
public:
    TZelbo();
};
