#pragma once
// The high carbon dioxide warning. The pupil must read it: it has no
// title-bar buttons, and only its OK button (or Enter) closes it.

#include "modaldialog.h"

class PictureButton;
class QLabel;

class TWarning : public ModalDialog {
    Q_OBJECT
public:
    TWarning();

private:
    void OKBtnClick(QObject* sender);

    QLabel* Label1;
    PictureButton* OKBtn;
};
