#include "tgform.h"

TGForm::TGForm()
{
    setObjectName(QStringLiteral("GForm"));
    setWindowTitle(QString(55, QLatin1Char(' ')) + QStringLiteral("Graph Form"));
    setFixedSize(632, 389);
}

void TGForm::FormCreate(QObject*)
{
}
