#include "tabouttemp.h"

TAboutTemp::TAboutTemp()
    : ModalDialog(QStringLiteral("AboutTemp"), QStringLiteral("About Temperature"), QSize(298, 237), Frame::CloseBoxOnly)
{
}
