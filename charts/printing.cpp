#include "tgform.h"

void TGForm::PrintButtonClick(QObject*)
{
}
