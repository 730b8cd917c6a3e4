// The screen charts: the canvas they are drawn through, where rates and
// conditions land, the frames at their pixels, and the plots after a pupil's
// typing.

#include "testsupport.h"

#include "canvas.h"
#include "readings.h"
#include "screencharts.h"
#include "tgform.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include <memory>

namespace {

// Colours as the pixels hold them, without their alpha.
const QRgb White = 0xffffff;
const QRgb Black = 0x000000;
const QRgb Blue = 0x0000ff;
const QRgb Red = 0xff0000;
const QRgb Yellow = 0xffff00;

// Drops the alpha byte, because pixel() returns it set for an opaque image and the comparison with
// the constants above would fail.
QRgb at(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xffffff;
}

// Dark pixels (text, lines) inside a rectangle of the image.
int inkIn(const QImage& image, QRect r)
{
    // Dark means a qGray below 100. Pure blue (39) and pure red (87) therefore count as ink along
    // with black, while yellow (215) does not. QRect's bottom and right are inclusive, so a
    // rectangle 10 wide covers exactly 10 columns.
    int ink = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                ++ink;
    return ink;
}

// Pads to six digits, so blue reads "#0000ff" in a failure message and not "#ff".
QString hex(QRgb c)
{
    return QStringLiteral("#%1").arg(c & 0xffffff, 6, 16, QLatin1Char('0'));
}

// A macro and not a function: QCOMPARE then reports the line of the failing check and returns from
// the test itself, not from a helper.
#define COMPARE_PIXEL(image, x, y, colour) QCOMPARE(hex(at(image, x, y)), hex(colour))

} // namespace

class TestScreenCharts : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void canvasLineLeavesOutItsEnd_data();
    void canvasLineLeavesOutItsEnd();
    void canvasRectangle();
    void canvasKeepsEveryColour_data();
    void canvasKeepsEveryColour();
    void canvasTextIsOnTheBrush();

    void rateHeights_data();
    void rateHeights();
    void pointPositions_data();
    void pointPositions();

    void frames_data();
    void frames();
    void surfaceShowsItsBitmapUnscaled();

    void firstTemperatureReading();
    void loweredCandleBarLeavesNoTrace();
    void rejectedValueLeavesThePoint();
    void zeroBarLiesOnTheAxis();
    void barsNeverTouchTheAxisRow();
    void firstPointsAreNotJoinedToTheOrigin();
    void changedReadingsLeaveNothingBehind_data();
    void changedReadingsLeaveNothingBehind();

private:
    // Returns the bitmap as it stands at the call. A test that types again has to fetch the chart
    // again to see the change.
    QImage chart(const char* name) const;
    QLineEdit* edit(const char* name) const;
    void type(const char* editName, const QString& text);

    // Made in init and destroyed in cleanup, so every test, and every data row, works on a window
    // of its own.
    std::unique_ptr<TGForm> form;
};

// Runs before each test function and each of its rows. FormCreate is a separate step after the
// constructor. Waiting until the window is exposed lets focus and typing work on a window that is
// really on screen; if that fails, the row is not run.
void TestScreenCharts::init()
{
    form = std::make_unique<TGForm>();
    form->FormCreate(form.get());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void TestScreenCharts::cleanup()
{
    form.reset();
}

// Finds the surface by its object name. The result is used unchecked, so the name must belong to
// an ImageControl of the form.
QImage TestScreenCharts::chart(const char* name) const
{
    return form->findChild<ImageControl*>(QString::fromLatin1(name))->canvas().image();
}

QLineEdit* TestScreenCharts::edit(const char* name) const
{
    return form->findChild<QLineEdit*>(QString::fromLatin1(name));
}

// Selecting all first makes the first key replace the old text. The keys arrive one at a time, so
// the form also sees the texts in between: "150" passes through "1" and "15", and the charts may
// be redrawn for each.
void TestScreenCharts::type(const char* editName, const QString& text)
{
    QLineEdit* e = edit(editName);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
}

// The last column lists the exact pixels expected: the start is included, the end is not. From (2,
// 2) to (6, 2) that is x 2 to 5.
void TestScreenCharts::canvasLineLeavesOutItsEnd_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QList<QPoint>>("drawn");

    QTest::newRow("horizontal") << QPoint(2, 2) << QPoint(6, 2)
                                << QList<QPoint>{{2, 2}, {3, 2}, {4, 2}, {5, 2}};
    QTest::newRow("vertical, upward") << QPoint(3, 6) << QPoint(3, 3) << QList<QPoint>{{3, 6}, {3, 5}, {3, 4}};
    QTest::newRow("diagonal") << QPoint(1, 1) << QPoint(4, 4) << QList<QPoint>{{1, 1}, {2, 2}, {3, 3}};
    QTest::newRow("to itself") << QPoint(5, 5) << QPoint(5, 5) << QList<QPoint>{};
}

void TestScreenCharts::canvasLineLeavesOutItsEnd()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<QPoint>, drawn);
    Canvas canvas(QSize(10, 10));
    canvas.setPenColor(Qt::red);
    canvas.moveTo(from.x(), from.y());
    canvas.lineTo(to.x(), to.y());
    // The current point moves to the end although that pixel is not drawn. The next lineTo starts
    // there and fills it, so joined lines have no gap.
    QCOMPARE(canvas.currentPoint(), to);
    int red = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            if (at(canvas.image(), x, y) == Red) {
                ++red;
                // Each red pixel must be in the list, and the count below must match its length.
                // Together they prove that the drawn set is the expected one, with nothing missing
                // and nothing extra.
                QVERIFY2(drawn.contains(QPoint(x, y)), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
    QCOMPARE(red, drawn.size());
}

void TestScreenCharts::canvasRectangle()
{
    // Covers 2 <= x < 6 and 3 <= y < 8: border in the pen, inside in the brush.
    Canvas canvas(QSize(10, 10));
    canvas.setPenColor(Qt::blue);
    canvas.setBrushColor(Qt::yellow);
    // Parks the current point away from the rectangle, so that the check further down can show
    // that rectangle() does not move it.
    canvas.moveTo(9, 9);
    canvas.rectangle(2, 3, 6, 8);
    const QImage& image = canvas.image();
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 2 && x < 6 && y >= 3 && y < 8;
            // The right and bottom edges lie one pixel inside the given corner: x 5 for a right of
            // 6, y 7 for a bottom of 8.
            const bool edge = inside && (x == 2 || x == 5 || y == 3 || y == 7);
            QCOMPARE(hex(at(image, x, y)), hex(edge ? Blue : inside ? Yellow : White));
        }
    QCOMPARE(canvas.currentPoint(), QPoint(9, 9));

    // One of no height covers nothing.
    Canvas flat(QSize(10, 10));
    flat.rectangle(2, 5, 6, 5);
    QCOMPARE(inkIn(flat.image(), QRect(0, 0, 10, 10)), 0);
}

// The bitmap keeps a table of the colours drawn; a chart of more colours
// than the table holds keeps every one of them too, drawn before the table
// filled or after, by lines, rectangles and text alike.
void TestScreenCharts::canvasKeepsEveryColour_data()
{
    QTest::addColumn<int>("pairs");
    QTest::newRow("a few colours") << 3;
    QTest::newRow("the table full at a rectangle's brush") << 128;
    QTest::newRow("more than the table holds") << 200;
}

void TestScreenCharts::canvasKeepsEveryColour()
{
    QFETCH(int, pairs);
    Canvas canvas(QSize(200, 110));
    const auto pen = [](int i) { return qRgb(i, 0, 255 - i); };
    const auto brush = [](int i) { return qRgb(0, i, 128); };
    for (int i = 0; i < pairs; ++i) {
        const int x = (i % 40) * 5;
        const int y = (i / 40) * 5;
        canvas.setPenColor(QColor(pen(i)));
        canvas.setBrushColor(QColor(brush(i)));
        canvas.rectangle(x, y, x + 4, y + 4);
    }
    canvas.setPenColor(QColor(qRgb(9, 99, 199)));
    canvas.moveTo(0, 60);
    canvas.lineTo(200, 60);
    canvas.setBrushColor(QColor(qRgb(250, 240, 0)));
    canvas.textOut(2, 70, QStringLiteral("100"));
    const QImage image = canvas.image();
    QCOMPARE(image.format(), QImage::Format_RGB32);
    for (int i = 0; i < pairs; ++i) {
        const int x = (i % 40) * 5;
        const int y = (i / 40) * 5;
        COMPARE_PIXEL(image, x, y, pen(i));
        COMPARE_PIXEL(image, x + 3, y + 3, pen(i));
        COMPARE_PIXEL(image, x + 1, y + 2, brush(i));
        COMPARE_PIXEL(image, x + 4, y + 4, White);
    }
    COMPARE_PIXEL(image, 100, 60, qRgb(9, 99, 199));
    COMPARE_PIXEL(image, 2, 70, qRgb(250, 240, 0));
    QVERIFY(inkIn(image, QRect(2, 70, 30, 15)) > 10);
}

void TestScreenCharts::canvasTextIsOnTheBrush()
{
    Canvas canvas(QSize(60, 30));
    canvas.setBrushColor(Qt::yellow);
    canvas.textOut(5, 5, QStringLiteral("100"));
    const QImage& image = canvas.image();
    // The box starts at (5, 5); left of and above it stays white.
    COMPARE_PIXEL(image, 5, 5, Yellow);
    COMPARE_PIXEL(image, 4, 5, White);
    COMPARE_PIXEL(image, 5, 4, White);
    // Asks for a minimum of dark pixels rather than an exact picture, since the shapes of the
    // digits depend on the font.
    QVERIFY(inkIn(image, QRect(5, 5, 30, 15)) > 10);
}

// The expected heights follow y = 260 - 2.4 * rate with the fraction dropped: rate 33 gives 180.8,
// so 180, and rate 1 gives 257.6, so 257. Rows such as 99, 98, 33 and 1 would catch a change to
// rounding.
void TestScreenCharts::rateHeights_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("y");
    const int rows[][2] = {{100, 20}, {99, 22}, {98, 24}, {75, 80}, {50, 140},
                           {33, 180}, {10, 236}, {1, 257},  {0, 260}};
    for (const auto& row : rows)
        QTest::addRow("rate %d", row[0]) << row[0] << row[1];
}

void TestScreenCharts::rateHeights()
{
    QFETCH(int, rate);
    QFETCH(int, y);
    QCOMPARE(rateY(rate), y);
}

void TestScreenCharts::pointPositions_data()
{
    QTest::addColumn<QString>("chart");
    QTest::addColumn<int>("condition");
    QTest::addColumn<int>("x");
    // Distances are given in cm and land at x = 70 + 2.5 * cm, so 18 cm is at 115.
    const int distances[] = {10, 18, 20, 22, 24, 26, 30, 40, 50, 70, 100, 150};
    const int distanceX[] = {95, 115, 120, 125, 130, 135, 145, 170, 195, 245, 320, 445};
    for (int k = 0; k < 12; ++k)
        QTest::addRow("distance %d cm", distances[k]) << "distance" << distances[k] << distanceX[k];
    // Temperatures are passed by their number, 1 to 9, and not in degrees: number 4 is 20 C and
    // lies at 80 + 33 * 4 = 212.
    const int tempXs[] = {113, 146, 179, 212, 245, 278, 311, 344, 377};
    for (int k = 1; k <= 9; ++k)
        QTest::addRow("temperature %d C", 5 * k) << "temperature" << k << tempXs[k - 1];
    // Levels start at 0, which lies on the y axis itself at x 80; each further level is 25 pixels
    // to the right.
    const int co2Xs[] = {80, 105, 130, 155, 180, 205, 230, 255, 280, 305, 330};
    for (int level = 0; level <= 10; ++level)
        QTest::addRow("carbon dioxide level %d", level) << "co2" << level << co2Xs[level];
}

void TestScreenCharts::pointPositions()
{
    QFETCH(QString, chart);
    QFETCH(int, condition);
    QFETCH(int, x);
    // The chart column picks the function under test; any name other than the first two goes to
    // co2X.
    if (chart == QLatin1String("distance"))
        QCOMPARE(distX(condition), x);
    else if (chart == QLatin1String("temperature"))
        QCOMPARE(tempX(condition), x);
    else
        QCOMPARE(co2X(condition), x);
}

// The letters stand for the x of the y axis (A), the x where the x axis ends, itself not drawn
// (E), and the x where the y ticks begin (T), 10 pixels left of A. The first x tick of each frame
// lies on the y axis.
void TestScreenCharts::frames_data()
{
    QTest::addColumn<QString>("surface");
    QTest::addColumn<int>("axisX");     // A
    QTest::addColumn<int>("axisEnd");   // E
    QTest::addColumn<int>("yTickFrom"); // T
    QTest::addColumn<QList<int>>("xTicks");
    QTest::addColumn<QList<QRect>>("texts"); // boxes that must hold text

    QTest::newRow("light source") << "PB1" << 80 << 400 << 70 << QList<int>{80, 140, 200, 260, 320, 380}
                                  << QList<QRect>{{120, 5, 60, 13}, {95, 265, 30, 13}, {335, 265, 18, 13},
                                                  {5, 100, 30, 13}, {5, 120, 30, 13}, {50, 14, 18, 13}};
    QTest::newRow("carbon dioxide") << "PB2" << 80 << 425 << 70
                                    << QList<int>{80, 105, 130, 155, 180, 205, 230, 255, 280, 305, 330}
                                    << QList<QRect>{{120, 5, 60, 13}, {150, 285, 60, 13}, {77, 270, 8, 13},
                                                    {5, 100, 30, 13}, {55, 254, 8, 13}};
    QTest::newRow("temperature") << "PB3" << 80 << 425 << 70
                                 << QList<int>{80, 113, 146, 179, 212, 245, 278, 311, 344, 377, 410}
                                 << QList<QRect>{{120, 5, 60, 13}, {220, 285, 60, 13}, {405, 270, 14, 13},
                                                 {5, 120, 30, 13}};
    QTest::newRow("distance") << "PB4" << 70 << 450 << 60
                              << QList<int>{70, 95, 120, 145, 170, 195, 220, 245, 270, 295, 320, 345, 370, 395,
                                            420, 445}
                              << QList<QRect>{{120, 5, 60, 13}, {220, 285, 60, 13}, {435, 270, 20, 13},
                                              {2, 100, 30, 13}, {40, 14, 18, 13}};
}

void TestScreenCharts::frames()
{
    QFETCH(QString, surface);
    QFETCH(int, axisX);
    QFETCH(int, axisEnd);
    QFETCH(int, yTickFrom);
    QFETCH(QList<int>, xTicks);
    QFETCH(QList<QRect>, texts);
    const QImage image = chart(qPrintable(surface));

    // The y axis runs from y 20 down to the x axis, which stops short of E.
    COMPARE_PIXEL(image, axisX, 19, White);
    for (int y = 20; y <= 260; ++y)
        COMPARE_PIXEL(image, axisX, y, Black);
    for (int x = axisX; x < axisEnd; ++x)
        COMPARE_PIXEL(image, x, 260, Black);
    // The axis line leaves out its end, so the pixel at E stays white.
    COMPARE_PIXEL(image, axisEnd, 260, White);
    // x ticks reach y 267, not 268.
    for (int x : xTicks) {
        COMPARE_PIXEL(image, x, 267, Black);
        COMPARE_PIXEL(image, x, 268, White);
    }
    // y ticks every 24 pixels from T to the axis.
    for (int i = 0; i <= 10; ++i) {
        // One tick for each 10 units of rate: i = 0 is rate 100 at y 20, i = 10 is rate 0 at y
        // 260.
        const int y = 20 + 24 * i;
        for (int x = yTickFrom; x < axisX; ++x)
            COMPARE_PIXEL(image, x, y, Black);
        // Ticks must not reach past the axis into the plotting area. In the last round the x axis
        // itself is black at y 260, so the row above it is looked at instead.
        COMPARE_PIXEL(image, axisX + 1, y == 260 ? 259 : y, White);
    }
    // Nothing is plotted yet: the plotting area is white.
    QCOMPARE(inkIn(image, QRect(axisX + 1, 20, axisEnd - axisX - 2, 240)), 0);
    // Proves just that something dark is in each box, not which words; the exact glyphs depend on
    // the font.
    for (const QRect& r : texts)
        QVERIFY2(inkIn(image, r) > 0, qPrintable(QStringLiteral("no text at %1, %2").arg(r.x()).arg(r.y())));
}

void TestScreenCharts::surfaceShowsItsBitmapUnscaled()
{
    // Plots a bar first, so that the comparison covers a drawn chart and not just the empty frame.
    type("Source", QStringLiteral("60"));
    auto* pb1 = form->findChild<ImageControl*>(QStringLiteral("PB1"));
    QCOMPARE(pb1->size(), QSize(472, 305));
    QCOMPARE(pb1->canvas().image().size(), QSize(472, 305));
    // QImage's comparison also looks at the format, so the grabbed picture is converted before it
    // is held against the bitmap.
    const QImage shown = pb1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, pb1->canvas().image());
}

void TestScreenCharts::firstTemperatureReading()
{
    // 60 at 20 C: nine markers, eight on the x axis and one at (212, 116),
    // on a blue line that starts at the origin.
    form->Tab2->setCurrentIndex(2);
    // Rate 60 gives y = 260 - 144 = 116, and temperature number 4 gives x 212. The eight readings
    // not yet typed are plotted as 0.
    type("Temp4", QStringLiteral("60"));
    const QImage image = chart("PB3");
    for (int k = 1; k <= 9; ++k) {
        const int x = tempX(k);
        const int y = k == 4 ? 116 : 260;
        // A marker is a blue outline four pixels wide and high, from x - 2 to x + 1 and from y - 2
        // to y + 1.
        COMPARE_PIXEL(image, x - 2, y - 2, Blue);
        COMPARE_PIXEL(image, x + 1, y + 1, Blue);
        COMPARE_PIXEL(image, x - 1, y - 2, Blue);
    }
    COMPARE_PIXEL(image, 211, 115, White); // inside the raised marker
    COMPARE_PIXEL(image, 80, 260, Blue);   // the line leaves the origin
    COMPARE_PIXEL(image, 100, 260, Blue);
    // The rising and falling segments pass row 188 between their ends.
    int blue = 0;
    // Columns 180 to 249 take in the two segments that meet at the raised marker, from (179, 260)
    // up to (212, 116) and down to (245, 260). Row 188 is halfway. The lines are steep, so each
    // has one pixel in that row: 2 in all.
    for (int x = 180; x < 250; ++x)
        blue += at(image, x, 188) == Blue;
    QCOMPARE(blue, 2);
    // No other rate appears: nothing between the raised marker's row and the axis but the line.
    COMPARE_PIXEL(image, 146, 200, White);
}

// Rate 80 puts the top of the bar at y 68, rate 20 at y 212. After the change, rows 68 to 211 must
// be white again over the full width of the bar, x 90 to 134.
void TestScreenCharts::loweredCandleBarLeavesNoTrace()
{
    type("Source", QStringLiteral("80"));
    QImage image = chart("PB1");
    // Makes sure that the tall bar was really there; without this the white check below could pass
    // on a bar that was never drawn.
    COMPARE_PIXEL(image, 100, rateY(80), Black);
    COMPARE_PIXEL(image, 100, 100, Yellow);
    type("Source", QStringLiteral("20"));
    image = chart("PB1");
    for (int y = rateY(80); y < rateY(20); ++y)
        for (int x = 90; x < 135; ++x)
            COMPARE_PIXEL(image, x, y, White);
    COMPARE_PIXEL(image, 100, rateY(20), Black);
    COMPARE_PIXEL(image, 100, rateY(20) + 1, Yellow);
    // The bottom border is at y 259, one row above the axis.
    COMPARE_PIXEL(image, 90, 259, Black);
    COMPARE_PIXEL(image, 134, 230, Black);
}

void TestScreenCharts::rejectedValueLeavesThePoint()
{
    form->Tab2->setCurrentIndex(1);
    // The keys give "1", "15" and "150". The first two are accepted, the third is rejected, and
    // the reading stays at 15 with its marker at y 224.
    type("c5", QStringLiteral("150"));
    // The edits count from 1 and the readings from 0, so c5 is entry 4, which is also carbon
    // dioxide level 4.
    QCOMPARE(Co2Readings[4], 15);
    QCOMPARE(form->Label49->text(), QStringLiteral("Error in value"));
    const QImage image = chart("PB2");
    const int x = co2X(4);
    COMPARE_PIXEL(image, x - 2, rateY(15) - 2, Blue);
    COMPARE_PIXEL(image, x + 1, rateY(15) + 1, Blue);
    COMPARE_PIXEL(image, x, rateY(15) - 3, White);
    // The marker left by the first keystroke ("1") is gone.
    COMPARE_PIXEL(image, x - 2, rateY(1) - 2, White);
}

// Rate 0 gives y 260, the row of the axis, so the bar has no height. Nothing may show above the
// axis, and the axis must stay black across the bar's 45 columns, 210 to 254.
void TestScreenCharts::zeroBarLiesOnTheAxis()
{
    type("Edit24", QStringLiteral("0"));
    const QImage image = chart("PB1");
    QCOMPARE(inkIn(image, QRect(200, 20, 70, 240)), 0);
    for (int x = 210; x < 255; ++x)
        COMPARE_PIXEL(image, x, 260, Black);
}

// Rate 50 puts the top at y 140. The bar covers x 270 to 314, and its bottom border lies at y 259.
// The axis row stays out of the bar, and nothing spills below it to y 261.
void TestScreenCharts::barsNeverTouchTheAxisRow()
{
    type("Edit1", QStringLiteral("50"));
    const QImage image = chart("PB1");
    COMPARE_PIXEL(image, 270, 140, Black);
    COMPARE_PIXEL(image, 314, 140, Black);
    COMPARE_PIXEL(image, 315, 140, White);
    COMPARE_PIXEL(image, 290, 200, Blue);
    COMPARE_PIXEL(image, 290, 259, Black);
    COMPARE_PIXEL(image, 290, 261, White);
}

void TestScreenCharts::firstPointsAreNotJoinedToTheOrigin()
{
    form->Tab2->setCurrentIndex(1);
    type("C1", QStringLiteral("50"));
    QImage image = chart("PB2");
    // Level 0 sits on the y axis at (80, 140); no line comes up the axis to it.
    COMPARE_PIXEL(image, 78, 138, Blue);
    COMPARE_PIXEL(image, 81, 141, Blue);
    // Rows 146 to 257 lie between the marker and the axis corner. A line from the origin would
    // have turned them blue.
    for (int y = 146; y < 258; ++y)
        COMPARE_PIXEL(image, 80, y, Black);
    COMPARE_PIXEL(image, 80, 140, Blue); // where the line to level 1 starts

    form->Tab2->setCurrentIndex(3);
    // 10 cm and rate 50 land at (95, 140). A line there from the origin (70, 260) would move 25
    // pixels across while rising 120, passing (75, 236) and (82, 202), the two points checked
    // below.
    type("d1", QStringLiteral("50"));
    image = chart("PB4");
    COMPARE_PIXEL(image, 93, 138, Red);
    COMPARE_PIXEL(image, 75, 236, White); // on the way from the origin, had it been joined
    COMPARE_PIXEL(image, 82, 202, White);
}

// Each row names the first two edits and the last one of a chart, so that both neighbouring points
// and the far end are redrawn.
void TestScreenCharts::changedReadingsLeaveNothingBehind_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("surface");
    QTest::addColumn<QStringList>("edits");

    // Readings at the top, the bottom and on the y axis, then all taken back to 0.
    QTest::newRow("carbon dioxide") << 1 << "PB2" << QStringList{"C1", "C2", "c11"};
    QTest::newRow("temperature") << 2 << "PB3" << QStringList{"Temp1", "Temp2", "Temp9"};
    QTest::newRow("distance") << 3 << "PB4" << QStringList{"d1", "d2", "d12"};
}

void TestScreenCharts::changedReadingsLeaveNothingBehind()
{
    QFETCH(int, tab);
    QFETCH(QString, surface);
    QFETCH(QStringList, edits);
    form->Tab2->setCurrentIndex(tab);
    // Every reading goes up to 100, down to 99 and back to 0, with the half-typed values in
    // between. Old lines and markers are thus left at many heights if a redraw fails to remove
    // them.
    for (const QString& name : edits) {
        type(qPrintable(name), QStringLiteral("100"));
        type(qPrintable(name), QStringLiteral("99"));
        type(qPrintable(name), QStringLiteral("0"));
    }
    const QImage after = chart(qPrintable(surface));

    // The same chart drawn once, on a fresh window, with every reading 0.
    form = std::make_unique<TGForm>();
    // This second window is not shown. The typing goes straight to the edit and the chart is read
    // from its bitmap, so it need not be on screen.
    form->FormCreate(form.get());
    form->Tab2->setCurrentIndex(tab);
    // One typed 0 is enough to have the chart plotted, because readings not typed yet are plotted
    // as 0 too.
    type(qPrintable(edits.first()), QStringLiteral("0"));
    // Compares the whole bitmaps, so a single stray pixel anywhere fails the row.
    QCOMPARE(after, chart(qPrintable(surface)));
}

VODRIN_TEST_MAIN(TestScreenCharts)
#include "tst_screencharts.moc"
