#pragma once
// Why carbon dioxide matters to the plant, and that too much harms it.
// Opened by the main window's question mark beside the carbon dioxide box.

#include "modaldialog.h"

class Picture;
class PictureButton;
class QFrame;
class QLabel;

class TAboutCO2 : public ModalDialog {
    Q_OBJECT
public:
    TAboutCO2();

private:
    void OKButtonClick(QObject* sender);

    QFrame* Panel1;
    Picture* ProgramIcon;
    QLabel* Comment;
    PictureButton* OKButton;
};
