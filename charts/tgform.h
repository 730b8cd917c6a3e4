#pragma once

#include <QWidget>

class TGForm : public QWidget {
    Q_OBJECT
public:
    TGForm();
    void FormCreate(QObject* sender);
};
