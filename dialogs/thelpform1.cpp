/*
 * Sets four yellow notes in three columns over a single Cancel button. The notes share one style,
 * and the two in the middle row get their final height only when the dialog is first shown.
 * Clicking the button closes the dialog through BitBtn1Click() with the rejected result.
 */
#include "thelpform1.h"

#include "dialogparts.h"
#include "errorreport.h"
#include "fonts.h"
#include "textfit.h"

THelpForm1::THelpForm1() : ModalDialog(QStringLiteral("HelpForm1"), tr("HelpForm1"), QSize(332, 254), TitleBar::Sizeable)
{
    // Designed as a 340 x 281 window whose frame left a 332 x 254 client
    // area; the pupil may resize it.
    setOuterSize(QSize(340, 281));
    setDesignPosition(QPoint(229, 130));

    LabelStyle note;
    note.font = uiFont(Face::Tahoma, pt(10));
    note.background = Colour::Yellow;
    note.align = Qt::AlignHCenter | Qt::AlignTop;
    note.wordWrap = true;

    Label1 = makeLabel(this, QStringLiteral("Label1"), QRect(8, 8, 193, 57),
                       tr("Vodrin - a simulation for the Canadian pondweed photosynthesis experiment."),
                       note);
    // These two are as tall as their text, as they were designed.
    Label2 = makeLabel(this, QStringLiteral("Label2"), QRect(9, 80, 109, 144),
                       tr("Change the settings to see the effect on oxygen production from the pond "
                          "weed.  Controls are up-down click buttons and the slide bar"),
                       note);
    Label3 = makeLabel(this, QStringLiteral("Label3"), QRect(137, 80, 69, 112),
                       tr("If you point the mouse pointer at something, you  will get a help message."),
                       note);
    // Keeps each label's width and takes the height its text needs when wrapped at that width, so
    // the heights of 144 and 112 given above are only starting values. This relies on
    // note.wordWrap: unwrapped, the text would be measured as a single line.
    atFirstShow([this] {
        for (QLabel* label : {Label2, Label3})
            label->resize(label->width(), label->heightForWidth(label->width()));
    });
    Label4 = makeLabel(this, QStringLiteral("Label4"), QRect(217, 8, 104, 193),
                       tr("The graph display is behind the main window, click on it to bring it on and "
                          "change the values.  There are 4 types of graph, depending on what you change."),
                       note);

    // The button starts at x = 136, to the right of Label2, which ends at 9 + 109 = 118, so Label2
    // may reach down beside it. Label3 stands right above it and has only from 192 to 216 to grow.
    BitBtn1 = makeCancelButton(this, QStringLiteral("BitBtn1"), QRect(136, 216, 185, 33),
                               uiFont(Face::MsSansSerif, pt(8)));
    connect(BitBtn1, &QPushButton::clicked, this, handler([this] { BitBtn1Click(BitBtn1); }));
    setActiveControl(BitBtn1);
    nameForScreenReaders(this, tr("Help"));
    fitWindowTexts(this);
}

// Cancel-kind buttons give the rejected result, though here there is nothing to undo.
void THelpForm1::BitBtn1Click(QObject*)
{
    reject();
}
