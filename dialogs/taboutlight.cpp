#include "taboutlight.h"

TAboutLight::TAboutLight()
    : ModalDialog(QStringLiteral("AboutLight"), QStringLiteral("About"), QSize(385, 224), Frame::CloseBoxOnly)
{
}
