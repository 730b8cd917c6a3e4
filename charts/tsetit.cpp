#include "tsetit.h"

#include "dialogparts.h"
#include "errorreport.h"
#include "fonts.h"
#include "textfit.h"

#include <QLabel>
#include <QRadioButton>

TSetit::TSetit()
    : ModalDialog(QStringLiteral("Setit"), tr("Printer setup"), QSize(276, 123), TitleBar::NoButtons)
{
    setDesignPosition(QPoint(23, 315));
    const QFont font = uiFont(Face::MsSansSerif, 11);
    setFont(font);

    LabelStyle text;
    text.font = font;
    text.wordWrap = true;
    Label1 = makeLabel(this, QStringLiteral("Label1"), QRect(16, 0, 145, 33),
                       tr("Click the right button to suit your printer"), text);

    okdone = makeOkButton(this, QStringLiteral("okdone"), QRect(192, 8, 73, 25), font);
    Done = makeCancelButton(this, QStringLiteral("Done"), QRect(192, 40, 73, 25), font);
    // Esc reaches it from anywhere; Tab reaches it too, for a pupil who
    // looks for it by Tab with a screen reader.

    auto radio = [this, &font](const char* name, int top, const QString& caption) {
        auto* button = new QRadioButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(16, top, 113, 17);
        button->setFont(font);
        return button;
    };
    Radio1 = radio("Radio1", 40, tr("300 DPI"));
    Radio2 = radio("Radio2", 64, tr("600 DPI"));
    Radio3 = radio("Radio3", 88, tr("720+ DPI"));
    Radio2->setChecked(true);

    connect(okdone, &QPushButton::clicked, this, handler([this] { okdoneClick(okdone); }));
    connect(Done, &QPushButton::clicked, this, handler([this] { DoneClick(Done); }));
    fitWindowTexts(this);
}

void TSetit::FormShow(QObject*)
{
    RadioSnapshot = {Radio1->isChecked(), Radio2->isChecked(), Radio3->isChecked()};
    // The dialog opens on the resolution that is set, which a screen reader
    // reads as selected; Tab then goes on to OK and Cancel, and the arrow
    // keys choose among the three.
    QRadioButton* chosen = Radio1->isChecked() ? Radio1 : Radio2->isChecked() ? Radio2 : Radio3;
    for (QRadioButton* radio : {Radio1, Radio2, Radio3})
        radio->setFocusPolicy(radio == chosen ? Qt::StrongFocus : Qt::ClickFocus);
    chosen->setFocus(Qt::OtherFocusReason);
}

int TSetit::chosenScale() const
{
    return Radio1->isChecked() ? 1 : Radio2->isChecked() ? 2 : 3;
}

void TSetit::okdoneClick(QObject*)
{
    accept();
}

void TSetit::DoneClick(QObject*)
{
    // Selecting the one that was selected clears the others; the group
    // cannot be emptied by clearing a button.
    const std::array<QRadioButton*, 3> radios{Radio1, Radio2, Radio3};
    for (std::size_t i = 0; i < radios.size(); ++i)
        if (RadioSnapshot[i])
            radios[i]->setChecked(true);
    reject();
}
