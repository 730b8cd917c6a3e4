#pragma once

#include "modaldialog.h"

class TAboutBox : public ModalDialog {
    Q_OBJECT
public:
    TAboutBox();
};
