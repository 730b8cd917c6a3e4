#pragma once
// The plant has died. When the pupil closes it, the main window closes and
// the program ends (the caller sees to that).

#include "modaldialog.h"

class Picture;
class PictureButton;
class QFrame;
class QLabel;

class TZelbo : public ModalDialog {
    Q_OBJECT
public:
    TZelbo();

private:
    void OKButtonClick(QObject* sender);

    QFrame* Panel1;
    Picture* ProgramIcon;
    QLabel* Comments;
    PictureButton* OKButton;
};
