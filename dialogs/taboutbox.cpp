#include "taboutbox.h"
#include "textfit.h"

#include "dialogparts.h"
#include "fonts.h"
#include "pictures.h"

TAboutBox::TAboutBox()
    : ModalDialog(QStringLiteral("AboutBox"), tr("About"), QSize(340, 378), TitleBar::CloseBoxOnly)
{
    setCentredOnScreen();

    Panel1 = makePanel(this, QStringLiteral("Panel1"), QRect(8, 8, 321, 297), Bevel::Raised);
    ProgramIcon = new Picture(Panel1, QStringLiteral("ProgramIcon"), QRect(8, 8, 32, 32),
                              Pictures::get(Pictures::AppIcon));

    LabelStyle title;
    title.font = uiFont(Face::System, pt(12), true);
    ProductName = makeLabel(Panel1, QStringLiteral("ProductName"), QRect(64, 8, 0, 0),
                            tr("Vodrin simulator program"), title);
    atFirstShow([this] { ProductName->adjustSize(); });

    LabelStyle small;
    small.font = uiFont(Face::MsSansSerif, pt(8));
    small.wordWrap = true;
    Version = makeLabel(Panel1, QStringLiteral("Version"), QRect(64, 32, 201, 25), QString(), small);

    Copyright = makeLabel(Panel1, QStringLiteral("Copyright"), QRect(8, 72, 305, 17),
                          tr("Copyright © Brenquist School, Science Department."), small);
    Contact = makeLabel(Panel1, QStringLiteral("Contact"), QRect(8, 112, 305, 33),
                        tr("Questions, ideas and reports of faults are welcome: please pass them to "
                           "the Science Department of Brenquist School."),
                        small);
    Terms = makeLabel(Panel1, QStringLiteral("Terms"), QRect(8, 168, 305, 49),
                      tr("This program may be copied and given to other schools free of charge, "
                         "provided that it is passed on whole and unchanged. It may not be sold."),
                      small);
    Warranty = makeLabel(Panel1, QStringLiteral("Warranty"), QRect(8, 240, 305, 33),
                         tr("It is supplied as it is, without any warranty. Parts made by others come with "
                            "licences of their own."),
                         small);
    Maker = makeLabel(this, QStringLiteral("Maker"), QRect(8, 320, 193, 41),
                      tr("Made at Brenquist School for its biology lessons."), small);

    // No handler of its own: the button's modal result closes the dialog.
    OKButton = makeOkButton(this, QStringLiteral("OKButton"), QRect(208, 322, 81, 39), uiFont(Face::MsSansSerif, pt(8)));
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    setActiveControl(OKButton);
    nameForScreenReaders(this, tr("About Vodrin"));
    ProgramIcon->setAccessibleName(tr("Program icon: a flask with bubbles and a water plant"));
    fitWindowTexts(this);
}
