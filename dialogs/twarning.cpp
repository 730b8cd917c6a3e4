#include "twarning.h"

TWarning::TWarning()
    : ModalDialog(QStringLiteral("Warning"), QStringLiteral("Warning"), QSize(349, 104), Frame::NoButtons)
{
}
