#include "tzelbo.h"

TZelbo::TZelbo()
    : ModalDialog(QStringLiteral("Zelbo"), QStringLiteral("Zelbo"), QSize(449, 271), Frame::CloseBoxOnly)
{
}
