// The pictures, read pixel by pixel: their sizes, the exact blue they share
// with the window, the bubble animation's geometry, the thermometer columns,
// the distance scale's marks and the button glyphs' transparent colour.

#include "testsupport.h"

#include "drawings.h"
#include "errortypes.h"
#include "pictures.h"
#include "svgpicture.h"

#include <QImage>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <thread>

namespace {

// Every picture by the name the test rows use.
const QMap<QString, Pictures::Id>& pictures()
{
    static const QMap<QString, Pictures::Id> all = {
        {"apparatus", Pictures::Apparatus},
        {"white lamp", Pictures::WhiteLamp},
        {"candle", Pictures::Candle},
        {"green lamp", Pictures::GreenLamp},
        {"blue lamp", Pictures::BlueLamp},
        {"red lamp", Pictures::RedLamp},
        {"distance scale", Pictures::DistanceScale},
        {"question mark", Pictures::QuestionMark},
        {"arrow up", Pictures::ArrowUp},
        {"arrow up disabled", Pictures::ArrowUpDisabled},
        {"arrow down", Pictures::ArrowDown},
        {"arrow down disabled", Pictures::ArrowDownDisabled},
        {"falling chart", Pictures::FallingChart},
        {"exit door", Pictures::ExitDoor},
        {"cartoon face", Pictures::CartoonFace},
        {"OK tick", Pictures::OkTick},
        {"cancel cross", Pictures::CancelCross},
        {"grid", Pictures::GridGlyph},
        {"grid disabled", Pictures::GridGlyphDisabled},
        {"printer", Pictures::PrinterGlyph},
        {"printer disabled", Pictures::PrinterGlyphDisabled},
        {"small chart", Pictures::SmallChartGlyph},
        {"small chart disabled", Pictures::SmallChartGlyphDisabled},
        {"beaker", Pictures::BeakerGlyph},
        {"tab key", Pictures::TabKey},
        {"application icon", Pictures::AppIcon},
        {"word equation", Pictures::WordEquation},
    };
    return all;
}

QImage image(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_RGB32); }

QImage picture(const QString& name)
{
    return image(Pictures::get(pictures().value(name)));
}

QRgb rgb(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xffffff; }

constexpr QRgb Blue = 0x0000ff;
constexpr QRgb White = 0xffffff;
constexpr QRgb Red = 0xff0000;
constexpr QRgb Black = 0x000000;

bool allOf(const QImage& img, const QRect& area, QRgb colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (rgb(img, x, y) != colour)
                return false;
    return true;
}

int count(const QImage& img, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += rgb(img, x, y) == colour;
    return n;
}

// A ring seen in a bubble frame: its middle column doubled (left + right of
// its ink, the same for a whole ring and for one cut off at the top), its
// lowest row, and the ink itself.
struct Ring {
    int middle2;
    int bottom;
    QRect box;
    QSet<QPoint> ink;
    bool operator==(const Ring& o) const { return middle2 == o.middle2 && bottom == o.bottom; }
};

QList<Ring> ringsOf(const QImage& frame)
{
    QList<Ring> rings;
    QSet<QPoint> seen;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            if (rgb(frame, x, y) != White || seen.contains({x, y}))
                continue;
            Ring ring;
            QList<QPoint> todo{{x, y}};
            seen.insert({x, y});
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                ring.ink.insert(p);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        if (frame.rect().contains(q) && !seen.contains(q) && rgb(frame, q.x(), q.y()) == White) {
                            seen.insert(q);
                            todo.append(q);
                        }
                    }
            }
            QRect box;
            for (const QPoint& p : ring.ink)
                box = box.isNull() ? QRect(p, QSize(1, 1)) : box.united(QRect(p, QSize(1, 1)));
            ring.box = box;
            ring.middle2 = box.left() + box.right();
            ring.bottom = box.bottom();
            rings.append(ring);
        }
    return rings;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    // First, while nothing has asked for these pictures yet.
    void drawnAheadOnAnotherThread_data();
    void drawnAheadOnAnotherThread();
    void sizes_data();
    void sizes();
    void blueGround_data();
    void blueGround();
    void apparatusHoldsTheBubbleFrames();
    void bubbleRings_data();
    void bubbleRings();
    void bubblesRiseFivePixelsAFrame();
    void thermometerColumn_data();
    void thermometerColumn();
    void outOfRangeFramesAndReadingsRaise();
    void scaleMarks_data();
    void scaleMarks();
    void lampsShineToTheLeftEdge_data();
    void lampsShineToTheLeftEdge();
    void glyphKey_data();
    void glyphKey();
    void wordEquationFitsItsControl();
    void builtPixelsAreTheDrawings_data();
    void builtPixelsAreTheDrawings();
};

void TestPictures::drawnAheadOnAnotherThread_data()
{
    QTest::addColumn<QString>("name");
    // The pictures start-up draws beside the windows: text in them.
    QTest::newRow("distance scale") << "distance scale";
    QTest::newRow("tab key") << "tab key";
    // One with none.
    QTest::newRow("apparatus") << "apparatus";
}

void TestPictures::drawnAheadOnAnotherThread()
{
    QFETCH(QString, name);
    const Pictures::Id id = pictures().value(name);
    QImage there;
    std::thread([&] {
        there = Pictures::draw(id);
        Pictures::drawAhead(id);
    }).join();
    // The same pixels as drawn here, on the windows' thread, which the
    // other tests read; and what was drawn ahead is what the windows get.
    const QImage here = Pictures::draw(id);
    QCOMPARE(there, here);
    QCOMPARE(Pictures::get(id).toImage().convertToFormat(here.format()), here);
}

void TestPictures::sizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    const QSize lamp(52, 48);
    const QSize arrow(16, 16);
    QTest::newRow("apparatus") << "apparatus" << QSize(136, 192);
    QTest::newRow("white lamp") << "white lamp" << lamp;
    QTest::newRow("candle") << "candle" << lamp;
    QTest::newRow("green lamp") << "green lamp" << lamp;
    QTest::newRow("blue lamp") << "blue lamp" << lamp;
    QTest::newRow("red lamp") << "red lamp" << lamp;
    QTest::newRow("distance scale") << "distance scale" << QSize(433, 17);
    QTest::newRow("question mark") << "question mark" << QSize(21, 28);
    QTest::newRow("arrow up") << "arrow up" << arrow;
    QTest::newRow("arrow up disabled") << "arrow up disabled" << arrow;
    QTest::newRow("arrow down") << "arrow down" << arrow;
    QTest::newRow("arrow down disabled") << "arrow down disabled" << arrow;
    QTest::newRow("falling chart") << "falling chart" << QSize(22, 27);
    QTest::newRow("exit door") << "exit door" << QSize(31, 36);
    QTest::newRow("cartoon face") << "cartoon face" << QSize(27, 28);
    QTest::newRow("OK tick") << "OK tick" << arrow;
    QTest::newRow("cancel cross") << "cancel cross" << arrow;
    QTest::newRow("grid") << "grid" << arrow;
    QTest::newRow("grid disabled") << "grid disabled" << arrow;
    QTest::newRow("printer") << "printer" << arrow;
    QTest::newRow("printer disabled") << "printer disabled" << arrow;
    QTest::newRow("small chart") << "small chart" << arrow;
    QTest::newRow("small chart disabled") << "small chart disabled" << arrow;
    QTest::newRow("beaker") << "beaker" << QSize(39, 38);
    QTest::newRow("tab key") << "tab key" << QSize(97, 49);
    QTest::newRow("application icon") << "application icon" << QSize(32, 32);
    QTest::newRow("word equation") << "word equation" << QSize(353, 56);
}

void TestPictures::sizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QVERIFY(pictures().contains(name));
    const Pictures::Id id = pictures().value(name);
    QCOMPARE(Pictures::get(id).size(), size);
    // Made once: asking again hands out the same bitmap.
    QCOMPARE(Pictures::get(id).cacheKey(), Pictures::get(id).cacheKey());
}

void TestPictures::blueGround_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<QRect>>("ground");
    const auto corners = [](int w, int h) {
        return QList<QRect>{{0, 0, 2, 2}, {w - 2, 0, 2, 2}, {0, h - 2, 2, 2}, {w - 2, h - 2, 2, 2}};
    };
    QTest::newRow("apparatus")
        << "apparatus"
        << (corners(136, 192)
            << QRect(50, 43, 39, 76)    // inside the tube, where the bubbles rise
            << QRect(62, 119, 15, 20)   // the funnel's stem below them
            << QRect(92, 70, 30, 60));  // the water beside the tube
    QTest::newRow("white lamp") << "white lamp" << corners(52, 48);
    QTest::newRow("candle") << "candle" << corners(52, 48);
    QTest::newRow("green lamp") << "green lamp" << corners(52, 48);
    QTest::newRow("blue lamp") << "blue lamp" << corners(52, 48);
    QTest::newRow("red lamp") << "red lamp" << corners(52, 48);
    QTest::newRow("distance scale") << "distance scale"
                                    << QList<QRect>{{1, 1, 431, 6}, {1, 10, 431, 6}};
    QTest::newRow("application icon") << "application icon" << corners(32, 32);
}

void TestPictures::blueGround()
{
    QFETCH(QString, name);
    QFETCH(QList<QRect>, ground);
    const QImage img = picture(name);
    for (const QRect& r : ground) {
        // The scale's numbers stand on its blue: leave their ink out.
        if (name == "distance scale") {
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    QVERIFY2(rgb(img, x, y) == Blue || rgb(img, x, y) == White,
                             qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            continue;
        }
        QVERIFY2(allOf(img, r, Blue), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                     .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    }
    for (int i = 0; i < Pictures::ThermometerCount; ++i) {
        const QImage t = image(Pictures::thermometer(i));
        QVERIFY(allOf(t, {0, 0, 5, 169}, Blue));
        QVERIFY(allOf(t, {26, 0, 5, 169}, Blue));
    }
}

// The frames are laid over the apparatus without a seam: the empty frame is
// exactly the part of the apparatus it covers, the tube's walls stand in the
// columns just outside it, the gas ends on the row above it and the funnel's
// stem starts just below it.
void TestPictures::apparatusHoldsTheBubbleFrames()
{
    using namespace Pictures;
    QCOMPARE(BubbleFrameLeft, 50);
    QCOMPARE(BubbleFrameTop, 43);
    const QImage app = image(get(Apparatus));
    const QRect area(BubbleFrameLeft, BubbleFrameTop, 39, 76);
    QCOMPARE(app.copy(area), image(bubbleFrame(0)));
    QVERIFY(allOf(app, {area.left() - 1, area.top(), 1, area.height()}, White));
    QVERIFY(allOf(app, {area.right() + 1, area.top(), 1, area.height()}, White));
    QVERIFY(allOf(app, {area.left(), area.top() - 12, area.width(), 12}, White));
    QVERIFY(allOf(app, {60, area.bottom() + 2, 2, 10}, White));
    QVERIFY(allOf(app, {77, area.bottom() + 2, 2, 10}, White));
    // The gas tube rises to the top of the picture, rounded.
    QCOMPARE(rgb(app, 69, 1), White);
    QCOMPARE(rgb(app, 49, 1), Blue);
    // Water plant at the bottom.
    QVERIFY(count(app.copy(30, 140, 80, 46), 0x008000) > 50);
}

void TestPictures::bubbleRings_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("rings");
    // Frame k is shown by Image(k + 2). One bubble enters a frame up to
    // twelve, the twelve rise together, then one a frame leaves at the top.
    const int rings[26] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                           12, 12, 12, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3};
    for (int k = 0; k < 26; ++k)
        QTest::addRow("Image%d", k + 2) << k << rings[k];
}

void TestPictures::bubbleRings()
{
    QFETCH(int, frame);
    QFETCH(int, rings);
    const QImage img = image(Pictures::bubbleFrame(frame));
    QCOMPARE(img.size(), QSize(39, 76));
    QCOMPARE(count(img, Blue) + count(img, White), 39 * 76);

    const QList<Ring> found = ringsOf(img);
    QCOMPARE(found.size(), rings);
    const QSet<QPoint> ringShape = {{1, 0}, {2, 0}, {0, 1}, {3, 1}, {0, 2}, {3, 2}, {1, 3}, {2, 3}};
    for (const Ring& r : found) {
        if (r.box.top() == 0 && r.box.height() < 4)
            continue; // cut off at the top edge
        QCOMPARE(r.box.size(), QSize(4, 4));
        QSet<QPoint> shape;
        for (const QPoint& p : r.ink)
            shape.insert(p - r.box.topLeft());
        QCOMPARE(shape, ringShape);
    }
    // While bubbles enter, the newest lies on the bottom edge.
    const bool entering = frame >= 1 && frame <= 12;
    const bool onBottom = std::any_of(found.begin(), found.end(),
                                      [](const Ring& r) { return r.bottom == 75; });
    QCOMPARE(onBottom, entering);
}

// From one frame to the next every bubble rises exactly 5 pixels in its own
// column; nothing else appears but the bubble entering at the bottom.
void TestPictures::bubblesRiseFivePixelsAFrame()
{
    for (int k = 0; k + 1 < Pictures::BubbleFrameCount; ++k) {
        const QList<Ring> before = ringsOf(image(Pictures::bubbleFrame(k)));
        const QList<Ring> after = ringsOf(image(Pictures::bubbleFrame(k + 1)));
        for (const Ring& r : before) {
            Ring risen = r;
            risen.bottom -= 5;
            QVERIFY2(risen.bottom < 0 || after.contains(risen),
                     qPrintable(QStringLiteral("frame %1, ring at bottom %2").arg(k).arg(r.bottom)));
        }
        for (const Ring& r : after) {
            Ring sunk = r;
            sunk.bottom += 5;
            QVERIFY2(r.bottom == 75 || before.contains(sunk),
                     qPrintable(QStringLiteral("frame %1, ring at bottom %2").arg(k + 1).arg(r.bottom)));
        }
    }
}

void TestPictures::thermometerColumn_data()
{
    QTest::addColumn<int>("reading");
    QTest::addColumn<int>("top");
    const int tops[9] = {136, 122, 108, 94, 80, 66, 52, 38, 24};
    for (int i = 0; i < 9; ++i)
        QTest::addRow("t%d (%d C)", i + 1, 5 + 5 * i) << i << tops[i];
}

void TestPictures::thermometerColumn()
{
    QFETCH(int, reading);
    QFETCH(int, top);
    const QImage img = image(Pictures::thermometer(reading));
    QCOMPARE(img.size(), QSize(31, 169));
    // Find the column as the pupil sees it: the red run in the tube's middle.
    int firstRed = -1;
    for (int y = 0; y < img.height() && firstRed < 0; ++y)
        if (rgb(img, 17, y) == Red)
            firstRed = y;
    QCOMPARE(firstRed, top);
    QCOMPARE(rgb(img, 17, top - 1), White);
    QVERIFY(allOf(img, {16, top, 3, 161 - top + 1}, Red));
    // The bulb below: red and wider than the column.
    QVERIFY(allOf(img, {12, 159, 11, 4}, Red));
    // Same thermometer every time: only the column differs.
    const QImage coldest = image(Pictures::thermometer(0));
    QCOMPARE(img.copy(0, 137, 31, 32), coldest.copy(0, 137, 31, 32));
    QCOMPARE(img.copy(0, 0, 16, 169), coldest.copy(0, 0, 16, 169));
}

void TestPictures::outOfRangeFramesAndReadingsRaise()
{
    QVERIFY_THROWS_EXCEPTION(RangeError, Pictures::bubbleFrame(-1));
    QVERIFY_THROWS_EXCEPTION(RangeError, Pictures::bubbleFrame(26));
    QVERIFY_THROWS_EXCEPTION(RangeError, Pictures::thermometer(-1));
    QVERIFY_THROWS_EXCEPTION(RangeError, Pictures::thermometer(9));
    QVERIFY_THROWS_EXCEPTION(RangeError, Pictures::get(Pictures::IdCount));
}

void TestPictures::scaleMarks_data()
{
    QTest::addColumn<int>("cm");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("mark");
    // Scroll position P puts the lamp's left edge at window x 4P + 126, that
    // is 4P - 2 on the scale at window x 128; P is half the distance.
    QTest::newRow("10 cm, left end") << 10 << 18 << "number";
    QTest::newRow("100 cm, middle") << 100 << 198 << "number";
    QTest::newRow("200 cm, right end") << 200 << 398 << "number";
    QTest::newRow("20 cm") << 20 << 38 << "dot";
    QTest::newRow("52 cm") << 52 << 102 << "dot";
    QTest::newRow("160 cm") << 160 << 318 << "dot";
    QTest::newRow("14 cm, between dots") << 14 << 26 << "none";
    QTest::newRow("150 cm, between dots") << 150 << 298 << "none";
}

void TestPictures::scaleMarks()
{
    QFETCH(int, cm);
    QFETCH(int, x);
    QFETCH(QString, mark);
    QCOMPARE(Pictures::scaleXOfDistance(cm), x);
    const QImage img = picture("distance scale");
    // The thin black frame.
    QVERIFY(allOf(img, {0, 0, 433, 1}, Black));
    QVERIFY(allOf(img, {0, 16, 433, 1}, Black));
    QVERIFY(allOf(img, {0, 0, 1, 17}, Black));
    QVERIFY(allOf(img, {432, 0, 1, 17}, Black));
    if (mark == "dot") {
        QCOMPARE(rgb(img, x, 8), Black);
        QVERIFY(allOf(img, {x - 3, 8, 3, 1}, Blue));
        QVERIFY(allOf(img, {x + 1, 8, 3, 1}, Blue));
        QVERIFY(allOf(img, {x, 1, 1, 7}, Blue));
    } else if (mark == "none") {
        QCOMPARE(rgb(img, x, 8), Blue);
    } else {
        // The number's white ink is centred on its mark.
        int left = -1;
        int right = -1;
        for (int c = std::max(1, x - 20); c <= std::min(431, x + 20); ++c)
            for (int y = 1; y < 16; ++y)
                if (rgb(img, c, y) == White) {
                    left = left < 0 ? c : left;
                    right = c;
                }
        QVERIFY(left > 0);
        QVERIFY2(std::abs(left + right - 2 * x) <= 2,
                 qPrintable(QStringLiteral("ink %1..%2").arg(left).arg(right)));
    }
}

void TestPictures::lampsShineToTheLeftEdge_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRgb>("light");
    QTest::addColumn<QRgb>("flex");
    QTest::newRow("white light") << "white lamp" << QRgb(0xffff00) << QRgb(0xffffff);
    QTest::newRow("green light") << "green lamp" << QRgb(0x00ff00) << QRgb(0x808080);
    QTest::newRow("blue light") << "blue lamp" << QRgb(0x00ffff) << QRgb(0x808080);
    QTest::newRow("red light") << "red lamp" << QRgb(0xff0000) << QRgb(0x808080);
}

// The lamp's left edge stands at its distance on the scale: the rays reach
// the picture's first column. The flex leaves at the right edge.
void TestPictures::lampsShineToTheLeftEdge()
{
    QFETCH(QString, name);
    QFETCH(QRgb, light);
    QFETCH(QRgb, flex);
    const QImage img = picture(name);
    QVERIFY(count(img.copy(0, 0, 1, 48), light) > 0);
    QVERIFY(count(img, light) > 40);
    QVERIFY(count(img.copy(51, 0, 1, 48), flex) > 0);
    if (light != 0xffff00)
        QCOMPARE(count(img, 0xffff00), 0);
    if (flex != 0xffffff)
        QCOMPARE(count(img, 0xffffff), 0);
}

void TestPictures::glyphKey_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("normal");
    for (const char* n : {"question mark", "arrow up", "arrow down", "falling chart", "exit door",
                          "cartoon face", "OK tick", "cancel cross", "grid", "printer",
                          "small chart", "beaker"})
        QTest::newRow(n) << QString::fromLatin1(n) << QString();
    for (const char* n : {"arrow up", "arrow down", "grid", "printer", "small chart"}) {
        const QString disabled = QString::fromLatin1(n) + " disabled";
        QTest::newRow(qPrintable(disabled)) << disabled << QString::fromLatin1(n);
    }
}

// A button shows its glyph with the lower-left pixel's colour made
// transparent: the glyph's whole ground, corners included, is that one
// colour, the same for every glyph and its disabled copy.
void TestPictures::glyphKey()
{
    QFETCH(QString, name);
    QFETCH(QString, normal);
    const QImage img = picture(name);
    const QRgb key = rgb(img, 0, img.height() - 1);
    QCOMPARE(key, Pictures::GlyphKey & 0xffffff);
    QCOMPARE(rgb(img, 0, 0), key);
    QCOMPARE(rgb(img, img.width() - 1, 0), key);
    QCOMPARE(rgb(img, img.width() - 1, img.height() - 1), key);

    QVERIFY(img.width() * img.height() - count(img, key) > 12);

    if (!normal.isEmpty()) {
        // The disabled copy: the same glyph greyed, in grey and white only.
        QVERIFY(img != picture(normal));
        QCOMPARE(count(img, key) + count(img, 0x808080) + count(img, White), img.width() * img.height());
        QVERIFY(count(img, 0x808080) > 8);
    }
}

// Only the top 49 of its 56 rows show in its dialog: the words stay there.
void TestPictures::wordEquationFitsItsControl()
{
    const QImage img = picture("word equation");
    QVERIFY(allOf(img, {0, 49, 353, 7}, White));
    QVERIFY(allOf(img, {0, 0, 353, 2}, White));
    QVERIFY(allOf(img, {0, 0, 2, 56}, White));
    QVERIFY(allOf(img, {351, 0, 2, 56}, White));
    // Text on both sides of the arrow, and the arrow between them.
    QVERIFY(count(img.copy(2, 2, 140, 47), Black) > 100);
    QVERIFY(count(img.copy(200, 2, 150, 47), Black) > 100);
    QVERIFY(allOf(img, {160, 26, 20, 2}, Black));
}

VODRIN_TEST_MAIN(TestPictures)
// The pixels compiled into the program are each drawing as rendered now,
// each under its own name: none is stale, none taken for another.
void TestPictures::builtPixelsAreTheDrawings_data()
{
    QTest::addColumn<int>("drawing");
    for (int d = 0; d < Pictures::detail::DrawnCount; ++d) {
        const auto& drawing = Pictures::detail::Drawings[d];
        QTest::addRow("%d: %s %dx%d", d, drawing.file, drawing.width, drawing.height) << d;
    }
}

void TestPictures::builtPixelsAreTheDrawings()
{
    using namespace Pictures::detail;
    QFETCH(int, drawing);
    QCOMPARE(drawnImage(Drawn(drawing)), svgPicture(Drawings[drawing]));
}

#include "tst_pictures.moc"
