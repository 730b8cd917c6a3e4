#include "textfit.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QTextOption>
#include <QTranslator>

#include <algorithm>
#include <cmath>

namespace {

constexpr int SmallestPixels = 7;

// The English texts are the design's and fit their controls as designed, so
// they are not measured: laying out every text of eleven windows is a sixth
// of the start-up. A language is installed as translators the application
// owns.
bool speaksEnglish()
{
    return qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly).isEmpty();
}

// A caption as drawn: an ampersand marks the mnemonic and is not shown.
QString shownCaption(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    shown.remove(u'&');
    shown.replace(QChar(0xE000), u'&');
    return shown;
}

int pixelSize(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

// The controls that stand above a label, over part of its area, and hide
// what they cover (a number written at the end of its caption's strip):
// the label's letters must keep clear of them.
QList<QRect> coveringSiblings(const QLabel* label)
{
    QList<QRect> covers;
    const QWidget* parent = label->parentWidget();
    if (!parent)
        return covers;
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(const_cast<QLabel*>(label)) + 1; i < siblings.size(); ++i) {
        auto* w = qobject_cast<const QWidget*>(siblings[i]);
        if (!w || w->isWindow() || w->isHidden() || !w->geometry().intersects(label->geometry()))
            continue;
        if (w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent))
            covers << w->geometry().translated(-label->pos());
    }
    return covers;
}

// A label's text is laid out as the label paints it (QPainter::drawText with
// word wrap): the font's leading between lines, and each line moved down to
// a whole pixel. Every line must be no wider than the label, and the ink of
// all lines (not the empty room a line keeps above and below its letters)
// must lie within its height. Lines laid out edge to edge by their rounded
// heights stand higher than the label paints them, by up to a pixel a line:
// enough to pass a last line the label cuts off.
bool labelFits(const QLabel* label, const QFont& font, const QString& text)
{
    const QRect box = label->contentsRect();
    QTextOption option(label->alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    const QFontMetricsF m(font);
    const qreal leading = m.leading();
    QList<QTextLine> lines;
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent(); // height() is rounded up
        lines << line;
    }
    layout.endLayout();

    qreal top = 0;
    if (label->alignment() & Qt::AlignVCenter)
        top = (box.height() - height) / 2;
    else if (label->alignment() & Qt::AlignBottom)
        top = box.height() - height;
    const QList<QRect> covers = coveringSiblings(label);
    for (const QTextLine& line : lines) {
        if (line.naturalTextWidth() > box.width() + 0.5)
            return false;
        const QRectF ink = m.tightBoundingRect(text.mid(line.textStart(), line.textLength()));
        const qreal baseline = top + line.y() + line.ascent();
        if (!ink.isEmpty() && (baseline + ink.top() < -0.5 || baseline + ink.bottom() > box.height() + 0.5))
            return false;
        const QRectF letters(box.left() + line.naturalTextRect().left(), box.top() + baseline + ink.top(),
                             line.naturalTextWidth(), ink.height());
        for (const QRect& cover : covers)
            if (!ink.isEmpty() && letters.intersects(QRectF(cover).adjusted(0.5, 0.5, -0.5, -0.5)))
                return false;
    }
    return true;
}

// A caption must fit, beside its glyph, in the part of the button the style
// draws its label in.
bool buttonFits(const QAbstractButton* button, const QFont& font, const QString& text)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    int needed = QFontMetrics(font).horizontalAdvance(shownCaption(text));
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(button)) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (qobject_cast<const QCheckBox*>(button)) {
        contents = QStyle::SE_CheckBoxContents;
    } else {
        auto* push = qobject_cast<const QPushButton*>(button);
        if (push && push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (!option.icon.isNull())
            needed += option.iconSize.width() + 4;
    }
    return needed <= button->style()->subElementRect(contents, &option, button).width();
}

bool fitsIn(const QWidget* control, const QFont& font, const QString& text)
{
    if (text.isEmpty() || control->width() <= 0 || control->height() <= 0)
        return true;
    if (auto* label = qobject_cast<const QLabel*>(control))
        return labelFits(label, font, text);
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return buttonFits(button, font, text);
    return true;
}

QString textOf(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->pixmap().isNull() ? label->text() : QString();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return {};
}

QList<QWidget*> textControls(const QWidget* window)
{
    QList<QWidget*> controls;
    for (QWidget* child : window->findChildren<QWidget*>())
        if (qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child))
            controls << child;
    return controls;
}

} // namespace

bool textFits(const QWidget* control, const QString& text)
{
    return fitsIn(control, control->font(), text);
}

void fitTexts(QWidget* control, const QStringList& texts)
{
    if (speaksEnglish())
        return;
    QStringList all = texts;
    all << textOf(control);
    auto allFit = [&](const QFont& font) {
        return std::all_of(all.cbegin(), all.cend(), [&](const QString& t) { return fitsIn(control, font, t); });
    };
    QFont font = control->font();
    if (allFit(font))
        return;
    for (int pixels = pixelSize(font) - 1; pixels >= SmallestPixels; --pixels) {
        font.setPixelSize(pixels);
        if (allFit(font))
            break;
    }
    control->setFont(font);
}

void fitWindowTexts(QWidget* window)
{
    for (QWidget* control : textControls(window))
        fitTexts(control, {});
}

QStringList clippedTexts(const QWidget* window)
{
    QStringList clipped;
    for (const QWidget* control : textControls(window)) {
        const QString text = textOf(control);
        if (!textFits(control, text))
            clipped << control->objectName() + QStringLiteral(": ") + text;
    }
    return clipped;
}
