#include "tzelbo.h"

#include "dialogparts.h"
#include "pictures.h"

TZelbo::TZelbo() : ModalDialog(QStringLiteral("Zelbo"), tr("Zelbo"), QSize(449, 271), TitleBar::CloseBoxOnly)
{
    const TopicParts parts = buildTopicDialog(
        this,
        {
            .panel = {.name = QStringLiteral("Panel1"), .rect = QRect(8, 8, 433, 209)},
            .picture = {.name = QStringLiteral("ProgramIcon"),
                        .rect = QRect(8, 8, 136, 192),
                        .make = [] { return Pictures::get(Pictures::Apparatus); },
                        .spoken = tr("Apparatus: pondweed under a funnel in a beaker of water")},
            // The runs of blanks are part of the message: they set its last sentence apart.
            .text = {.name = QStringLiteral("Comments"),
                     .rect = QRect(160, 16, 249, 169),
                     .text = tr("Your plant has died!   You were warned about the high carbon dioxide "
                                "level, but you did nothing and now you've killed it.              You "
                                "will have to start the experiment again."),
                     .points = 14},
            .ok = {.name = QStringLiteral("OKButton"),
                   .rect = QRect(152, 226, 137, 39),
                   .points = 14,
                   .caption = tr("Sorry")},
            .spokenName = tr("Your plant has died"),
            .speaks = Speaks::Alert,
        },
        [this] { OKButtonClick(OKButton); });
    Panel1 = parts.panel;
    ProgramIcon = parts.picture;
    Comments = parts.text;
    OKButton = parts.ok;
}

// Only ends the dialog; what follows from the plant's death is left to the caller.
void TZelbo::OKButtonClick(QObject*)
{
    accept();
}
