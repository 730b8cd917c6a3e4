#include "taboutco2.h"

#include "dialogparts.h"
#include "errorreport.h"
#include "fonts.h"
#include "pictures.h"
#include "textfit.h"

TAboutCO2::TAboutCO2()
    : ModalDialog(QStringLiteral("AboutCO2"), tr(" About Carbon Dioxide"), QSize(298, 242),
                  TitleBar::CloseBoxOnly)
{
    setCentredOnScreen();

    Panel1 = makePanel(this, QStringLiteral("Panel1"), QRect(8, 8, 281, 177), Bevel::Groove);
    // The whole apparatus, shrunk into the corner of the panel as the dialog
    // first opens.
    ProgramIcon = new Picture(Panel1, QStringLiteral("ProgramIcon"), QRect(8, 8, 81, 113), [] {
        return Pictures::get(Pictures::Apparatus).scaled(81, 113, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });

    LabelStyle text;
    text.font = uiFont(Face::Arial, pt(12), true);
    text.wordWrap = true;
    Comment = makeLabel(Panel1, QStringLiteral("Comment"), QRect(96, 8, 177, 161),
                        tr("Plants use up carbon dioxide from the air or water around them.  Adding "
                           "more should help the plant to live and create oxygen, but too much can "
                           "damage the plant."),
                        text);

    OKButton = makeOkButton(this, QStringLiteral("OKButton"), QRect(120, 200, 68, 37),
                            uiFont(Face::MsSansSerif, pt(8), true));
    connect(OKButton, &QPushButton::clicked, this, handler([this] { OKButtonClick(OKButton); }));
    setActiveControl(OKButton);
    nameForScreenReaders(this, tr("About carbon dioxide"));
    ProgramIcon->setAccessibleName(tr("Apparatus: pondweed under a funnel in a beaker of water"));
    fitWindowTexts(this);
}

void TAboutCO2::OKButtonClick(QObject*)
{
    accept();
}
