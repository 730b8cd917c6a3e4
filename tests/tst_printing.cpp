// Printing the chart on show. The Print button is clicked as a pupil clicks
// it; the pages go to a recording print service, so what each chart draws
// can be compared with its layout without a printer. The wait on the print
// server is tested here with work of the test's own; the print server itself
// in tst_printserver (through the Print button) and tst_ippclient (the
// conversation alone), the real printer in the system tests
// (tests/system/test_print_*.sh).

#include "simfixture.h"

#include "controls.h"
#include "pagecanvas.h"
#include "printing.h"
#include "readings.h"
#include "recordingprintservice.h"
#include "serverwait.h"
#include "serverwaitseam.h"
#include "tgform.h"
#include "unavailableprintservice.h"

#include <QCursor>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

struct Expected {
    PageMark::Kind kind = PageMark::Kind::Line;
    QPoint from;
    QPoint to;
    QString text;
    QColor pen;       // invalid: not looked at
    int penWidth = 0; // 0: not looked at
    QColor brush;     // invalid: not looked at
    int fontSize = 0; // 0: not looked at
};

QString describe(const PageMark& m)
{
    static const char* kinds[] = {"line", "rectangle", "text"};
    return QStringLiteral("%1 (%2, %3)-(%4, %5) '%6' pen %7 width %8 brush %9 font %10")
        .arg(QLatin1String(kinds[int(m.kind)]))
        .arg(m.from.x()).arg(m.from.y()).arg(m.to.x()).arg(m.to.y())
        .arg(m.text, m.state.penColor.name()).arg(m.state.penWidth)
        .arg(m.state.brushColor.name()).arg(m.state.fontSize);
}

} // namespace

Q_DECLARE_METATYPE(Expected)

class TestPrinting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fixture.start(); }
    void cleanupTestCase() { fixture.stop(); }
    void init();
    void cleanup();

    void minimumReadings_data();
    void minimumReadings();
    void lightChartSaysPrinting();
    void printerFailures_data();
    void printerFailures();
    void drawing_data();
    void drawing();
    void lineChartOrder_data();
    void lineChartOrder();
    void pageCanvasOnPaper();
    void replayedPage_data();
    void replayedPage();
    void resolutionWithoutPrinterValue_data();
    void resolutionWithoutPrinterValue();
    void waitKeepsWindowsAliveWithoutInput();
    void waitLetsADialogOpenedMeanwhileTakeKeys();
    void waitGivesUpPastItsBound_data();
    void waitGivesUpPastItsBound();
    void serverWaitEndsOnce_data();
    void serverWaitEndsOnce();
    void printingNotAvailable();

private:
    void clickTab(int tab);
    QLineEdit* edit(const QString& name) const { return Forms::GForm->findChild<QLineEdit*>(name); }
    // Clicks Print; returns the name of the dialog that opened, if one did.
    QString clickPrint(int closeKey = Qt::Key_Escape);

    SimFixture fixture;
    RecordingPrintService printer;
};

void TestPrinting::init()
{
    // One program for all the tests; each starts with no readings.
    clearReadings();
    PrintScale = 2;
    Forms::GForm->Label49->clear();
    printer.clear();
    printer.onBegin = nullptr;
    printer.onEnd = nullptr;
    printer.beginFailure.clear();
    printer.endFailure.clear();
    PrintService::install(&printer);
    Forms::GForm->show();
    QApplication::setActiveWindow(Forms::GForm);
}

void TestPrinting::cleanup()
{
    PrintService::install(nullptr);
    closeStrayModals();
}

void TestPrinting::clickTab(int tab)
{
    QTabBar* tabs = Forms::GForm->Tab2;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    QCOMPARE(tabs->currentIndex(), tab);
}

QString TestPrinting::clickPrint(int closeKey)
{
    QString opened;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&opened, closeKey] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || !opened.isEmpty())
            return;
        opened = modal->objectName();
        pressKey(modal, closeKey);
        if (modal->isVisible()) {
            opened += QStringLiteral(" (did not close)");
            modal->hide();
        }
    });
    poll.start();
    QTest::mouseClick(Forms::GForm->PrintButton, Qt::LeftButton);
    return opened;
}

void TestPrinting::minimumReadings_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QList<int>>("readings"); // the tab's store, from element 0
    QTest::addColumn<bool>("prints");
    QTest::addColumn<QString>("focusBefore");
    QTest::addColumn<QString>("focusAfter");

    QTest::newRow("light 5 5 5 5 0 (sum 20)") << 0 << QList<int>{5, 5, 5, 5, 0} << false << "Edit24" << "Edit24";
    QTest::newRow("light 5 5 5 5 1 (sum 21)") << 0 << QList<int>{5, 5, 5, 5, 1} << true << "Edit24" << "Edit24";
    QTest::newRow("light: previous values do not count")
        << 0 << QList<int>{4, 4, 4, 4, 4, 100, 100, 100, 100, 100} << false << "Edit1" << "Edit1";
    QTest::newRow("carbon dioxide sum 20") << 1 << QList<int>{0, 0, 0, 0, 0, 20} << false << "c7" << "C1";
    QTest::newRow("carbon dioxide single reading of 21") << 1 << QList<int>{0, 0, 0, 0, 0, 21} << true << "c7" << "c7";
    QTest::newRow("temperature sum 30") << 2 << QList<int>{10, 10, 10} << false << "Temp5" << "Temp1";
    QTest::newRow("temperature sum 31") << 2 << QList<int>{10, 10, 11} << true << "Temp5" << "Temp5";
    QTest::newRow("distance sum 30") << 3 << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30} << false << "d4" << "d1";
    QTest::newRow("distance sum 31") << 3 << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 31} << true << "d4" << "d4";
}

void TestPrinting::minimumReadings()
{
    QFETCH(int, tab);
    QFETCH(QList<int>, readings);
    QFETCH(bool, prints);
    QFETCH(QString, focusBefore);
    QFETCH(QString, focusAfter);

    for (int k = 0; k < readings.size(); ++k) {
        switch (tab) {
        case 0: LightReadings[k] = readings[k]; break;
        case 1: Co2Readings[k] = readings[k]; break;
        case 2: TempReadings[k] = readings[k]; break;
        case 3: DistReadings[k] = readings[k]; break;
        }
    }
    clickTab(tab);
    edit(focusBefore)->setFocus();
    QCOMPARE(Forms::GForm->focusWidget(), edit(focusBefore));
    Forms::GForm->Label49->setText(QStringLiteral("2"));

    const QString dialog = clickPrint();
    QCOMPARE(dialog, prints ? QString() : QStringLiteral("Twit"));
    QCOMPARE(printer.pages().size(), std::size_t(prints ? 1 : 0));
    QCOMPARE(Forms::GForm->focusWidget(), edit(focusAfter));
    // Only the light chart, and only when it prints, writes to the message area.
    QCOMPARE(Forms::GForm->Label49->text(), prints && tab == 0 ? QString() : QStringLiteral("2"));
}

void TestPrinting::lightChartSaysPrinting()
{
    LightReadings[1] = 50;
    clickTab(0);
    QString whileBeginning, whileEnding;
    printer.onBegin = [&] { whileBeginning = Forms::GForm->Label49->text(); };
    printer.onEnd = [&] { whileEnding = Forms::GForm->Label49->text(); };
    QCOMPARE(clickPrint(), QString());
    QCOMPARE(whileBeginning, QStringLiteral("Printing"));
    QCOMPARE(whileEnding, QStringLiteral("Printing"));
    QCOMPARE(Forms::GForm->Label49->text(), QString());
}

void TestPrinting::printerFailures_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("atBegin");
    QTest::addColumn<QString>("labelAfter");

    // After a failure on the light chart the message area keeps its word
    // until the next change of a reading clears it.
    QTest::newRow("no printer, light chart") << 0 << true << "Printing";
    QTest::newRow("job refused, light chart") << 0 << false << "Printing";
    QTest::newRow("no printer, carbon dioxide chart") << 1 << true << "3";
    QTest::newRow("job refused, distance chart") << 3 << false << "3";
}

void TestPrinting::printerFailures()
{
    QFETCH(int, tab);
    QFETCH(bool, atBegin);
    QFETCH(QString, labelAfter);

    const QString message = QStringLiteral("The printer is out of order");
    (atBegin ? printer.beginFailure : printer.endFailure) = message;
    LightReadings[0] = 30;
    Co2Readings[3] = 30;
    DistReadings[5] = 40;
    clickTab(tab);
    Forms::GForm->Label49->setText(QStringLiteral("3"));

    const QStringList boxes =
        errorBoxesDuring([] { QTest::mouseClick(Forms::GForm->PrintButton, Qt::LeftButton); });
    QCOMPARE(boxes, QStringList{message + QLatin1Char('.')});
    QVERIFY(printer.pages().empty());
    QCOMPARE(Forms::GForm->Label49->text(), labelAfter);

    // Nothing is lost: once the printer works, the same readings print.
    printer.beginFailure.clear();
    printer.endFailure.clear();
    QCOMPARE(clickPrint(), QString());
    QCOMPARE(printer.pages().size(), std::size_t(1));
    QCOMPARE(LightReadings[0], 30);
    QCOMPARE(Co2Readings[3], 30);
    QCOMPARE(DistReadings[5], 40);
}

void TestPrinting::drawing_data()
{
    // Each row: a chart printed at a scale, and one thing its page must hold.
    // The readings: light 0, 100, 25, 50, 75; carbon dioxide level 0 at 50;
    // temperature 60 at 5 C; distance 70 at 10 cm; the rest 0.
    QTest::addColumn<int>("chart");
    QTest::addColumn<int>("scale");
    QTest::addColumn<Expected>("expected");
    using K = PageMark::Kind;
    const QColor black = Colour::Black, white = Colour::White, silver = Colour::Silver;
    auto row = [](const char* name, int chart, int scale, Expected e) { QTest::newRow(name) << chart << scale << e; };
    auto line = [](QPoint from, QPoint to, QColor pen, int width) {
        return Expected{PageMark::Kind::Line, from, to, {}, pen, width, {}, 0};
    };

    // Carbon dioxide: the axes and the marker of level 0 at rate 50, and the
    // titles and top labels of every chart, at each scale, in printer pixels.
    row("carbon dioxide vertical axis at scale 1", 1, 1, line({400, 100}, {400, 1300}, black, 2));
    row("carbon dioxide horizontal axis at scale 1", 1, 1, line({400, 1300}, {2000, 1300}, black, 2));
    row("carbon dioxide level-0 marker at scale 1", 1, 1,
        {K::Rectangle, {395, 695}, {405, 705}, {}, Colour::Olive, 2, white});
    row("carbon dioxide title 13 pt at scale 1", 1, 1,
        {K::Text, {550, 40}, {}, "Plot of oxygen rate against carbon dioxide", {}, 0, {}, 13});
    row("carbon dioxide top label at scale 1", 1, 1, {K::Text, {290, 76}, {}, "100", {}, 0, {}, 10});
    row("light top label 24 px above its line at scale 1", 0, 1, {K::Text, {290, 56}, {}, "100", {}, 0, {}, 10});
    row("temperature top label at scale 1", 2, 1, {K::Text, {290, 76}, {}, "100", {}, 0, {}, 10});
    row("distance top label at scale 1", 3, 1, {K::Text, {290, 75}, {}, "100", {}, 0, {}, 8});
    row("distance title grows with the scale at scale 1", 3, 1,
        {K::Text, {600, 40}, {}, "Plot of oxygen rate against light intensity", {}, 0, {}, 10});
    row("light title 13 pt Arial at scale 1", 0, 1,
        {K::Text, {500, 20}, {}, "Plot of oxygen rate against light source", {}, 0, {}, 13});
    row("carbon dioxide vertical axis at scale 2", 1, 2, line({800, 200}, {800, 2600}, black, 4));
    row("carbon dioxide horizontal axis at scale 2", 1, 2, line({800, 2600}, {4000, 2600}, black, 4));
    row("carbon dioxide title 13 pt at scale 2", 1, 2,
        {K::Text, {1100, 80}, {}, "Plot of oxygen rate against carbon dioxide", {}, 0, {}, 13});
    row("carbon dioxide top label at scale 2", 1, 2, {K::Text, {580, 152}, {}, "100", {}, 0, {}, 10});
    row("light top label 24 px above its line at scale 2", 0, 2, {K::Text, {580, 136}, {}, "100", {}, 0, {}, 10});
    row("temperature top label at scale 2", 2, 2, {K::Text, {580, 152}, {}, "100", {}, 0, {}, 10});
    row("distance top label at scale 2", 3, 2, {K::Text, {580, 150}, {}, "100", {}, 0, {}, 16});
    row("distance title grows with the scale at scale 2", 3, 2,
        {K::Text, {1200, 80}, {}, "Plot of oxygen rate against light intensity", {}, 0, {}, 20});
    row("light title 13 pt Arial at scale 2", 0, 2,
        {K::Text, {1000, 40}, {}, "Plot of oxygen rate against light source", {}, 0, {}, 13});
    row("carbon dioxide vertical axis at scale 3", 1, 3, line({1200, 300}, {1200, 3900}, black, 6));
    row("carbon dioxide horizontal axis at scale 3", 1, 3, line({1200, 3900}, {6000, 3900}, black, 6));
    row("carbon dioxide level-0 marker at scale 3", 1, 3,
        {K::Rectangle, {1185, 2085}, {1215, 2115}, {}, Colour::Olive, 6, white});
    row("carbon dioxide title 13 pt at scale 3", 1, 3,
        {K::Text, {1650, 120}, {}, "Plot of oxygen rate against carbon dioxide", {}, 0, {}, 13});
    row("carbon dioxide top label at scale 3", 1, 3, {K::Text, {870, 228}, {}, "100", {}, 0, {}, 10});
    row("light top label 24 px above its line at scale 3", 0, 3, {K::Text, {870, 216}, {}, "100", {}, 0, {}, 10});
    row("temperature top label at scale 3", 2, 3, {K::Text, {870, 228}, {}, "100", {}, 0, {}, 10});
    row("distance top label at scale 3", 3, 3, {K::Text, {870, 225}, {}, "100", {}, 0, {}, 24});
    row("distance title grows with the scale at scale 3", 3, 3,
        {K::Text, {1800, 120}, {}, "Plot of oxygen rate against light intensity", {}, 0, {}, 30});
    row("light title 13 pt Arial at scale 3", 0, 3,
        {K::Text, {1500, 60}, {}, "Plot of oxygen rate against light source", {}, 0, {}, 13});
    row("carbon dioxide worked example: level-0 marker at scale 2", 1, 2, {K::Rectangle, {790, 1390}, {810, 1410}, {}, Colour::Olive, 4, white});
    row("carbon dioxide tick label 10", 1, 2, {K::Text, {3570, 2720}, {}, "10", {}, 0, {}, 10});
    row("carbon dioxide axis caption", 1, 2, {K::Text, {2000, 2800}, {}, "Carbon dioxide level (arbitrary units)", {}, 0, {}, 10});

    // Distance at scale 2: ticks from 800 to 4000, percentage ticks from
    // 750, markers of 16 printer pixels; tick positions in printer pixels.
    row("distance first tick", 3, 2, line({800, 2600}, {800, 2640}, black, 4));
    row("distance tick 1 in printer pixels", 3, 2, line({1013, 2600}, {1013, 2640}, black, 4));
    row("distance last tick", 3, 2, line({4000, 2600}, {4000, 2640}, black, 4));
    row("distance tick 1 at scale 3", 3, 3, line({1520, 3900}, {1520, 3960}, black, 6));
    row("distance tick label 150", 3, 2, {K::Text, {3940, 2680}, {}, "150", {}, 0, {}, 16});
    row("distance top percentage tick", 3, 2, line({750, 200}, {800, 200}, black, 4));
    row("distance bottom percentage tick", 3, 2, line({750, 2600}, {800, 2600}, black, 4));
    row("distance vertical axis at 500", 3, 2, line({1000, 200}, {1000, 2600}, black, 4));
    row("distance marker at 10 cm", 3, 2, {K::Rectangle, {1004, 912}, {1020, 928}, {}, Colour::Red, 4, white});
    row("distance marker at 150 cm", 3, 2, {K::Rectangle, {3992, 2592}, {4008, 2608}, {}, Colour::Red, 4, white});
    row("distance line from 10 to 18 cm", 3, 2, line({1012, 920}, {1184, 2600}, Colour::Red, 4));
    row("distance labels 16 pt at scale 2", 3, 2, {K::Text, {0, 800}, {}, "Oxygen", {}, 0, {}, 16});
    row("distance caption", 3, 2, {K::Text, {2000, 2800}, {}, "distance(cm)", {}, 0, {}, 16});

    // Temperature: the line rises from the origin to the reading at 5 C.
    row("temperature line from the origin", 2, 2, line({800, 2600}, {1120, 1160}, Colour::Blue, 4));
    row("temperature marker at 5 C", 2, 2, {K::Rectangle, {1110, 1150}, {1130, 1170}, {}, Colour::Blue, 4, white});
    row("temperature tick label 50", 2, 2, {K::Text, {3950, 2720}, {}, "50", {}, 0, {}, 10});

    // Light: the offsets that do not scale, the bars, the grid.
    row("light axis", 0, 3, line({1200, 240}, {1200, 3840}, black, 9));
    row("light middle tick stroke", 0, 3, line({1200, 3840}, {1200, 3885}, black, 9));
    row("light tick stroke 1 px left", 0, 3, line({1199, 3840}, {1199, 3879}, black, 9));
    row("light tick stroke 1 px right", 0, 3, line({1201, 3840}, {1201, 3879}, black, 9));
    row("light last tick 1 px right", 0, 2, line({3801, 2560}, {3801, 2586}, black, 6));
    row("light percentage tick 3 px wide", 0, 3, line({1140, 240}, {1200, 240}, black, 3));
    row("light grid line silver", 0, 2, line({800, 400}, {4000, 400}, silver, 3));
    row("light bottom line black", 0, 2, line({800, 2560}, {4000, 2560}, black, 3));
    row("light bottom tick silver", 0, 2, line({760, 2560}, {800, 2560}, silver, 3));
    row("light label 0", 0, 2, {K::Text, {620, 2536}, {}, "0", {}, 0, {}, 10});
    row("light candle reading 0: a bar of no height", 0, 1, {K::Rectangle, {440, 1280}, {660, 1280}, {}, black, 1, Colour::Yellow});
    row("light white reading 100 reaches the top line", 0, 2, {K::Rectangle, {1480, 160}, {1920, 2560}, {}, black, 1, silver});
    row("light green bar", 0, 2, {K::Rectangle, {2080, 1960}, {2520, 2560}, {}, black, 1, Colour::Green});
    row("light blue bar", 0, 2, {K::Rectangle, {2680, 1360}, {3120, 2560}, {}, black, 1, Colour::Blue});
    row("light red bar", 0, 2, {K::Rectangle, {3280, 760}, {3720, 2560}, {}, black, 1, Colour::Red});
    row("light category name", 0, 2, {K::Text, {980, 2680}, {}, "Candle", {}, 0, {}, 10});
}

void TestPrinting::drawing()
{
    QFETCH(int, chart);
    QFETCH(int, scale);
    QFETCH(Expected, expected);

    const std::array<int, 5> light{0, 100, 25, 50, 75};
    for (int k = 0; k < 5; ++k)
        LightReadings[k] = light[std::size_t(k)];
    LightReadings[5] = 90; // a previous value: never printed
    Co2Readings[0] = 50;
    TempReadings[0] = 60;
    DistReadings[0] = 70;

    RecordingPageCanvas page;
    void (*const print[])(PageCanvas&, int) = {printLightChart, printCo2Chart, printTempChart, printDistChart};
    print[chart](page, scale);

    // The light chart prints in Arial, the others in the canvas's default face.
    const QString face = chart == 0 ? QStringLiteral("Arial") : QString();
    auto matches = [&](const PageMark& m) {
        const PageState& st = m.state;
        return m.kind == expected.kind && m.from == expected.from
               && (m.kind == PageMark::Kind::Text ? m.text == expected.text && st.fontFace == face
                                                  : m.to == expected.to)
               && (!expected.pen.isValid() || st.penColor == expected.pen)
               && (!expected.penWidth || st.penWidth == expected.penWidth)
               && (!expected.brush.isValid() || st.brushColor == expected.brush)
               && (!expected.fontSize || st.fontSize == expected.fontSize);
    };
    if (std::none_of(page.marks().begin(), page.marks().end(), matches)) {
        QString near;
        for (const PageMark& m : page.marks())
            if (m.kind == expected.kind && (m.from - expected.from).manhattanLength() < 40 * scale)
                near += QStringLiteral("\n  ") + describe(m);
        QFAIL(qPrintable(QStringLiteral("not on the page; near it:") + near));
    }
}

void TestPrinting::lineChartOrder_data()
{
    QTest::addColumn<int>("chart");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("fromOrigin");
    QTest::newRow("carbon dioxide: 11 points") << 1 << 11 << false;
    QTest::newRow("temperature: 9 points, from the origin") << 2 << 9 << true;
    QTest::newRow("distance: 12 points") << 3 << 12 << false;
}

void TestPrinting::lineChartOrder()
{
    QFETCH(int, chart);
    QFETCH(int, points);
    QFETCH(bool, fromOrigin);
    Co2Readings[4] = 80;
    TempReadings[4] = 80;
    DistReadings[4] = 80;

    RecordingPageCanvas page;
    (chart == 1 ? printCo2Chart : chart == 2 ? printTempChart : printDistChart)(page, 2);

    // Every slot is plotted, the empty ones on the axis: marker, then the
    // line to its centre, the line in the chart's colour over the markers.
    const std::vector<PageMark>& marks = page.marks();
    std::vector<const PageMark*> plotted;
    for (const PageMark& m : marks)
        if (m.kind == PageMark::Kind::Rectangle)
            plotted.push_back(&m);
    QCOMPARE(int(plotted.size()), points);
    const auto first = std::find_if(marks.begin(), marks.end(),
                                     [](const PageMark& m) { return m.kind == PageMark::Kind::Rectangle; });
    QPoint previous = fromOrigin ? QPoint(800, 2600) : QPoint();
    int lines = 0;
    for (auto it = first; it != marks.end(); ++it) {
        if (it->kind == PageMark::Kind::Rectangle) {
            const QPoint centre = (it->from + it->to) / 2;
            const auto next = it + 1;
            if (previous.isNull()) {
                previous = centre;
                continue;
            }
            QVERIFY2(next != marks.end() && next->kind == PageMark::Kind::Line, "no line after a marker");
            QCOMPARE(next->from, previous);
            QCOMPARE(next->to, centre);
            QCOMPARE(next->state.penColor, it->state.penColor);
            previous = centre;
            ++lines;
        }
    }
    QCOMPARE(lines, fromOrigin ? points : points - 1);
}

void TestPrinting::pageCanvasOnPaper()
{
    // The canvas that draws the real page, on a bitmap of 600 dots per inch.
    QImage paper(1200, 900, QImage::Format_RGB32);
    paper.fill(Qt::gray);
    paper.setDotsPerMeterX(23622);
    paper.setDotsPerMeterY(23622);
    QPainter painter(&paper);
    PainterPageCanvas canvas(painter);

    // The initial state: black pen of width 1, white brush.
    canvas.rectangle(10, 10, 20, 15);
    canvas.setBrushColor(Colour::Red);
    canvas.setPenColor(Colour::Blue);
    canvas.rectangle(30, 10, 40, 15);
    canvas.rectangle(50, 20, 60, 20);
    canvas.moveTo(100, 50);
    canvas.setPenWidth(1);
    canvas.lineTo(200, 50);
    canvas.setBrushColor(Colour::Yellow);
    canvas.setFontSize(10);
    canvas.textOut(100, 100, QStringLiteral("Oxygen"));
    canvas.setFontSize(20);
    canvas.textOut(100, 400, QStringLiteral("Oxygen"));
    painter.end();

    // A rectangle covers x1 <= x < x2 and y1 <= y < y2, outlined with the pen.
    QCOMPARE(paper.pixelColor(10, 10), Colour::Black);
    QCOMPARE(paper.pixelColor(19, 14), Colour::Black);
    QCOMPARE(paper.pixelColor(15, 12), Colour::White);
    QCOMPARE(paper.pixelColor(20, 12), QColor(Qt::gray));
    QCOMPARE(paper.pixelColor(15, 15), QColor(Qt::gray));
    QCOMPARE(paper.pixelColor(30, 10), Colour::Blue);
    QCOMPARE(paper.pixelColor(35, 12), Colour::Red);
    QCOMPARE(paper.pixelColor(150, 50), Colour::Blue);
    // A rectangle of no height is its outline only: a line along its top.
    QCOMPARE(paper.pixelColor(50, 20), Colour::Blue);
    QCOMPARE(paper.pixelColor(59, 20), Colour::Blue);
    QCOMPARE(paper.pixelColor(55, 21), QColor(Qt::gray));

    // Text stands on the brush colour, in black, its top at y; its height
    // follows the points at the paper's resolution: 10 pt is 1/7 inch, some
    // 83 pixels at 600 dpi, and 20 pt twice that.
    auto inkRows = [&paper](int top, int bottom) {
        int first = -1, last = -1;
        for (int y = top; y < bottom; ++y)
            for (int x = 100; x < 900; ++x)
                if (paper.pixelColor(x, y) == Colour::Black) {
                    if (first < 0)
                        first = y;
                    last = y;
                    break;
                }
        return std::pair{first, last};
    };
    QCOMPARE(paper.pixelColor(101, 101), Colour::Yellow);
    const auto [top10, bottom10] = inkRows(100, 390);
    const auto [top20, bottom20] = inkRows(400, 900);
    QVERIFY2(top10 >= 100 && top10 < 130, qPrintable(QString::number(top10)));
    const int height10 = bottom10 - top10, height20 = bottom20 - top20;
    QVERIFY2(height10 > 50 && height10 < 100, qPrintable(QString::number(height10)));
    QVERIFY2(std::abs(height20 - 2 * height10) < 6, qPrintable(QStringLiteral("%1 %2").arg(height10).arg(height20)));
}

void TestPrinting::replayedPage_data()
{
    QTest::addColumn<int>("chart");
    QTest::addColumn<int>("scale");
    // Every chart once, each at a scale that changes pen widths and fonts.
    QTest::newRow("light at scale 1") << 0 << 1;
    QTest::newRow("carbon dioxide at scale 2") << 1 << 2;
    QTest::newRow("temperature at scale 1") << 2 << 1;
    QTest::newRow("distance at scale 2") << 3 << 2;
}

void TestPrinting::replayedPage()
{
    // A page recorded first and drawn on paper later (as where the printer
    // is reached from another thread) is the page drawn on paper at once,
    // pixel for pixel: every mark in the pen, brush and font it was drawn in.
    QFETCH(int, chart);
    QFETCH(int, scale);
    const std::array<int, 5> light{30, 100, 25, 50, 75};
    for (int k = 0; k < 5; ++k)
        LightReadings[k] = light[std::size_t(k)];
    Co2Readings[0] = 50;
    Co2Readings[3] = 80;
    TempReadings[0] = 60;
    TempReadings[4] = 20;
    DistReadings[0] = 70;
    DistReadings[5] = 35;
    void (*const print[])(PageCanvas&, int) = {printLightChart, printCo2Chart, printTempChart, printDistChart};

    // Design units at 300 dots per inch times the scale: the whole chart.
    auto paper = [scale] {
        QImage image(2100 * scale, 1500 * scale, QImage::Format_RGB32);
        image.fill(Qt::gray);
        const int dotsPerMetre = qRound(300 * scale / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    };
    QImage direct = paper();
    {
        QPainter painter(&direct);
        PainterPageCanvas canvas(painter);
        print[chart](canvas, scale);
    }
    RecordingPageCanvas recording;
    print[chart](recording, scale);
    QImage replayed = paper();
    {
        QPainter painter(&replayed);
        PainterPageCanvas canvas(painter);
        // A canvas left in another state by what came before changes nothing.
        canvas.setPenWidth(7);
        canvas.setBrushColor(Colour::Red);
        canvas.setFontSize(30);
        canvas.setFontFace(QStringLiteral("Arial"));
        replay(recording.marks(), canvas);
    }
    QVERIFY(direct != paper());
    if (direct != replayed) {
        for (int y = 0; y < direct.height(); ++y)
            for (int x = 0; x < direct.width(); ++x)
                if (direct.pixel(x, y) != replayed.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("first difference at (%1, %2)").arg(x).arg(y)));
    }
}

void TestPrinting::resolutionWithoutPrinterValue_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("dpi");
    // A printer that gives no resolution of its own is taken to be the one
    // the setting names: one design unit is 1/300 inch at every setting.
    QTest::newRow("300 DPI") << 1 << 300;
    QTest::newRow("600 DPI") << 2 << 600;
    QTest::newRow("720+ DPI") << 3 << 900;
}

void TestPrinting::resolutionWithoutPrinterValue()
{
    QFETCH(int, scale);
    QFETCH(int, dpi);
    PrintScale = scale;
    Co2Readings[0] = 50;
    clickTab(1);
    QCOMPARE(clickPrint(), QString());
    QCOMPARE(printer.pages().size(), std::size_t(1));
    QCOMPARE(printer.lastFallbackDpi, dpi);
}

void TestPrinting::waitKeepsWindowsAliveWithoutInput()
{
    // Work that lasts until the test lets it end.
    auto release = std::make_shared<std::atomic<bool>>(false);
    QLabel* label = Forms::GForm->Label49;
    QTabBar* tabs = Forms::GForm->Tab2;
    QLineEdit* first = edit(QStringLiteral("C1"));
    clickTab(1);
    first->setFocus();
    const QString textBefore = first->text();

    struct Seen {
        bool waiting = false;
        bool busyCursor = false;
        int paints = 0;
        int tab = -1;
        QString text;
        bool timerFired = false;
    } seen;
    struct PaintCounter : QObject {
        int* paints;
        explicit PaintCounter(int* p) : paints(p) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++*paints;
            return false;
        }
    } counter(&seen.paints);
    label->installEventFilter(&counter);

    QTimer::singleShot(30, [&] {
        seen.waiting = waitingForPrintServer();
        seen.busyCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        // The pupil clicks another tab and types: nothing happens.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
        QTest::keyClicks(first, QStringLiteral("7"));
        seen.tab = tabs->currentIndex();
        seen.text = first->text();
        // The windows still repaint, and the timers still run.
        label->setText(QStringLiteral("waiting"));
        QTimer::singleShot(60, [release] { *release = true; });
    });
    EventTimer timer(nullptr, 10, true, [&seen] { seen.timerFired = true; });
    QTimer::singleShot(40, [this] { fixture.advance(10); });

    const bool inTime = waitWithoutFreezing(
        [release](const std::atomic<bool>& stop) {
            while (!*release && !stop)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        },
        std::chrono::seconds(5));
    label->removeEventFilter(&counter);

    QVERIFY(inTime);
    QVERIFY(seen.waiting);
    QVERIFY(seen.busyCursor);
    QCOMPARE(seen.tab, 1);
    QCOMPARE(seen.text, textBefore);
    QVERIFY(seen.paints > 0);
    QVERIFY(seen.timerFired);
    // Afterwards all is as before.
    QVERIFY(!waitingForPrintServer());
    QVERIFY(!QApplication::overrideCursor());
    clickTab(3);
}

void TestPrinting::waitLetsADialogOpenedMeanwhileTakeKeys()
{
    // A timer may open a modal dialog while the program waits (the plant
    // dies): that dialog takes its keys, or it could never be closed.
    auto release = std::make_shared<std::atomic<bool>>(false);
    int result = -1;
    QTimer::singleShot(20, [&result, release] {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Meanwhile"), QStringLiteral("Opened meanwhile"),
                        QMessageBox::Ok);
        box.setObjectName(QStringLiteral("Meanwhile"));
        pressWhenModal(Qt::Key_Return);
        result = box.exec();
        *release = true;
    });
    const bool inTime = waitWithoutFreezing(
        [release](const std::atomic<bool>& stop) {
            while (!*release && !stop)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        },
        std::chrono::seconds(5));
    QVERIFY(inTime);
    QCOMPARE(result, int(QMessageBox::Ok));
    QCOMPARE(fixture.strayModal, QString()); // closed by its key, not by the fixture's watchdog
}

void TestPrinting::waitGivesUpPastItsBound_data()
{
    QTest::addColumn<bool>("workStops");
    QTest::newRow("work that stops when told") << true;
    QTest::newRow("work that does not stop: left to itself") << false;
}

void TestPrinting::waitGivesUpPastItsBound()
{
    QFETCH(bool, workStops);
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto sawStop = std::make_shared<std::atomic<bool>>(false);
    // The bound passes on the test's clock; then the grace second.
    QTimer::singleShot(20, [this] { fixture.advance(3000); });
    QTimer::singleShot(40, [this] { fixture.advance(1000); });
    const bool inTime = waitWithoutFreezing(
        [release, sawStop, workStops](const std::atomic<bool>& stop) {
            while (!*release && !(workStops && stop))
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            *sawStop = stop.load();
        },
        std::chrono::seconds(3));
    QVERIFY(!inTime);
    QVERIFY(!QApplication::overrideCursor());
    if (workStops)
        QVERIFY(*sawStop);
    // A worker that was left to itself still ends on its own things.
    *release = true;
    QTRY_VERIFY(*sawStop);
}

void TestPrinting::serverWaitEndsOnce_data()
{
    QTest::addColumn<int>("advanceMs"); // the test's clock moved this far while the work runs
    QTest::addColumn<bool>("workStops"); // the work ends when told to stop
    QTest::addColumn<bool>("inTime");
    QTest::newRow("work that ends within its bound") << 0 << true << true;
    QTest::newRow("work that ends in the grace after its bound") << 3000 << true << false;
    QTest::newRow("work that does not stop: given up after the grace") << 4000 << false << false;
}

void TestPrinting::serverWaitEndsOnce()
{
    // The wait says once that it is over, by its signal, with no event loop
    // of its own: the work's end and the bound reach it as events.
    QFETCH(int, advanceMs);
    QFETCH(bool, workStops);
    QFETCH(bool, inTime);
    auto release = std::make_shared<std::atomic<bool>>(advanceMs == 0);
    auto ended = std::make_shared<std::atomic<bool>>(false);
    ServerWait wait(
        [release, ended, workStops](const std::atomic<bool>& stop) {
            while (!*release && !(workStops && stop))
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            *ended = true;
        },
        std::chrono::seconds(3));
    QSignalSpy spy(&wait, &ServerWait::ended);
    QVERIFY(!wait.isOver());
    if (advanceMs >= 3000) {
        QTest::qWait(20);
        QVERIFY(!wait.isOver());
        fixture.advance(3000);
        QTRY_VERIFY(!workStops || *ended);
        if (advanceMs > 3000) {
            QVERIFY(!wait.isOver());
            fixture.advance(advanceMs - 3000);
        }
    }
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), inTime);
    QVERIFY(wait.isOver());
    QCOMPARE(wait.inTime(), inTime);
    // Work left to itself that ends later does not make the wait end again.
    *release = true;
    QTRY_VERIFY(*ended);
    QTest::qWait(20);
    QCOMPARE(spy.count(), 1);
}

void TestPrinting::printingNotAvailable()
{
    // A program built without a printing system says so at every print,
    // and keeps the readings. Where this test was built without one, the
    // program's own service is the one that says so.
    UnavailablePrintService unavailable;
#ifdef VODRIN_PRINTS_THROUGH_CUPS
    PrintService::install(&unavailable);
#else
    PrintService::install(nullptr);
#endif
    TempReadings[2] = 40;
    clickTab(2);
    const QStringList boxes =
        errorBoxesDuring([] { QTest::mouseClick(Forms::GForm->PrintButton, Qt::LeftButton); });
    QCOMPARE(boxes, QStringList{QStringLiteral("Printing is not available in this copy of Vodrin.")});
    QCOMPARE(TempReadings[2], 40);
}

VODRIN_TEST_MAIN(TestPrinting)
#include "tst_printing.moc"
