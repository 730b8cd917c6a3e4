#pragma once
// The chart window: four charts of the pupil's readings, each beside a grid
// of edits to type them into.
//
// Its handlers are written in the files named after what they do:
//   tgform.cpp       the layout, tab switching, the grid toggle, back to the simulation
//   screencharts.cpp the chart frames and the four redraw routines
//   entry.cpp        the grid edits' change handlers
//   printing.cpp     printing the chart on show
//   tsetit.cpp       the printer resolution dialog and the Setup button

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

class TGForm : public QWidget {
    Q_OBJECT
public:
    TGForm();

    // Controls other windows and the tests reach by name.
    QTabBar* Tab2 = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* Setup = nullptr;
    QLabel* Label49 = nullptr;
    QLineEdit* C1 = nullptr;
    QLineEdit* Temp1 = nullptr;
    QLineEdit* d1 = nullptr;

    void FormCreate(QObject* sender);
    void PrintButtonClick(QObject* sender);
    void SetupClick(QObject* sender);
};
