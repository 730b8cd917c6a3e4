#pragma once
// Light as the plant's energy, with the word equation of photosynthesis.
// Opened by the main window's question mark beside the lamp distance.

#include "modaldialog.h"

class Picture;
class PictureButton;
class QFrame;
class QLabel;

class TAboutLight : public ModalDialog {
    Q_OBJECT
public:
    TAboutLight();

private:
    void OKButtonClick(QObject* sender);

    QFrame* Panel1;
    QLabel* Comment;
    Picture* Image1;
    PictureButton* OKButton;
};
