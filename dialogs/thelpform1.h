#pragma once
// General advice for the pupil: what the program is, how the controls work,
// where the hints and the charts are. Opened by the main window's Help.

#include "modaldialog.h"

class PictureButton;
class QLabel;

class THelpForm1 : public ModalDialog {
    Q_OBJECT
public:
    THelpForm1();

private:
    void BitBtn1Click(QObject* sender);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    PictureButton* BitBtn1;
};
