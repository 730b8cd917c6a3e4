#include "thelpform1.h"

THelpForm1::THelpForm1()
    : ModalDialog(QStringLiteral("HelpForm1"), QStringLiteral("HelpForm1"), QSize(332, 254), Frame::Sizeable)
{
}
