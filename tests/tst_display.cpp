// The main window and its model, driven as a pupil drives them: clicks on the
// real buttons, the real scroll bar and the lamp, with minutes of the
// experiment passing on a clock the test advances.
#include "simfixture.h"

#include <QElapsedTimer>
#include <QToolTip>

#include "model.h"
#include "piegauge.h"

#include <QRandomGenerator>
#include <QStyle>
#include <QStyleOptionSlider>

class TestDisplay : public QObject {
    Q_OBJECT
    SimFixture sim;

    int visibleCount(const char* prefix, int first, int last) const { return sim.visibleCount(prefix, first, last); }
    QString visibleLamp() const { return sim.visibleLamp(); }
    void checkConsistent() const { sim.checkDisplay(); }

private slots:
    void init() { sim.start(); }
    void cleanup() { sim.stop(); }

    void startState();
    void layout_data();
    void layout();
    void stacking_data();
    void stacking();
    void arrows_data();
    void arrows();
    void scrollBar();
    void lampCycle();
    void heating_data();
    void heating();
    void heatingFollowsLightSource();
    void warningOncePerEntry();
    void leakSavesThePlant();
    void plantDiesDespiteLampMoves();
    void leakWhileWarnedKeepsTimer4();
    void leakStopsAtThree();
    void bubbleFrames();
    void sameRateKeepsBubbleCountdown();
    void closeRequestIsRefused();
    void bubblesHintWhileTheyRise();
    void hammer();
};

void TestDisplay::startState()
{
    QCOMPARE(Forms::Display->pos(), QPoint(0, 0));
    QCOMPARE(sim.text("CO2label"), QStringLiteral("0"));
    QCOMPARE(sim.text("Templabel"), QStringLiteral("25"));
    QCOMPARE(sim.text("Label2"), QStringLiteral("200"));
    QCOMPARE(sim.text("Ltype"), QStringLiteral("White light"));
    QCOMPARE(OxygenRate, 6);
    QCOMPARE(sim.control<PieGauge>("Gauge1")->text(), QStringLiteral("6%"));
    QCOMPARE(Forms::Display->timer1().interval(), 833);
    QVERIFY(Forms::Display->timer2().isEnabled());
    QVERIFY(!Forms::Display->timer4().isEnabled());
    QVERIFY(sim.control("t5")->isVisible());
    QCOMPARE(visibleCount("t", 1, 9), 1);
    QCOMPARE(visibleLamp(), QStringLiteral("LPic"));
    QCOMPARE(sim.control("LPic")->pos(), QPoint(517, 195));
    QCOMPARE(visibleCount("Image", 2, 27), 0);
    QCOMPARE(Forms::Display->focusWidget(), sim.bar());
    QCOMPARE(Forms::Display->windowTitle(), QString(54, ' ') + "Vodrin Simulator");
}

void TestDisplay::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("hint");
    QTest::newRow("Label4") << "Label4" << QRect(23, 8, 98, 61) << "";
    QTest::newRow("Gauge1") << "Gauge1" << QRect(121, 8, 61, 61) << "Rate of oxygen production";
    QTest::newRow("About") << "About" << QRect(256, 8, 107, 41) << "Program information";
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(365, 8, 99, 41) << "Click to exit";
    QTest::newRow("Gbut") << "Gbut" << QRect(466, 8, 100, 41) << "Display the graphs";
    QTest::newRow("Label3") << "Label3" << QRect(256, 58, 212, 57) << "Click on the arrows to change values";
    QTest::newRow("CO2label") << "CO2label" << QRect(467, 68, 46, 47) << "";
    QTest::newRow("CO2UP") << "CO2UP" << QRect(510, 58, 19, 29) << "Click to change values";
    QTest::newRow("CO2DOWN") << "CO2DOWN" << QRect(510, 87, 19, 28) << "Click to change values";
    QTest::newRow("CO2H") << "CO2H" << QRect(532, 58, 34, 59) << "Help about adding carbon dioxide";
    QTest::newRow("Label5") << "Label5" << QRect(256, 125, 212, 57) << "Click on the arrows to change values";
    QTest::newRow("Templabel") << "Templabel" << QRect(467, 136, 46, 46) << "";
    QTest::newRow("TUP") << "TUP" << QRect(510, 125, 19, 28) << "Click to change values";
    QTest::newRow("TDOWN") << "TDOWN" << QRect(510, 153, 19, 29) << "Click to change values";
    QTest::newRow("TH") << "TH" << QRect(532, 125, 34, 57) << "Help about temperature";
    QTest::newRow("Image1") << "Image1" << QRect(6, 79, 132, 193) << "Apparatus";
    QTest::newRow("Image2") << "Image2" << QRect(56, 122, 39, 76) << "bubbles";
    QTest::newRow("Image27") << "Image27" << QRect(56, 122, 39, 76) << "bubbles";
    QTest::newRow("t1") << "t1" << QRect(209, 24, 31, 169) << "Thermometer";
    QTest::newRow("Ltype") << "Ltype" << QRect(120, 175, 92, 19) << "";
    QTest::newRow("RPic") << "RPic" << QRect(517, 195, 52, 48) << "Click picture to change light source";
    QTest::newRow("Label1") << "Label1" << QRect(129, 249, 405, 26) << "";
    QTest::newRow("Label2") << "Label2" << QRect(460, 251, 57, 23) << "";
    QTest::newRow("SH") << "SH" << QRect(536, 251, 30, 57) << "Help about lamp distance";
    QTest::newRow("barpic1") << "barpic1" << QRect(128, 274, 433, 17) << "";
    QTest::newRow("Bar1") << "Bar1" << QRect(129, 291, 405, 17) << "Drag or click this";
    QTest::newRow("BitBtn2") << "BitBtn2" << QRect(8, 275, 106, 42) << "Click for general advice";
}

void TestDisplay::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, hint);
    QWidget* w = sim.control(name.toLatin1().constData());
    QCOMPARE(QRect(w->mapTo(Forms::Display, QPoint(0, 0)), w->size()), rect);
    QCOMPARE(w->toolTip(), hint);
    QCOMPARE(Forms::Display->size(), QSize(569, 323));
    // The window's blue shows between the controls: the pictures merge with it.
    const QImage shot = Forms::Display->grab().toImage();
    QCOMPARE(shot.pixelColor(250, 230), QColor(0, 0, 255));
}

// Where controls overlap, the one that must show lies above the other.
void TestDisplay::stacking_data()
{
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::newRow("bubbles over the apparatus") << "Image1"
                                                << "bubbles";
    QTest::newRow("distance number over its caption") << "Label1"
                                                      << "Label2";
    QTest::newRow("carbon dioxide number over its caption") << "Label3"
                                                            << "CO2label";
    QTest::newRow("temperature number over its caption") << "Label5"
                                                         << "Templabel";
    QTest::newRow("scroll bar over the distance scale") << "barpic1"
                                                        << "Bar1";
    QTest::newRow("carbon dioxide caption over the shape closing its box") << "Shape2"
                                                                           << "Label3";
    QTest::newRow("temperature caption over the shape closing its box") << "Shape1"
                                                                        << "Label5";
    QTest::newRow("light source name over the apparatus") << "Image1"
                                                          << "Ltype";
    QTest::newRow("light source name over the thermometer") << "t9"
                                                            << "Ltype";
}

void TestDisplay::stacking()
{
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    // A widget's parent lists its children from the bottom of the stack up.
    const QObjectList& children = Forms::Display->children();
    const qsizetype below = children.indexOf(sim.control(lower.toLatin1().constData()));
    const qsizetype above = children.indexOf(sim.control(upper.toLatin1().constData()));
    QVERIFY(below >= 0);
    QVERIFY(above >= 0);
    QVERIFY2(below < above, qPrintable(upper + " lies under " + lower));
}

void TestDisplay::arrows_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("co2");
    QTest::addColumn<int>("temp");
    QTest::newRow("CO2 down at 0 stays 0") << "CO2DOWN" << 1 << 0 << 25;
    QTest::newRow("CO2 up three") << "CO2UP" << 3 << 3 << 25;
    QTest::newRow("temperature up to 45 and stop") << "TUP" << 6 << 0 << 45;
    QTest::newRow("temperature down to 5 and stop") << "TDOWN" << 6 << 0 << 5;
}

void TestDisplay::arrows()
{
    QFETCH(QString, button);
    QFETCH(int, clicks);
    QFETCH(int, co2);
    QFETCH(int, temp);
    for (int i = 0; i < clicks; ++i) {
        sim.advance(1000);
        sim.click(button.toLatin1().constData());
    }
    QCOMPARE(Co2Level, co2);
    QCOMPARE(WaterTemp, temp);
    checkConsistent();
    // Every click recomputed, also at a limit, which restarts the leak's 40 s.
    QCOMPARE(sim.clock->dueTime(Forms::Display->timer2()), sim.clock->now() + 40000);
}

namespace {
// Centre of a part of the scroll bar (an arrow, the track either side of the thumb).
QPoint partOf(QScrollBar* bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
}
} // namespace

void TestDisplay::scrollBar()
{
    QScrollBar* bar = sim.bar();
    // The right arrow at the far end cannot move it: nothing is recomputed.
    const qint64 leakDue = sim.clock->dueTime(Forms::Display->timer2());
    sim.advance(1000);
    QTest::mouseClick(bar, Qt::LeftButton, {}, partOf(bar, QStyle::SC_ScrollBarAddLine));
    QCOMPARE(bar->value(), 100);
    QCOMPARE(sim.clock->dueTime(Forms::Display->timer2()), leakDue);
    // Keyboard: the bar has the focus, the arrow keys step by 1.
    QTest::keyClick(bar, Qt::Key_Left);
    QCOMPARE(bar->value(), 99);
    QCOMPARE(sim.text("Label2"), QStringLiteral("198"));
    // The left arrow steps by 1.
    QTest::mouseClick(bar, Qt::LeftButton, {}, partOf(bar, QStyle::SC_ScrollBarSubLine));
    QCOMPARE(bar->value(), 98);
    // A click in the track steps by 4; it never jumps to the click.
    QTest::mouseClick(bar, Qt::LeftButton, {}, partOf(bar, QStyle::SC_ScrollBarSubPage));
    QCOMPARE(bar->value(), 94);
    QCOMPARE(LampDistance, 188);
    QCOMPARE(sim.control("LPic")->x(), 4 * 94 + 126);
    // Near the left end a track click stops at the end: 7 - 4 gives 5.
    for (int i = 0; i < 87; ++i)
        QTest::keyClick(bar, Qt::Key_Left);
    QCOMPARE(bar->value(), 7);
    QTest::mouseClick(bar, Qt::LeftButton, {}, partOf(bar, QStyle::SC_ScrollBarSubPage));
    QCOMPARE(bar->value(), 5);
    QCOMPARE(sim.text("Label2"), QStringLiteral("10"));
    QCOMPARE(sim.control("LPic")->x(), 146);
    checkConsistent();
}

void TestDisplay::lampCycle()
{
    const QStringList names{"Candle", "green light", "blue light", "red light", "White light"};
    const QStringList pictures{"CPic", "Gpic", "Bpic", "RPic", "LPic"};
    for (int i = 0; i < 5; ++i) {
        sim.clickLamp();
        QCOMPARE(sim.text("Ltype"), names[i]);
        QCOMPARE(visibleLamp(), pictures[i]);
        // The first click at start already places the lamp over 200 cm, not at 517.
        QCOMPARE(sim.control(pictures[i].toLatin1().constData())->x(), 526);
        checkConsistent();
    }
}

void TestDisplay::heating_data()
{
    QTest::addColumn<int>("lampClicks");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("minTemp");
    QTest::newRow("white at 28 cm") << 0 << 14 << 10;
    QTest::newRow("white at 30 cm") << 0 << 15 << 5;
    QTest::newRow("candle at 10 cm") << 1 << 5 << 5;
    QTest::newRow("green at 10 cm") << 2 << 5 << 5;
    QTest::newRow("blue at 10 cm") << 3 << 5 << 5;
    QTest::newRow("red at 14 cm") << 4 << 7 << 10;
    QTest::newRow("red at 16 cm") << 4 << 8 << 5;
}

void TestDisplay::heating()
{
    QFETCH(int, lampClicks);
    QFETCH(int, position);
    QFETCH(int, minTemp);
    for (int i = 0; i < 4; ++i)
        sim.click("TDOWN");
    QCOMPARE(WaterTemp, 5);
    for (int i = 0; i < lampClicks; ++i)
        sim.clickLamp();
    sim.bar()->setValue(position);
    QCOMPARE(MinTemp, minTemp);
    // A heating lamp raises 5 C to 10 C at once, and the down arrow stays at 10.
    QCOMPARE(WaterTemp, minTemp);
    QCOMPARE(sim.control("t2")->isVisible(), minTemp == 10);
    sim.click("TDOWN");
    QCOMPARE(WaterTemp, minTemp);
    checkConsistent();
    if (minTemp == 10) {
        // Moving away allows 5 C again, but the water stays warm until lowered.
        sim.bar()->setValue(60);
        QCOMPARE(MinTemp, 5);
        QCOMPARE(WaterTemp, 10);
        sim.click("TDOWN");
        QCOMPARE(WaterTemp, 5);
    }
}

void TestDisplay::heatingFollowsLightSource()
{
    // At 20 cm red light is too far to heat and white light close enough.
    for (int i = 0; i < 4; ++i)
        sim.click("TDOWN");
    for (int i = 0; i < 4; ++i)
        sim.clickLamp();
    sim.bar()->setValue(10);
    QCOMPARE(sim.text("Ltype"), QStringLiteral("red light"));
    QCOMPARE(MinTemp, 5);
    QCOMPARE(WaterTemp, 5);
    // Changing to white light heats the water at once, without moving the lamp.
    sim.clickLamp();
    QCOMPARE(sim.text("Ltype"), QStringLiteral("White light"));
    QCOMPARE(MinTemp, 10);
    QCOMPARE(WaterTemp, 10);
    QCOMPARE(sim.text("Templabel"), QStringLiteral("10"));
    QVERIFY(sim.control("t2")->isVisible());
    // The candle does not heat: 5 C is allowed again, the water stays warm until lowered.
    sim.clickLamp();
    QCOMPARE(sim.text("Ltype"), QStringLiteral("Candle"));
    QCOMPARE(MinTemp, 5);
    QCOMPARE(WaterTemp, 10);
    sim.click("TDOWN");
    QCOMPARE(WaterTemp, 5);
    checkConsistent();
}

void TestDisplay::warningOncePerEntry()
{
    for (int i = 0; i < 8; ++i)
        sim.co2Up();
    QCOMPARE(sim.warnings, 0);
    sim.co2Up(true);               // 8 to 9 warns
    QVERIFY(Co2Warned);
    QVERIFY(Forms::Display->timer4().isEnabled());
    const qint64 death = sim.clock->dueTime(Forms::Display->timer4());
    sim.advance(1000);
    sim.co2Up();                   // 9 to 10: nothing, Timer4 not restarted
    QCOMPARE(sim.clock->dueTime(Forms::Display->timer4()), death);
    sim.click("CO2DOWN");          // 10 to 9: nothing
    QCOMPARE(sim.warnings, 1);
    QCOMPARE(sim.clock->dueTime(Forms::Display->timer4()), death);
    sim.click("CO2DOWN");          // 9 to 8: safe again
    QVERIFY(!Co2Warned);
    QVERIFY(!Forms::Display->timer4().isEnabled());
    sim.co2Up(true);               // and back to 9 warns again
    QCOMPARE(sim.warnings, 2);
    QCOMPARE(sim.clock->dueTime(Forms::Display->timer4()), sim.clock->now() + 65000);
    checkConsistent();
}

void TestDisplay::leakSavesThePlant()
{
    for (int i = 0; i < 8; ++i)
        sim.co2Up();
    sim.co2Up(true);
    sim.advance(39999);
    QCOMPARE(Co2Level, 9);
    sim.advance(1);
    QCOMPARE(Co2Level, 8);
    QVERIFY(!Co2Warned);
    QVERIFY(!Forms::Display->timer4().isEnabled());
    sim.advance(60000);
    QVERIFY(!endRequested());
    QVERIFY(Forms::Display->isVisible());
}

void TestDisplay::plantDiesDespiteLampMoves()
{
    for (int i = 0; i < 8; ++i)
        sim.co2Up();
    sim.co2Up(true);
    // Moving the lamp every 30 s restarts the leak, so it never fires.
    sim.advance(30000);
    QTest::keyClick(sim.bar(), Qt::Key_Left);
    sim.advance(30000);
    QTest::keyClick(sim.bar(), Qt::Key_Left);
    sim.advance(4999);
    QCOMPARE(Co2Level, 9);
    QVERIFY(!endRequested());
    int zelbos = 0;
    whenModal([&](QWidget* modal) {
        zelbos += modal == static_cast<QWidget*>(Forms::Zelbo);
        pressKey(modal, Qt::Key_Return);
    });
    sim.advance(1);
    QCOMPARE(zelbos, 1);
    QVERIFY(endRequested());
    QVERIFY(!Forms::Display->isVisible());
}

void TestDisplay::leakWhileWarnedKeepsTimer4()
{
    for (int i = 0; i < 8; ++i)
        sim.co2Up();
    sim.co2Up(true); // warning closed at t0
    const qint64 t0 = sim.clock->now();
    sim.advance(5000);
    sim.co2Up(); // 10, at t0 + 5 s
    sim.advance(40000);
    QCOMPARE(Co2Level, 9); // the leak 40 s after the last click, still warned
    QVERIFY(Co2Warned);
    QCOMPARE(sim.clock->dueTime(Forms::Display->timer4()), t0 + 65000);
    pressWhenModal(Qt::Key_Return);
    sim.advance(t0 + 65000 - sim.clock->now());
    QVERIFY(endRequested());
}

void TestDisplay::leakStopsAtThree()
{
    for (int i = 0; i < 4; ++i)
        sim.co2Up();
    sim.advance(40000);
    QCOMPARE(Co2Level, 3);
    sim.advance(400000);
    QCOMPARE(Co2Level, 3);
    checkConsistent();
}

void TestDisplay::bubbleFrames()
{
    QCOMPARE(visibleCount("Image", 2, 27), 0);
    sim.advance(832);
    QCOMPARE(visibleCount("Image", 2, 27), 0);
    sim.advance(1);
    QVERIFY(sim.control("Image2")->isVisible());
    QCOMPARE(visibleCount("Image", 2, 27), 1);
    for (int frame = 2; frame <= 26; ++frame) {
        sim.advance(833);
        QCOMPARE(BubbleFrame, frame);
        QVERIFY(sim.control(("Image" + QByteArray::number(frame + 1)).constData())->isVisible());
        QCOMPARE(visibleCount("Image", 2, 27), 1);
    }
    sim.advance(833); // frame 27 holds Image27
    QCOMPARE(BubbleFrame, 27);
    QVERIFY(sim.control("Image27")->isVisible());
    QCOMPARE(visibleCount("Image", 2, 27), 1);
    sim.advance(833); // then round again
    QCOMPARE(BubbleFrame, 1);
    QVERIFY(sim.control("Image2")->isVisible());
    QCOMPARE(visibleCount("Image", 2, 27), 1);
}

void TestDisplay::sameRateKeepsBubbleCountdown()
{
    sim.advance(500);
    const qint64 due = sim.clock->dueTime(Forms::Display->timer1());
    sim.click("CO2DOWN"); // at its limit: recomputes the same rate
    QCOMPARE(sim.clock->dueTime(Forms::Display->timer1()), due);
    sim.click("TUP");     // a new rate begins the countdown afresh
    QCOMPARE(sim.clock->dueTime(Forms::Display->timer1()), sim.clock->now() + bubbleInterval(OxygenRate));
}

void TestDisplay::closeRequestIsRefused()
{
    QVERIFY(!Forms::Display->close());
    QVERIFY(Forms::Display->isVisible());
    QVERIFY(!endRequested());
    sim.click("BitBtn1");
    QVERIFY(endRequested());
    QVERIFY(!Forms::Display->isVisible());
}

void TestDisplay::bubblesHintWhileTheyRise()
{
    // A high rate: the lamp close, warm water.
    sim.click("TUP");
    sim.click("TUP");
    sim.bar()->setValue(sim.bar()->minimum());
    // Faster than the tooltip's delay.
    QVERIFY(Forms::Display->timer1().interval() < 100);
    QWidget* column = sim.control("bubbles");
    QTest::mouseMove(Forms::Display, column->geometry().center());
    // The pointer rests while the frames under it change, for longer than
    // the tooltip's delay.
    QElapsedTimer rested;
    rested.start();
    while (rested.elapsed() < 2000 && !QToolTip::isVisible()) {
        sim.advance(Forms::Display->timer1().interval());
        QTest::qWait(10);
    }
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("bubbles"));
    QToolTip::hideText();
}

void TestDisplay::hammer()
{
    // Thousands of random clicks and keys with the timers running: no crash,
    // never two thermometers or two lamps, the rate always the formula's.
    QRandomGenerator random(20261217);
    const char* const buttons[] = {"CO2UP", "CO2DOWN", "TUP", "TDOWN"};
    // Any warning or plant-died message is answered as a pupil might.
    auto* answer = new QTimer(this);
    connect(answer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            pressKey(modal, Qt::Key_Return);
    });
    answer->start(1);
    for (int step = 0; step < 3000; ++step) {
        if (endRequested()) { // the plant died: start a fresh program
            sim.stop();
            sim.start();
        }
        switch (random.bounded(6)) {
        case 0:
        case 1:
            sim.click(buttons[random.bounded(4)]);
            break;
        case 2:
            sim.clickLamp();
            break;
        case 3:
            QTest::mouseClick(sim.bar(), Qt::LeftButton, {}, QPoint(random.bounded(405), random.bounded(17)));
            break;
        case 4:
            QTest::keyClick(sim.bar(), random.bounded(2) ? Qt::Key_Left : Qt::Key_Right);
            break;
        case 5:
            sim.advance(random.bounded(50000));
            break;
        }
        if (endRequested())
            continue;
        checkConsistent();
        if (QTest::currentTestFailed())
            break;
    }
    delete answer;
}

VODRIN_TEST_MAIN(TestDisplay)
#include "tst_display.moc"
