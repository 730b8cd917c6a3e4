#include "ttwit.h"

TTwit::TTwit()
    : ModalDialog(QStringLiteral("Twit"), QStringLiteral("Twit"), QSize(200, 104), Frame::CloseBoxOnly)
{
}
