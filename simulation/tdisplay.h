#pragma once

#include <QWidget>

class TDisplay : public QWidget {
    Q_OBJECT
public:
    TDisplay();
};
