#include "tsetit.h"

TSetit::TSetit()
    : ModalDialog(QStringLiteral("Setit"), QStringLiteral("Printer setup"), QSize(276, 123), Frame::NoButtons)
{
    setDesignPosition(QPoint(23, 315));
}

#include "tgform.h"

void TGForm::SetupClick(QObject*)
{
}
