#pragma once
// The program's name, icon, maker and terms. Opened by the main window's About.

#include "modaldialog.h"

class Picture;
class PictureButton;
class QFrame;
class QLabel;

class TAboutBox : public ModalDialog {
    Q_OBJECT
public:
    TAboutBox();

private:
    QFrame* Panel1;
    Picture* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QLabel* Contact;
    QLabel* Terms;
    QLabel* Warranty;
    QLabel* Maker;
    PictureButton* OKButton;
};
