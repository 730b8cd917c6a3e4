#include "taboutlight.h"

#include "dialogparts.h"
#include "pictures.h"

TAboutLight::TAboutLight()
    : ModalDialog(QStringLiteral("AboutLight"), tr("About"), QSize(385, 224), TitleBar::CloseBoxOnly)
{
    const TopicParts parts = buildTopicDialog(
        this,
        {
            .panel = {.name = QStringLiteral("Panel1"), .rect = QRect(8, 8, 369, 169)},
            // The equation is taller than its place; its lowest rows are cut off.
            .picture = {.name = QStringLiteral("Image1"),
                        .rect = QRect(8, 112, 353, 49),
                        .make = [] { return Pictures::get(Pictures::WordEquation); },
                        .spoken = tr("carbon dioxide plus water gives oxygen plus sugars")},
            .text = {.name = QStringLiteral("Comment"),
                     .rect = QRect(8, 8, 353, 97),
                     .text = tr("Light that falls on the leaf gives the plant energy.  This is a chemical "
                                "reaction, as shown below, so it should work better with more light, until "
                                "it reaches a limit.  Some light sources are more energetic than others.....")},
            .textAbovePicture = true,
            .ok = {.name = QStringLiteral("OKButton"), .rect = QRect(151, 186, 77, 27)},
            .spokenName = tr("About light"),
        },
        [this] { OKButtonClick(OKButton); });
    Panel1 = parts.panel;
    Comment = parts.text;
    Image1 = parts.picture;
    OKButton = parts.ok;
}

void TAboutLight::OKButtonClick(QObject*)
{
    accept();
}
