#include "pictures.h"

#include "drawings.h"

#include "errortypes.h"
#include "fonts.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <iterator>
#include <mutex>

using Pictures::detail::drawnImage;

namespace {

const QColor Ground(0, 0, 255);
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);
const QColor Grey(128, 128, 128);

// Text inside a picture is set without antialiasing, so that it stays in the
// picture's few flat colours like everything around it.
QFont crispFont(Face face, int pixels, bool bold = false, bool italic = false)
{
    QFont f = uiFont(face, pixels, bold, italic);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QImage field(int w, int h, const QColor& colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// ---- bubble frames ----------------------------------------------------------

// A bubble is a ring 4 pixels across with its corners and its middle open:
//   .##.
//   #..#
//   #..#
//   .##.
// Rows that fall outside the frame are cut off.
void drawRing(QImage& image, int left, int top)
{
    static const char* const ring[4] = {".##.", "#..#", "#..#", ".##."};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const int x = left + c;
            const int y = top + r;
            if (ring[r][c] == '#' && image.rect().contains(x, y))
                image.setPixel(x, y, White.rgb());
        }
}

// One pass of the bubbles: twelve bubbles rise one behind the other, 5
// pixels apart. Bubble j (0..11) enters in frame j + 1 lying on the bottom
// edge (its top on row 72) and rises 5 pixels with every frame; what has
// risen past the top edge is cut off, and a bubble is gone once none of its
// rows is left. So frame 0 (Image2) is empty; frames 1 to 12 gain one bubble
// each, the newest on the bottom edge; frames 12 to 16 hold all twelve while
// the column rises (the first one down to its lowest row in frame 16); from
// frame 17 on one bubble a frame leaves at the top, and frame 25 (Image27)
// keeps the last three: bubble j shows in frame k when j < k and
// k - j <= 16. Each bubble keeps its column from frame to frame; the columns
// wander a little from bubble to bubble so the stream looks alive.
//
// As the whole column rises 5 pixels a frame, every frame is a window onto
// one tall picture of the column: bubble j lies in it with its top on row
// StripBubbleTop + 5j, and frame k is its rows from 5k on. In frame k that
// puts bubble j's top on row StripBubbleTop + 5j - 5k = 72 - 5(k - 1 - j),
// below the frame for j >= k and above it for k - j > 16.
constexpr int StripBubbleTop = Pictures::BubbleEntryTop + Pictures::BubbleRise;
constexpr int StripHeight = Pictures::BubbleRise * (Pictures::BubbleFrameCount - 1) + Pictures::BubbleFrameHeight;

QImage bubbleStrip()
{
    using namespace Pictures;
    static constexpr int sway[BubbleCount] = {0, 2, -1, 1, -2, 1, 3, -1, 0, 2, -2, 1};
    QImage image = field(BubbleFrameWidth, StripHeight, Ground);
    for (int j = 0; j < BubbleCount; ++j)
        drawRing(image, 17 + sway[j], StripBubbleTop + BubbleRise * j);
    return image;
}

// ---- thermometers ------------------------------------------------------------

// A white tube with a black outline and a red bulb; ticks on the left at every
// reading (long) and half-way between (short). The red column runs from the
// reading's height down into the bulb.
QImage thermometerImage(int i)
{
    using namespace Pictures;
    QImage image = field(31, 169, Ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);

    // Tube: outline columns 13 and 21, white 14..20, from a rounded top at row 6.
    p.setPen(Qt::NoPen);
    p.setBrush(Black);
    p.drawRect(13, 8, 9, 150);
    p.drawRect(14, 6, 7, 2);
    p.setBrush(White);
    p.drawRect(14, 8, 7, 150);
    p.drawRect(15, 7, 5, 1);

    // Bulb: a black-edged red disc round (17, 161), reaching row 168.
    static const int halfWidths[] = {3, 5, 6, 6, 7, 7, 7, 7, 7, 7, 7, 6, 6, 5, 3};
    for (int r = 0; r < 15; ++r) {
        const int y = 154 + r;
        const int hw = halfWidths[r];
        p.setBrush(Black);
        p.drawRect(17 - hw, y, 2 * hw + 1, 1);
        if (r > 0 && r < 14) {
            const int inner = halfWidths[r] - ((r == 1 || r == 13) ? 2 : 1);
            p.setBrush(Red);
            p.drawRect(17 - inner, y, 2 * inner + 1, 1);
        }
    }

    // Ticks on the left of the tube.
    p.setBrush(Black);
    for (int n = 0; n < ThermometerCount; ++n) {
        p.drawRect(6, thermometerColumnTop(n), 7, 1);
        p.drawRect(9, thermometerColumnTop(n) + 7, 4, 1);
    }
    p.drawRect(9, thermometerColumnTop(ThermometerCount - 1) - 7, 4, 1);

    // The column.
    p.setBrush(Red);
    const int top = thermometerColumnTop(i);
    p.drawRect(16, top, 3, ThermometerColumnBottom - top + 1);
    return image;
}

// ---- distance scale ----------------------------------------------------------

// The lamp of scroll position P (2P cm) has its left edge at 4P - 2 on this
// scale. The dots mark every second position (every 4 cm from 12 cm on), the
// numbers stand centred over 10, 100 and 200 cm.
QImage distanceScaleImage()
{
    using namespace Pictures;
    QImage image = field(433, 17, Ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, 432, 16);

    p.setFont(crispFont(Face::Arial, 13, true));
    const QFontMetrics metrics(p.font());
    struct Number {
        int cm;
        QString text;
    };
    const Number numbers[] = {{10, QStringLiteral("10")}, {100, QStringLiteral("100")},
                              {200, QStringLiteral("200")}};
    QList<QRect> clear;
    for (const auto& n : numbers) {
        const int centre = scaleXOfDistance(n.cm);
        const int width = metrics.horizontalAdvance(n.text);
        clear.append(QRect(centre - width / 2 - 3, 1, width + 6, 15));
    }
    for (int x = scaleXOfDistance(12) % 8; x < 432; x += 8) {
        bool underNumber = false;
        for (const QRect& r : clear)
            underNumber = underNumber || (x >= r.left() && x <= r.right());
        if (!underNumber)
            image.setPixel(x, 8, Black.rgb());
    }
    p.setPen(White);
    for (const auto& n : numbers) {
        const int centre = scaleXOfDistance(n.cm);
        const QRect ink = metrics.tightBoundingRect(n.text);
        // Centre the digits' ink on the mark, and vertically in the strip.
        const int x = centre - ink.width() / 2 - ink.left();
        const int y = (17 - ink.height()) / 2 - ink.top();
        p.drawText(x, y, n.text);
    }
    return image;
}

// ---- glyphs ------------------------------------------------------------------

bool isKey(QRgb c) { return (c & 0xffffff) == (Pictures::GlyphKey & 0xffffff); }

// The disabled arrows: only the arrow's outline, in grey with a white shadow
// below and to the right, on the key colour.
QImage outlinedCopy(const QImage& glyph)
{
    QImage out = field(glyph.width(), glyph.height(), QColor::fromRgb(Pictures::GlyphKey));
    auto inside = [&](int x, int y) {
        return glyph.rect().contains(x, y) && !isKey(glyph.pixel(x, y));
    };
    QList<QPoint> edge;
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (inside(x, y)
                && (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1)))
                edge.append(QPoint(x, y));
    for (const QPoint& e : edge)
        if (out.rect().contains(e + QPoint(1, 1)))
            out.setPixel(e + QPoint(1, 1), White.rgb());
    for (const QPoint& e : edge)
        out.setPixel(e, Grey.rgb());
    return out;
}

// The greyed look of a disabled button picture: the dark parts of the glyph
// in grey with a white shadow below and to the right; light parts vanish.
QImage greyedCopy(const QImage& glyph)
{
    QImage out = field(glyph.width(), glyph.height(), QColor::fromRgb(Pictures::GlyphKey));
    auto dark = [&](int x, int y) {
        const QRgb c = glyph.pixel(x, y);
        return !isKey(c) && qGray(c) < 160;
    };
    for (int y = 0; y + 1 < glyph.height(); ++y)
        for (int x = 0; x + 1 < glyph.width(); ++x)
            if (dark(x, y))
                out.setPixel(x + 1, y + 1, White.rgb());
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (dark(x, y))
                out.setPixel(x, y, Grey.rgb());
    return out;
}

// ---- pictures with text ------------------------------------------------------

QImage tabKeyImage()
{
    QImage image = drawnImage(Pictures::detail::TabKeyDrawing);
    QPainter p(&image);
    p.setPen(Black);
    p.setFont(crispFont(Face::Arial, 15, true));
    p.drawText(QRect(58, 9, 28, 16), Qt::AlignCenter, QStringLiteral("Tab"));
    return image;
}

// The equation's terms are set round the arrow of wordequation.svg (tail at
// column 154, tip at 192, on rows 26-27), from the font's own measures, so
// they keep their spacing whatever the face's exact widths.
QImage wordEquationImage()
{
    constexpr int arrowTail = 154;
    constexpr int arrowTip = 192;
    constexpr int arrowRow = 27;
    constexpr int gap = 10;
    QImage image = drawnImage(Pictures::detail::WordEquationDrawing);
    QPainter p(&image);
    p.setPen(Black);
    p.setFont(uiFont(Face::Arial, 19, false, true));
    const QFontMetrics m(p.font());
    const int lineHeight = m.height();
    // One line of text whose middle lies on the arrow.
    const int baseline = arrowRow + (m.ascent() - m.descent()) / 2;

    const QString plusWater = QCoreApplication::translate("WordEquation", "+  water");
    const int plusLeft = arrowTail - gap - m.horizontalAdvance(plusWater);
    p.drawText(plusLeft, baseline, plusWater);
    p.drawText(arrowTip + gap, baseline, QCoreApplication::translate("WordEquation", "oxygen + sugars"));

    // "carbon dioxide" on two lines, centred on each other, the pair centred on the arrow's row.
    const QString carbon = QCoreApplication::translate("WordEquation", "carbon");
    const QString dioxide = QCoreApplication::translate("WordEquation", "dioxide");
    const int column = std::max(m.horizontalAdvance(carbon), m.horizontalAdvance(dioxide));
    const int columnLeft = plusLeft - 8 - column;
    const int firstBaseline = baseline - lineHeight / 2;
    p.drawText(columnLeft + (column - m.horizontalAdvance(carbon)) / 2, firstBaseline, carbon);
    p.drawText(columnLeft + (column - m.horizontalAdvance(dioxide)) / 2, firstBaseline + lineHeight,
               dioxide);
    return image;
}

QPixmap pixmap(QImage&& image) { return QPixmap::fromImage(std::move(image)); }

} // namespace

namespace Pictures {

namespace {

// How each picture is made, in the order of Id.
struct Entry {
    Id id;
    QImage (*make)();
};

constexpr Entry Table[] = {
    {Apparatus, [] { return detail::drawnImage(detail::ApparatusDrawing); }},
    {WhiteLamp, [] { return detail::drawnImage(detail::WhiteLampDrawing); }},
    {Candle, [] { return detail::drawnImage(detail::CandleDrawing); }},
    {GreenLamp, [] { return detail::drawnImage(detail::GreenLampDrawing); }},
    {BlueLamp, [] { return detail::drawnImage(detail::BlueLampDrawing); }},
    {RedLamp, [] { return detail::drawnImage(detail::RedLampDrawing); }},
    {DistanceScale, [] { return distanceScaleImage(); }},
    {QuestionMark, [] { return detail::drawnImage(detail::QuestionMarkDrawing); }},
    {ArrowUp, [] { return detail::drawnImage(detail::ArrowUpDrawing); }},
    {ArrowUpDisabled, [] { return outlinedCopy(get(ArrowUp).toImage()); }},
    {ArrowDown, [] { return detail::drawnImage(detail::ArrowDownDrawing); }},
    {ArrowDownDisabled, [] { return outlinedCopy(get(ArrowDown).toImage()); }},
    {FallingChart, [] { return detail::drawnImage(detail::FallingChartDrawing); }},
    {ExitDoor, [] { return detail::drawnImage(detail::ExitDoorDrawing); }},
    {CartoonFace, [] { return detail::drawnImage(detail::CartoonFaceDrawing); }},
    {OkTick, [] { return detail::drawnImage(detail::OkTickDrawing); }},
    {CancelCross, [] { return detail::drawnImage(detail::CancelCrossDrawing); }},
    {GridGlyph, [] { return detail::drawnImage(detail::GridDrawing); }},
    {GridGlyphDisabled, [] { return greyedCopy(get(GridGlyph).toImage()); }},
    {PrinterGlyph, [] { return detail::drawnImage(detail::PrinterDrawing); }},
    {PrinterGlyphDisabled, [] { return greyedCopy(get(PrinterGlyph).toImage()); }},
    {SmallChartGlyph, [] { return detail::drawnImage(detail::SmallChartDrawing); }},
    {SmallChartGlyphDisabled, [] { return greyedCopy(get(SmallChartGlyph).toImage()); }},
    {BeakerGlyph, [] { return detail::drawnImage(detail::BeakerDrawing); }},
    {TabKey, [] { return tabKeyImage(); }},
    {AppIcon, [] { return detail::drawnImage(detail::AppIconDrawing); }},
    {WordEquation, [] { return wordEquationImage(); }},
};
static_assert(std::size(Table) == IdCount, "every picture has its entry");

constexpr bool inOrder()
{
    for (std::size_t i = 0; i < std::size(Table); ++i)
        if (Table[i].id != Id(i))
            return false;
    return true;
}
static_assert(inOrder(), "the table lists the pictures in the order of Id");

} // namespace

namespace {

std::size_t indexOf(Id id)
{
    if (id < 0 || id >= IdCount)
        throw RangeError();
    return std::size_t(id);
}

// Entry i's pixels, drawn once, on whichever thread asks first, until get()
// takes them.
QImage& drawn(std::size_t i)
{
    static std::array<std::once_flag, IdCount> once;
    static std::array<QImage, IdCount> images;
    std::call_once(once[i], [i] { images[i] = Table[i].make(); });
    return images[i];
}

} // namespace

QImage draw(Id id)
{
    return Table[indexOf(id)].make();
}

void drawAhead(Id id)
{
    drawn(indexOf(id));
}

QPixmap get(Id id)
{
    const std::size_t i = indexOf(id);
    // Each entry is made on first asking, and once only; its pixels are not
    // kept twice.
    static std::array<std::once_flag, IdCount> made;
    static std::array<QPixmap, IdCount> cache;
    std::call_once(made[i], [i] { cache[i] = pixmap(std::move(drawn(i))); });
    return cache[i];
}

QPixmap bubbleFrame(int k)
{
    if (k < 0 || k >= BubbleFrameCount)
        throw RangeError();
    // The frames share the strip's pixels: 31 KB for all of them, where 26
    // pictures of their own would take 300 KB. Each frame's image is only
    // read, so nothing ever writes through it into the strip.
    static const QImage strip = bubbleStrip();
    static const QList<QPixmap> frames = [] {
        QList<QPixmap> all;
        for (int n = 0; n < BubbleFrameCount; ++n)
            all.append(pixmap(QImage(strip.constScanLine(BubbleRise * n), BubbleFrameWidth, BubbleFrameHeight,
                                     strip.bytesPerLine(), strip.format())));
        return all;
    }();
    return frames.at(k);
}

QPixmap thermometer(int i)
{
    if (i < 0 || i >= ThermometerCount)
        throw RangeError();
    // Each reading is made on first asking, and once only: most runs show
    // a few of them.
    static std::array<std::once_flag, ThermometerCount> made;
    static std::array<QPixmap, ThermometerCount> readings;
    const auto n = std::size_t(i);
    std::call_once(made[n], [n] { readings[n] = pixmap(thermometerImage(int(n))); });
    return readings[n];
}

} // namespace Pictures

QImage Pictures::detail::drawnImage(Drawn d)
{
    const Drawing& drawing = Drawings[d];
    if (!drawing.packed)
        return QImage(reinterpret_cast<const uchar*>(DrawnPixels[d]), drawing.width, drawing.height,
                      drawing.width * 4, QImage::Format_RGB32);
    QImage image(drawing.width, drawing.height, QImage::Format_RGB32);
    // Rows of 32-bit pixels follow each other without a gap.
    auto* out = reinterpret_cast<quint32*>(image.bits());
    quint32* const end = out + qsizetype(drawing.width) * drawing.height;
    for (const quint32* run = DrawnPixels[d]; out < end; run += 2)
        out = std::fill_n(out, std::min<qsizetype>(run[0], end - out), run[1]);
    return image;
}
