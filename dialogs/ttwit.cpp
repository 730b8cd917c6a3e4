/*
 * Shows one short refusal over a Cancel button, all built in the constructor; the click goes
 * straight to reject().
 */
#include "textfit.h"
#include "ttwit.h"

#include "dialogparts.h"
#include "fonts.h"

TTwit::TTwit() : ModalDialog(QStringLiteral("Twit"), tr("Twit"), QSize(200, 104), TitleBar::CloseBoxOnly)
{
    setDesignPosition(QPoint(249, 174));

    LabelStyle text;
    text.font = uiFont(Face::MsSansSerif, pt(10));
    text.align = Qt::AlignHCenter | Qt::AlignTop;
    text.wordWrap = true;
    // The label has 41 pixels of height and ends at 49, while the button starts at 64, so a longer
    // translation has little room.
    Label1 = makeLabel(this, QStringLiteral("Label1"), QRect(16, 8, 169, 41),
                       tr("You do not have enough points to print"), text);

    // No handler of its own: the button's modal result closes the dialog.
    BitBtn1 = makeCancelButton(this, QStringLiteral("BitBtn1"), QRect(24, 64, 145, 33),
                               uiFont(Face::MsSansSerif, pt(8)));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    setActiveControl(BitBtn1);
    // Replaces the caption for screen readers, as "Twit" tells a pupil nothing.
    nameForScreenReaders(this, tr("Not enough points to print"));
    fitWindowTexts(this);
}
