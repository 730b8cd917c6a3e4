#pragma once
// Small builders for the controls the windows are laid out from. Each window
// places its controls at exact pixel positions, so these take a QRect
// (left, top, width, height) and set nothing that the window does not say.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QRegion>
#include <QScrollBar>
#include <QString>

#include <functional>

#include <memory>

// Colours the windows are specified in.
namespace Colour {
inline const QColor Blue{0, 0, 255};
inline const QColor Navy{0, 0, 128};
inline const QColor Silver{192, 192, 192};
inline const QColor Grey{128, 128, 128};
inline const QColor White{255, 255, 255};
inline const QColor Black{0, 0, 0};
inline const QColor Yellow{255, 255, 0};
inline const QColor Red{255, 0, 0};
inline const QColor Maroon{128, 0, 0};
inline const QColor Green{0, 128, 0};
inline const QColor Aqua{0, 255, 255};
inline const QColor Olive{128, 128, 0};
} // namespace Colour

struct LabelStyle {
    QFont font;
    QColor text = Colour::Black;
    QColor background; // invalid: transparent
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
};

// A label at a fixed place. Its background, when given, fills its whole rect.
QLabel* makeLabel(QWidget* parent, const QString& name, QRect rect, const QString& text,
                  const LabelStyle& style);

// A filled rectangle with a one-pixel outline (a "shape").
QWidget* makeShape(QWidget* parent, const QString& name, QRect rect, QColor outline, QColor fill);

// A picture control: shows one bitmap unscaled from its top-left corner and
// clips what does not fit. Clicks are reported through clicked().
class Picture : public QLabel {
    Q_OBJECT
public:
    Picture(QWidget* parent, const QString& name, QRect rect, const QPixmap& pixmap);
    // A picture made by `make` only as it is first shown: one of several that
    // take turns in one place, most of which a pupil may never see, or one in
    // a dialog not opened yet. Until then it holds a one-pixel stand-in.
    Picture(QWidget* parent, const QString& name, QRect rect, std::function<QPixmap()> make);
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setPicture(const QPixmap& pixmap);
    std::function<QPixmap()> m_make;
};

// Pictures of one size lying one over the other in one place, one or none of
// them showing at a time, on a ground of one colour where none shows: the
// frames of an animation.
//
// How this differs from pictures placed on the window one by one: Qt answers
// every show or hide of a control by repainting that area of the whole
// window, and before it paints it works out afresh what each of the window's
// controls covers. At 55 frames a second that is most of what the animation
// costs. Here showing or hiding a frame repaints nothing by itself, and Qt
// neither paints the frames nor schedules anything for them; the stack, which
// covers their area, shows the frame on top (or its ground) at once. On an X
// server the stack is a window of its own that holds its frames on the server
// (ServerPixmaps), so that showing one is a single copy there. Elsewhere it
// copies the frame's pixels straight into the window's image and sends that
// area to the screen, without Qt's painting, which sets up a painter and works
// out the regions of the window's controls at every frame; or, where the
// window's image is not of plain 32-bit pixels or a control lies over the
// stack, it paints just itself, and Qt paints it without looking at the rest
// of the window.
class ServerPixmaps;

class PictureStack : public QWidget {
    Q_OBJECT
public:
    PictureStack(QWidget* parent, const QString& name, QRect rect, QColor ground);
    ~PictureStack() override;
    // A new frame, hidden, covering the stack.
    Picture* addPicture(const QString& name, const QPixmap& pixmap);
    // Called by a frame that was shown or hidden.
    void frameChanged();
    // Whether the frames are shown from the X server (false until first shown).
    bool framesOnServer() const { return m_server != nullptr; }

    QPaintEngine* paintEngine() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture* topFrame() const;
    void showOnServer();
    // Puts the frame on top (or the ground) straight into the window's image
    // and sends that area to the screen, if it can; else false.
    bool showInStore();

    QColor m_ground;
    QRegion m_area; // where the stack lies in its window, for showInStore()
    QRegion m_own;  // the stack's own rectangle
    QList<Picture*> m_pictures; // bottom to top
    Picture* m_shown = nullptr;  // the frame on the screen, or none
    bool m_tryServer = false;    // on X11, until the server turns the frames down
    std::unique_ptr<ServerPixmaps> m_server;
};

// A glyph whose lower-left pixel's colour is transparent, as button pictures are drawn.
QPixmap transparentGlyph(const QPixmap& drawn);

// A push button with a picture and an optional caption, the picture to the
// left of the caption, the two centred together.
class PictureButton : public QPushButton {
    Q_OBJECT
public:
    PictureButton(QWidget* parent, const QString& name, QRect rect, const QPixmap& glyph,
                  const QString& caption = {}, const QFont& font = {},
                  const QPixmap& disabledGlyph = {});
};

// A horizontal scroll bar whose arrows step by arrowStep and a click in its
// track by trackStep (never jumping to the click).
//
// How this differs from a plain QScrollBar: Qt's horizontal scroll bar has
// inverted key controls, so the Left and Up keys move its thumb to the right.
// Here Left and Up move it left, Right and Down right, Page Up and Page Down by
// a track step, Home and End to the ends, as a pupil expects.
class StepScrollBar : public QScrollBar {
    Q_OBJECT
public:
    StepScrollBar(QWidget* parent, const QString& name, QRect rect, int minimum, int maximum,
                  int position, int arrowStep, int trackStep);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A single-line edit, as the pupil expects one to behave.
//
// How this differs from a plain QLineEdit: a QLineEdit types the character of
// an Alt+key combination that no shortcut takes (Alt+H typed "h"); this one
// types nothing for it. A QLineEdit keeps the line breaks of pasted text (a
// spreadsheet cell comes as "55" and a line break, shown as "55" but read as
// "55\n"); this one takes pasted or dropped text up to its first line break.
class SingleLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit SingleLineEdit(QWidget* parent);

    // text up to its first line break (CR, LF, or a Unicode line or
    // paragraph separator).
    static QString firstLine(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Sets the tooltip ("hint") of a control.
inline void setHint(QWidget* w, const QString& hint) { w->setToolTip(hint); }
