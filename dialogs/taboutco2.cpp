#include "taboutco2.h"

TAboutCO2::TAboutCO2()
    : ModalDialog(QStringLiteral("AboutCO2"), QStringLiteral(" About Carbon Dioxide"), QSize(298, 242), Frame::CloseBoxOnly)
{
}
