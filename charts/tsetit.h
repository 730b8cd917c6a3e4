#pragma once
// The printer resolution dialog: the pupil picks 300, 600 or 720+ dots per
// inch, and printed charts are scaled to suit. Opened by the chart window's
// Setup button. Its radio buttons are the lasting record of the choice; the
// chart window asks only for the scale they stand for.

#include "modaldialog.h"

#include <array>

class PictureButton;
class QLabel;
class QRadioButton;

class TSetit : public ModalDialog {
    Q_OBJECT
public:
    TSetit();

    QLabel* Label1 = nullptr;
    PictureButton* okdone = nullptr;
    PictureButton* Done = nullptr;
    QRadioButton* Radio1 = nullptr;
    QRadioButton* Radio2 = nullptr;
    QRadioButton* Radio3 = nullptr;

    // The print scale the selected radio button stands for: 1 for 300 DPI,
    // 2 for 600 DPI, 3 for 720+ DPI.
    int chosenScale() const;

    void okdoneClick(QObject* sender);
    void DoneClick(QObject* sender);

protected:
    void FormShow(QObject* sender) override;

private:
    // The selection of Radio1..Radio3 when the dialog was shown, for Cancel.
    std::array<bool, 3> RadioSnapshot{};
};
