#include "tabouttemp.h"

#include "dialogparts.h"
#include "errorreport.h"
#include "fonts.h"
#include "pictures.h"
#include "textfit.h"

namespace {
// The thermometer as the main window shows it at 20 C (5, 10, 15, 20 ...).
constexpr int ThermometerAt20C = 3;
} // namespace

TAboutTemp::TAboutTemp()
    : ModalDialog(QStringLiteral("AboutTemp"), tr("About Temperature"), QSize(298, 237),
                  TitleBar::CloseBoxOnly)
{
    setCentredOnScreen();

    Panel1 = makePanel(this, QStringLiteral("Panel1"), QRect(8, 8, 281, 185), Bevel::Groove);
    ProgramIcon = new Picture(Panel1, QStringLiteral("ProgramIcon"), QRect(8, 8, 31, 169),
                              [] { return Pictures::thermometer(ThermometerAt20C); });

    LabelStyle text;
    text.font = uiFont(Face::Arial, pt(12), true);
    text.wordWrap = true;
    Label1 = makeLabel(Panel1, QStringLiteral("Label1"), QRect(64, 8, 209, 161),
                       tr("Many chemical reactions \"go\" faster at higher temperatures.  This is "
                          "generally true for photosynthesis, but not always.  Some bright light "
                          "sources will also heat up the water."),
                       text);

    OKButton = makeOkButton(this, QStringLiteral("OKButton"), QRect(111, 202, 77, 27),
                            uiFont(Face::MsSansSerif, pt(8), true));
    connect(OKButton, &QPushButton::clicked, this, handler([this] { OKButtonClick(OKButton); }));
    setActiveControl(OKButton);
    nameForScreenReaders(this, tr("About temperature"));
    ProgramIcon->setAccessibleName(tr("Thermometer at 20 °C"));
    fitWindowTexts(this);
}

void TAboutTemp::OKButtonClick(QObject*)
{
    accept();
}
