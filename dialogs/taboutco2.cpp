#include "taboutco2.h"

#include "dialogparts.h"
#include "pictures.h"

TAboutCO2::TAboutCO2()
    : ModalDialog(QStringLiteral("AboutCO2"), tr(" About Carbon Dioxide"), QSize(298, 242),
                  TitleBar::CloseBoxOnly)
{
    const TopicParts parts = buildTopicDialog(
        this,
        {
            .panel = {.name = QStringLiteral("Panel1"), .rect = QRect(8, 8, 281, 177)},
            // The whole apparatus, shrunk into the corner of the panel as the dialog
            // first opens.
            .picture = {.name = QStringLiteral("ProgramIcon"),
                        .rect = QRect(8, 8, 81, 113),
                        .make =
                            [] {
                                return Pictures::get(Pictures::Apparatus)
                                    .scaled(81, 113, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                            },
                        .spoken = tr("Apparatus: pondweed under a funnel in a beaker of water")},
            .text = {.name = QStringLiteral("Comment"),
                     .rect = QRect(96, 8, 177, 161),
                     .text = tr("Plants use up carbon dioxide from the air or water around them.  Adding "
                                "more should help the plant to live and create oxygen, but too much can "
                                "damage the plant.")},
            .ok = {.name = QStringLiteral("OKButton"), .rect = QRect(120, 200, 68, 37)},
            .spokenName = tr("About carbon dioxide"),
        },
        [this] { OKButtonClick(OKButton); });
    Panel1 = parts.panel;
    ProgramIcon = parts.picture;
    Comment = parts.text;
    OKButton = parts.ok;
}

// The sender is left unnamed because only one button leads here.
void TAboutCO2::OKButtonClick(QObject*)
{
    accept();
}
