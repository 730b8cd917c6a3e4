#include "dialogparts.h"

#include "errorreport.h"
#include "fonts.h"
#include "modaldialog.h"
#include "pictures.h"
#include "speech.h"
#include "textfit.h"

#include <QCoreApplication>

PictureButton* makeOkButton(ModalDialog* dialog, const QString& name, QRect rect, const QFont& font,
                            const QString& caption)
{
    // An empty caption falls back to "OK", looked up under DialogButtons, the same translation
    // context that Cancel uses.
    auto* button = new PictureButton(dialog, name, rect, Pictures::get(Pictures::OkTick),
                                     caption.isEmpty() ? QCoreApplication::translate("DialogButtons", "OK") : caption,
                                     font);
    button->setAutoDefault(true);
    button->setDefault(true);
    return button;
}

PictureButton* makeCancelButton(ModalDialog* dialog, const QString& name, QRect rect, const QFont& font)
{
    auto* button = new PictureButton(dialog, name, rect, Pictures::get(Pictures::CancelCross),
                                     QCoreApplication::translate("DialogButtons", "Cancel"), font);
    // Auto-default but not default: beside an OK button, Enter goes to Cancel only while Cancel
    // has the focus.
    button->setAutoDefault(true);
    dialog->setCancelButton(button);
    return button;
}

QFrame* makePanel(QWidget* parent, const QString& name, QRect rect, Bevel bevel)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(rect);
    // Box|Sunken with one-pixel lines is drawn as a dark outline with a light
    // one inside it, offset by a pixel: the lowered outer and raised inner bevel.
    panel->setFrameStyle(bevel == Bevel::Groove ? (QFrame::Box | QFrame::Sunken) : (QFrame::Panel | QFrame::Raised));
    panel->setLineWidth(1);
    // With no mid-line a Groove frame is 2 pixels thick (two lines of 1) and a Raised one 1 pixel.
    panel->setMidLineWidth(0);
    return panel;
}

// The alert's lambda holds its own copy of the name, as it is called long after this function has
// returned.
void nameForScreenReaders(ModalDialog* dialog, const QString& name, Speaks as)
{
    dialog->setAccessibleName(name);
    if (as == Speaks::Alert)
        speak(dialog, {.role = QAccessible::AlertMessage, .name = [name] { return name; }});
}

TopicParts buildTopicDialog(ModalDialog* dialog, const TopicDialog& parts, std::function<void()> okClick)
{
    dialog->setCentredOnScreen();

    TopicParts made{};
    made.panel = makePanel(dialog, parts.panel.name, parts.panel.rect, Bevel::Groove);
    const auto makePicture = [&] {
        made.picture = new Picture(made.panel, parts.picture.name, parts.picture.rect, parts.picture.make);
    };
    const auto makeText = [&] {
        LabelStyle style;
        style.font = uiFont(Face::Arial, pt(parts.text.points), true);
        style.wordWrap = true;
        made.text = makeLabel(made.panel, parts.text.name, parts.text.rect, parts.text.text, style);
    };
    if (parts.textAbovePicture) {
        makeText();
        makePicture();
    } else {
        makePicture();
        makeText();
    }

    made.ok = makeOkButton(dialog, parts.ok.name, parts.ok.rect, uiFont(Face::MsSansSerif, pt(parts.ok.points), true),
                           parts.ok.caption);
    QObject::connect(made.ok, &QPushButton::clicked, dialog, handler(std::move(okClick)));
    dialog->setActiveControl(made.ok);
    nameForScreenReaders(dialog, parts.spokenName, parts.speaks);
    made.picture->setAccessibleName(parts.picture.spoken);
    fitWindowTexts(dialog);
    return made;
}
