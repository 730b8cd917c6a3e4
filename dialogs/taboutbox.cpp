#include "taboutbox.h"

TAboutBox::TAboutBox()
    : ModalDialog(QStringLiteral("AboutBox"), QStringLiteral("About"), QSize(340, 378), Frame::CloseBoxOnly)
{
}
