/*
 * Shows one centred message on white over an OK button, is announced as an alert, and closes with
 * accept() when OK is clicked.
 */
#include "twarning.h"

#include "dialogparts.h"
#include "errorreport.h"
#include "fonts.h"
#include "textfit.h"

TWarning::TWarning() : ModalDialog(QStringLiteral("Warning"), tr("Warning"), QSize(349, 104), TitleBar::NoButtons)
{
    setCentredOnScreen();

    LabelStyle text;
    text.font = uiFont(Face::Arial, pt(12), true);
    text.background = Colour::White;
    text.align = Qt::AlignHCenter | Qt::AlignTop;
    text.wordWrap = true;
    Label1 = makeLabel(this, QStringLiteral("Label1"), QRect(16, 8, 313, 41),
                       tr("Warning, High levels of added carbon dioxide will damage the plant."), text);

    OKBtn = makeOkButton(this, QStringLiteral("OKBtn"), QRect(232, 64, 93, 31), uiFont(Face::MsSansSerif, pt(8), true));
    connect(OKBtn, &QPushButton::clicked, this, handler([this] { OKBtnClick(OKBtn); }));
    setActiveControl(OKBtn);
    // Speaks::Alert also gives the dialog the alert role through speak(); the name alone would
    // leave it an ordinary dialog to a screen reader.
    nameForScreenReaders(this, tr("Warning"), Speaks::Alert);
    fitWindowTexts(this);
}

void TWarning::OKBtnClick(QObject*)
{
    accept();
}
