/*
 * Builds a grooved panel with the explanation above and the equation's picture below, fills in the
 * picture at the first showing, and closes with accept() when OK is clicked.
 */
#include "taboutlight.h"

#include "dialogparts.h"
#include "errorreport.h"
#include "fonts.h"
#include "pictures.h"
#include "textfit.h"

TAboutLight::TAboutLight()
    : ModalDialog(QStringLiteral("AboutLight"), tr("About"), QSize(385, 224), TitleBar::CloseBoxOnly)
{
    setCentredOnScreen();

    Panel1 = makePanel(this, QStringLiteral("Panel1"), QRect(8, 8, 369, 169), Bevel::Groove);

    LabelStyle text;
    text.font = uiFont(Face::Arial, pt(12), true);
    text.wordWrap = true;
    // The text's place ends at 8 + 97 = 105 and the picture's starts at 112, so a longer text has
    // 7 pixels to spare before it meets the equation.
    Comment = makeLabel(Panel1, QStringLiteral("Comment"), QRect(8, 8, 353, 97),
                        tr("Light that falls on the leaf gives the plant energy.  This is a chemical "
                           "reaction, as shown below, so it should work better with more light, until "
                           "it reaches a limit.  Some light sources are more energetic than others....."),
                        text);
    // The equation is taller than its place; its lowest rows are cut off.
    Image1 = new Picture(Panel1, QStringLiteral("Image1"), QRect(8, 112, 353, 49), QPixmap());
    // The picture is made with an empty pixmap and stays blank until this runs.
    atFirstShow([this] { Image1->setPixmap(Pictures::get(Pictures::WordEquation)); });

    OKButton = makeOkButton(this, QStringLiteral("OKButton"), QRect(151, 186, 77, 27),
                            uiFont(Face::MsSansSerif, pt(8), true));
    connect(OKButton, &QPushButton::clicked, this, handler([this] { OKButtonClick(OKButton); }));
    setActiveControl(OKButton);
    nameForScreenReaders(this, tr("About light"));
    // The equation is only pixels, so this name is the one form of it that a screen reader can
    // read out; change both together.
    Image1->setAccessibleName(tr("carbon dioxide plus water gives oxygen plus sugars"));
    fitWindowTexts(this);
}

void TAboutLight::OKButtonClick(QObject*)
{
    accept();
}
