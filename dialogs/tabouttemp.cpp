#include "tabouttemp.h"

#include "dialogparts.h"
#include "pictures.h"

namespace {
// The thermometer as the main window shows it at 20 C (5, 10, 15, 20 ...).
constexpr int ThermometerAt20C = 3;
} // namespace

TAboutTemp::TAboutTemp()
    : ModalDialog(QStringLiteral("AboutTemp"), tr("About Temperature"), QSize(298, 237),
                  TitleBar::CloseBoxOnly)
{
    const TopicParts parts = buildTopicDialog(
        this,
        {
            .panel = {.name = QStringLiteral("Panel1"), .rect = QRect(8, 8, 281, 185)},
            .picture = {.name = QStringLiteral("ProgramIcon"),
                        .rect = QRect(8, 8, 31, 169),
                        .make = [] { return Pictures::thermometer(ThermometerAt20C); },
                        .spoken = tr("Thermometer at 20 °C")},
            .text = {.name = QStringLiteral("Label1"),
                     .rect = QRect(64, 8, 209, 161),
                     .text = tr("Many chemical reactions \"go\" faster at higher temperatures.  This is "
                                "generally true for photosynthesis, but not always.  Some bright light "
                                "sources will also heat up the water.")},
            .ok = {.name = QStringLiteral("OKButton"), .rect = QRect(111, 202, 77, 27)},
            .spokenName = tr("About temperature"),
        },
        [this] { OKButtonClick(OKButton); });
    Panel1 = parts.panel;
    ProgramIcon = parts.picture;
    Label1 = parts.text;
    OKButton = parts.ok;
}

// Ends the dialog with the accepted result; the sender plays no part.
void TAboutTemp::OKButtonClick(QObject*)
{
    accept();
}
