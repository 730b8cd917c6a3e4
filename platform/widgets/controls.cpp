#include "controls.h"

#include "serverpixmaps.h"

#include <QBackingStore>
#include <QBitmap>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QValidator>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <utility>

QLabel* makeLabel(QWidget* parent, const QString& name, QRect rect, const QString& text,
                  const LabelStyle& style)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    label->setFont(style.font);
    label->setAlignment(style.align);
    label->setWordWrap(style.wordWrap);
    label->setMargin(0);
    label->setIndent(0);
    label->setTextFormat(Qt::PlainText);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, style.text);
    if (style.background.isValid()) {
        p.setColor(QPalette::Window, style.background);
        label->setAutoFillBackground(true);
    }
    label->setPalette(p);
    return label;
}

namespace {
class Shape : public QWidget {
public:
    Shape(QWidget* parent, QColor outline, QColor fill) : QWidget(parent), m_outline(outline), m_fill(fill) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_outline);
        painter.fillRect(rect().adjusted(1, 1, -1, -1), m_fill);
    }

private:
    QColor m_outline, m_fill;
};
} // namespace

QWidget* makeShape(QWidget* parent, const QString& name, QRect rect, QColor outline, QColor fill)
{
    auto* shape = new Shape(parent, outline, fill);
    shape->setObjectName(name);
    shape->setGeometry(rect);
    shape->setAttribute(Qt::WA_OpaquePaintEvent);
    return shape;
}

Picture::Picture(QWidget* parent, const QString& name, QRect rect, const QPixmap& pixmap)
    : QLabel(parent)
{
    setObjectName(name);
    setGeometry(rect);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setScaledContents(false);
    setPicture(pixmap);
}

namespace {
// What a picture not made yet shows: a picture all the same, to a screen
// reader and to the text fitting, which take a label without one for text.
QPixmap standIn()
{
    static const QPixmap pixel = [] {
        QPixmap p(1, 1);
        p.fill(Qt::transparent);
        return p;
    }();
    return pixel;
}
} // namespace

Picture::Picture(QWidget* parent, const QString& name, QRect rect, std::function<QPixmap()> make)
    : Picture(parent, name, rect, standIn())
{
    m_make = std::move(make);
}

void Picture::setPicture(const QPixmap& pixmap)
{
    setPixmap(pixmap);
    // A picture that covers its whole control hides what lies beneath, so Qt
    // need not paint the window and the pictures below it when it appears or
    // changes: the bubble frames switch up to 55 times a second.
    if (!pixmap.hasAlphaChannel() && pixmap.width() >= width() && pixmap.height() >= height())
        setAttribute(Qt::WA_OpaquePaintEvent);
}

void Picture::showEvent(QShowEvent* event)
{
    if (m_make)
        setPicture(std::exchange(m_make, {})());
    QLabel::showEvent(event);
}

void Picture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(event);
}

void Picture::paintEvent(QPaintEvent* event)
{
    // The bitmap unscaled from the top-left corner, without going through
    // the style as QLabel does for every alignment and state.
    if (hasScaledContents() || alignment() != (Qt::AlignLeft | Qt::AlignTop) || !isEnabled()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap());
}

namespace {
// A frame of a PictureStack: its showing and hiding tell the stack.
//
// Once the stack is on the screen, showing or hiding a frame only sets the
// frame's state: the stack puts the frame on the screen, and a frame takes no
// pointer. Qt's own show or hide of a control inside a window also sends it
// show and hide events, tells screen readers, and - whenever the pointer is
// over the window - asks the X server where the pointer is, to send enter and
// leave events: a round trip to the server at every step of an animation that
// steps up to 55 times a second. Before the stack is shown, Qt's own show or
// hide does none of that, and sets the state the frame then keeps.
class StackedPicture : public Picture {
public:
    using Picture::Picture;
    void setVisible(bool visible) override
    {
        if (parentWidget()->isVisible() && testAttribute(Qt::WA_WState_ExplicitShowHide)) {
            setAttribute(Qt::WA_WState_Hidden, !visible);
            setAttribute(Qt::WA_WState_Visible, visible);
        } else {
            Picture::setVisible(visible);
        }
        static_cast<PictureStack*>(parentWidget())->frameChanged();
    }
};
} // namespace

PictureStack::PictureStack(QWidget* parent, const QString& name, QRect rect, QColor ground)
    : QWidget(parent), m_ground(ground)
{
    setObjectName(name);
    setGeometry(rect);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Qt asks a control without a layout to lay out its children again, one
    // round of the event loop later, whenever one of them shows or hides. The
    // frames all cover the stack, so there is nothing to lay out: an empty
    // layout that never runs tells Qt so.
    (new QHBoxLayout(this))->setEnabled(false);
    if (ServerPixmaps::possible()) {
        m_tryServer = true;
        // A window of its own, which Qt neither paints nor fills: what it
        // shows, the server copies in. Qt would give every other control of
        // the window a window of its own too, unless told not to.
        QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NoSystemBackground);
    }
}

PictureStack::~PictureStack() = default;

Picture* PictureStack::addPicture(const QString& name, const QPixmap& pixmap)
{
    auto* picture = new StackedPicture(this, name, rect(), pixmap);
    picture->hide();
    // Its own updates are off and it is never put on the screen, so that its
    // showing and hiding leave the window's painting alone and post Qt no
    // work; the stack shows it instead.
    picture->setUpdatesEnabled(false);
    picture->setAttribute(Qt::WA_DontShowOnScreen);
    // Qt gives every child of a control painted on the screen a window of
    // its own on the X server, each made with round trips to the server when
    // the window is first shown. A frame is never on the screen itself.
    picture->setAttribute(Qt::WA_NativeWindow, false);
    picture->setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_pictures.append(picture);
    return picture;
}

Picture* PictureStack::topFrame() const
{
    for (auto it = m_pictures.crbegin(); it != m_pictures.crend(); ++it)
        if ((*it)->isVisibleTo(this))
            return *it;
    return nullptr;
}

void PictureStack::frameChanged()
{
    // Showing the next frame and hiding the one before is one change on the
    // screen: show it when the frame on top changes, at once, rather than
    // through another round of the event loop.
    Picture* top = topFrame();
    if (top == m_shown)
        return;
    m_shown = top;
    if (!isVisible())
        return;
    if (m_server)
        showOnServer();
    else if (!showInStore())
        repaint();
}

bool PictureStack::showInStore()
{
    // Only where Qt would paint at once, into the window's own image, one
    // pixel to a pixel, with nothing lying over any part of the stack.
    QWidget* top = window();
    QBackingStore* store = top->backingStore();
    if (!store || !top->windowHandle() || !top->windowHandle()->isExposed() || !updatesEnabled() || internalWinId()
        || devicePixelRatio() != 1.0 || store->paintDevice()->devType() != QInternal::Image)
        return false;
    const QRect area(mapTo(top, QPoint()), size());
    if (area != m_area.boundingRect()) {
        m_area = QRegion(area);
        m_own = QRegion(rect());
    }
    if (visibleRegion() != m_own)
        return false;
    // An opaque picture copies unchanged into 32-bit pixels with or without
    // alpha; the ground is one opaque pixel repeated.
    const auto is32Bit = [](QImage::Format f) {
        return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
    };
    const QImage frame = m_shown ? m_shown->pixmap().toImage() : QImage();
    if (m_shown && (frame.size() != size() || frame.hasAlphaChannel() || !is32Bit(frame.format())))
        return false;
    store->beginPaint(m_area);
    auto* image = static_cast<QImage*>(store->paintDevice());
    const bool fits = is32Bit(image->format()) && image->rect().contains(area);
    if (fits) {
        const qsizetype stride = image->bytesPerLine();
        uchar* line = image->bits() + area.y() * stride + area.x() * qsizetype(sizeof(QRgb));
        const uchar* from = m_shown ? frame.constBits() : nullptr;
        const qsizetype fromStride = m_shown ? frame.bytesPerLine() : 0;
        const QRgb ground = m_ground.rgb();
        for (int y = 0; y < area.height(); ++y, line += stride) {
            if (from) {
                std::memcpy(line, from, std::size_t(area.width()) * sizeof(QRgb));
                from += fromStride;
            } else {
                std::fill_n(reinterpret_cast<QRgb*>(line), area.width(), ground);
            }
        }
    }
    store->endPaint();
    if (fits)
        store->flush(m_area, top->windowHandle());
    return fits;
}

QPaintEngine* PictureStack::paintEngine() const
{
    // Painted on the screen by the server: no painter.
    return m_tryServer ? nullptr : QWidget::paintEngine();
}

void PictureStack::showOnServer()
{
    // The frames in their order, then the ground.
    m_server->show(m_shown ? int(m_pictures.indexOf(m_shown)) : int(m_pictures.size()));
}

void PictureStack::paintEvent(QPaintEvent* event)
{
    if (m_tryServer && !m_server) {
        QList<QImage> frames;
        for (const Picture* picture : std::as_const(m_pictures))
            frames.append(picture->pixmap().toImage());
        QImage ground(size(), QImage::Format_RGB32);
        ground.fill(m_ground);
        frames.append(ground);
        m_server = ServerPixmaps::upload(this, frames);
        if (!m_server) {
            // Painted by Qt after all.
            m_tryServer = false;
            setAttribute(Qt::WA_PaintOnScreen, false);
            update();
            return;
        }
    }
    if (m_server) {
        showOnServer();
        return;
    }
    QPainter painter(this);
    if (m_shown)
        painter.drawPixmap(0, 0, m_shown->pixmap());
    else
        painter.fillRect(event->rect(), m_ground);
}

QPixmap transparentGlyph(const QPixmap& drawn)
{
    if (drawn.isNull())
        return drawn;
    QImage image = drawn.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return QPixmap::fromImage(image);
}

PictureButton::PictureButton(QWidget* parent, const QString& name, QRect rect, const QPixmap& glyph,
                             const QString& caption, const QFont& font, const QPixmap& disabledGlyph)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setGeometry(rect);
    if (!caption.isEmpty())
        setFont(font);
    if (!glyph.isNull()) {
        QIcon icon;
        icon.addPixmap(transparentGlyph(glyph), QIcon::Normal);
        if (!disabledGlyph.isNull())
            icon.addPixmap(transparentGlyph(disabledGlyph), QIcon::Disabled);
        setIcon(icon);
        setIconSize(glyph.size());
    }
    setAutoDefault(false);
}

StepScrollBar::StepScrollBar(QWidget* parent, const QString& name, QRect rect, int minimum,
                             int maximum, int position, int arrowStep, int trackStep)
    : QScrollBar(Qt::Horizontal, parent)
{
    setObjectName(name);
    setGeometry(rect);
    setRange(minimum, maximum);
    setSingleStep(arrowStep);
    setPageStep(trackStep);
    setValue(position);
}

void StepScrollBar::keyPressEvent(QKeyEvent* event)
{
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    triggerAction(action);
    event->accept();
}

namespace {
// Every change of an edit's text, typed, pasted, dropped or set, passes its
// validator, which may shorten it before the change is reported; a
// validator is the one place that sees all of them.
class FirstLineOnly : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        const QString line = SingleLineEdit::firstLine(input);
        if (line.size() != input.size()) {
            input = line;
            pos = std::min(pos, int(line.size()));
        }
        return Acceptable;
    }
};
} // namespace

SingleLineEdit::SingleLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new FirstLineOnly(this));
}

QString SingleLineEdit::firstLine(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029')
            return text.left(i);
    }
    return text;
}

void SingleLineEdit::keyPressEvent(QKeyEvent* event)
{
    // Alt with a key types nothing; Ctrl+Alt is AltGr on some keyboards,
    // which does type.
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (mods.testFlag(Qt::AltModifier) && !mods.testFlag(Qt::ControlModifier) && !event->text().isEmpty()) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
