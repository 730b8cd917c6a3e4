/*
 * Shows the apparatus beside the bad news in a grooved panel, is announced as an alert, and closes
 * with accept() when its one button is clicked.
 */
#include "tzelbo.h"

#include "dialogparts.h"
#include "errorreport.h"
#include "fonts.h"
#include "pictures.h"
#include "textfit.h"

TZelbo::TZelbo() : ModalDialog(QStringLiteral("Zelbo"), tr("Zelbo"), QSize(449, 271), TitleBar::CloseBoxOnly)
{
    setCentredOnScreen();

    Panel1 = makePanel(this, QStringLiteral("Panel1"), QRect(8, 8, 433, 209), Bevel::Groove);
    // The picture ends at 8 + 136 = 144 and the text starts at 160, both counted from the panel's
    // corner.
    ProgramIcon = new Picture(Panel1, QStringLiteral("ProgramIcon"), QRect(8, 8, 136, 192),
                              Pictures::get(Pictures::Apparatus));

    LabelStyle text;
    text.font = uiFont(Face::Arial, pt(14), true);
    text.wordWrap = true;
    // The runs of blanks are part of the message: they set its last sentence apart.
    Comments = makeLabel(Panel1, QStringLiteral("Comments"), QRect(160, 16, 249, 169),
                         tr("Your plant has died!   You were warned about the high carbon dioxide "
                            "level, but you did nothing and now you've killed it.              You "
                            "will have to start the experiment again."),
                         text);

    // A caption of its own takes the place of "OK"; the button is still the default one, so Enter
    // presses it.
    OKButton = makeOkButton(this, QStringLiteral("OKButton"), QRect(152, 226, 137, 39),
                            uiFont(Face::MsSansSerif, pt(14), true), tr("Sorry"));
    connect(OKButton, &QPushButton::clicked, this, handler([this] { OKButtonClick(OKButton); }));
    setActiveControl(OKButton);
    // The spoken name gives the news itself, since the caption "Zelbo" would not.
    nameForScreenReaders(this, tr("Your plant has died"), Speaks::Alert);
    ProgramIcon->setAccessibleName(tr("Apparatus: pondweed under a funnel in a beaker of water"));
    fitWindowTexts(this);
}

// Only ends the dialog; what follows from the plant's death is left to the caller.
void TZelbo::OKButtonClick(QObject*)
{
    accept();
}
