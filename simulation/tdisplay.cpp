#include "tdisplay.h"

TDisplay::TDisplay()
{
    setObjectName(QStringLiteral("Display"));
    setFixedSize(569, 323);
}
