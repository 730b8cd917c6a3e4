#pragma once
// How temperature speeds photosynthesis up, mostly. Opened by the main
// window's question mark beside the temperature box.

#include "modaldialog.h"

class Picture;
class PictureButton;
class QFrame;
class QLabel;

class TAboutTemp : public ModalDialog {
    Q_OBJECT
public:
    TAboutTemp();

private:
    void OKButtonClick(QObject* sender);

    QFrame* Panel1;
    Picture* ProgramIcon;
    QLabel* Label1;
    PictureButton* OKButton;
};
