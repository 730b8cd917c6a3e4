#pragma once
// Refuses a print that has too few readings to be worth it. Opened by the
// chart window's Print.

#include "modaldialog.h"

class PictureButton;
class QLabel;

class TTwit : public ModalDialog {
    Q_OBJECT
public:
    TTwit();

private:
    QLabel* Label1;
    PictureButton* BitBtn1;
};
