#pragma once
// The parts the dialogs are built from besides labels and pictures.
//
// Buttons, two kinds:
// OK kind: the green tick to the left of its caption; it is the dialog's
// default button, so Enter presses it wherever the focus is.
// Cancel kind: "Cancel" with the red cross; Esc presses it.
// An OK-kind button without a caption of its own reads "OK"; both captions
// are in the pupil's language.
// Both also answer Enter while they have the focus, as a focused button does
// on the desktops the program was designed for.
// Each closes its dialog in one way, with the modal result it stands for: an
// OK-kind button (or its click handler) by accept(), a Cancel-kind one by
// reject(). No caller looks at the result, but every dialog gives it alike.

#include "controls.h"

#include <QFrame>

#include <functional>

class ModalDialog;

PictureButton* makeOkButton(ModalDialog* dialog, const QString& name, QRect rect, const QFont& font,
                            const QString& caption = QString());

PictureButton* makeCancelButton(ModalDialog* dialog, const QString& name, QRect rect, const QFont& font);

// Panels: Raised has one raised bevel; Groove a lowered outer and a raised
// inner bevel, which reads as a groove cut round the panel.
enum class Bevel { Raised, Groove };

QFrame* makePanel(QWidget* parent, const QString& name, QRect rect, Bevel bevel);

// What a screen reader hears of a dialog: a name a pupil understands (the
// captions are the dialogs' design names), and for a warning or bad news the
// role of an alert. Its message is read from its labels as it opens; it has
// no description, which a screen reader would read after them once more.
enum class Speaks { Dialog, Alert };
void nameForScreenReaders(ModalDialog* dialog, const QString& name, Speaks as = Speaks::Dialog);

// A topic dialog: a grooved panel holding a picture and a text, the OK-kind
// button below it, and nothing else. Each dialog describes its own parts by
// their design names and places; buildTopicDialog() makes them.
struct TopicDialog {
    struct Panel {
        QString name;
        QRect rect;
    };
    struct Image {
        QString name;
        QRect rect;                    // on the panel
        std::function<QPixmap()> make; // as the picture is first shown
        QString spoken;                // what a screen reader hears of it
    };
    struct Text {
        QString name;
        QRect rect;   // on the panel
        QString text; // Arial bold, word-wrapped
        int points = 12;
    };
    struct Button {
        QString name;
        QRect rect;
        int points = 8;    // MS Sans Serif bold
        QString caption{}; // none: "OK"
    };
    Panel panel;
    Image picture;
    Text text;
    // A screen reader meets the picture and the text in the order they are
    // made: the text first where it stands above the picture.
    bool textAbovePicture = false;
    Button ok;
    // The dialog's name for screen readers (see nameForScreenReaders()).
    QString spokenName;
    Speaks speaks = Speaks::Dialog;
};

struct TopicParts {
    QFrame* panel;
    Picture* picture;
    QLabel* text;
    PictureButton* ok;
};

// Centres the dialog on the screen and makes its parts; a click of its OK
// button runs `okClick`, and that button has the focus as the dialog opens.
TopicParts buildTopicDialog(ModalDialog* dialog, const TopicDialog& parts, std::function<void()> okClick);
