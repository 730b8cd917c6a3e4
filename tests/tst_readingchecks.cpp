// The checks a typed reading passes, and what the store makes of a chart's
// rows, without any window: which text is a reading, which is refused, which
// keeps the old value, what a light reading hands on as its previous value,
// which rows hold a reading, and when a chart has enough to print.
#include <QtTest>

#include "chart.h"
#include "entry.h"
#include "errortypes.h"
#include "readings.h"

// Checks the free functions that turn typed text into readings, and the global store the charts
// draw from. QtTest runs each test slot once per row of the table built by the slot with the same
// name plus _data, and QFETCH and QTEST pick the columns by name. The readings are shared by the
// whole process, so init() clears them before every test and every table row. The conversion tests
// look only at the returned struct or the exception, while the store tests write through reading()
// and held() and then query the result.
class TestReadingChecks : public QObject {
    Q_OBJECT
private slots:
    void init() { clearReadings(); }

    void enterReading_data();
    void enterReading();
    void textThatIsNoNumberIsRaised_data();
    void textThatIsNoNumberIsRaised();
    void enterLightReading_data();
    void enterLightReading();
    void heldReadingLeavesEmptyAndRefusedRowsOut();
    void enoughToPrint_data();
    void enoughToPrint();
    void tabsOutsideTheFourAreRefused_data();
    void tabsOutsideTheFourAreRefused();
    void rows_data();
    void rows();
};

void TestReadingChecks::enterReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("reading");
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("refused");
    // The 7 held before differs from every accepted result, so a call that kept the old value
    // would fail these rows.
    QTest::newRow("a rate") << "45" << 7 << 45 << true << false;
    QTest::newRow("0 is a reading") << "0" << 7 << 0 << true << false;
    QTest::newRow("100 is a reading") << "100" << 7 << 100 << true << false;
    QTest::newRow("a fraction is cut") << "80.7" << 7 << 80 << true << false;
    // Emptied text is not refused. Only held tells this 0 from a typed "0".
    QTest::newRow("emptied: 0, and no reading") << "" << 33 << 0 << false << false;
    QTest::newRow("150 keeps the old value, no reading") << "150" << 15 << 15 << false << true;
    QTest::newRow("101 is refused") << "101" << 10 << 10 << false << true;
    // Clamping -1 to 0 would give the same reading, so this row rests on held and refused.
    QTest::newRow("-1 is refused") << "-1" << 0 << 0 << false << true;
}

void TestReadingChecks::enterReading()
{
    QFETCH(QString, text);
    QFETCH(int, before);
    // The leading :: is needed because the slot of the same name hides the free function inside
    // the class.
    const Entered entered = ::enterReading(text, before);
    // QTEST fetches the expected value as the type of its first argument, so the cast must match
    // the int column.
    QTEST(int(entered.reading), "reading");
    QTEST(entered.held, "held");
    QTEST(entered.refused, "refused");
}

void TestReadingChecks::textThatIsNoNumberIsRaised_data()
{
    QTest::addColumn<QString>("text");
    // A conversion that stopped at the first non-digit would return 1 here instead of raising.
    QTest::newRow("1o") << "1o";
    QTest::newRow("letters") << "abc";
    QTest::newRow("a lone sign") << "-";
    // Blanks are not treated as emptied text, which would give 0 without raising.
    QTest::newRow("blanks") << "  ";
}

void TestReadingChecks::textThatIsNoNumberIsRaised()
{
    // The error box shows the conversion's own message; the window marks the
    // row as holding no reading before it asks.
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(ConvertError, ::enterReading(text, 1));
    QVERIFY_THROWS_EXCEPTION(ConvertError, ::enterLightReading(text, 1, 1));
}

void TestReadingChecks::enterLightReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("newCurrent");
    QTest::addColumn<int>("newPrevious");
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("refused");
    // The 80 that was current becomes the new previous value, and the older 50 is dropped.
    QTest::newRow("lowered: the old bar is painted out at 80") << "20" << 80 << 50 << 20 << 80 << true << false;
    QTest::newRow("stored again: previous equals current") << "30" << 30 << 10 << 30 << 30 << true << false;
    QTest::newRow("emptied: 0, the old bar painted out") << "" << 60 << 60 << 0 << 60 << false << false;
    // A refusal must not shift the values: moving 40 into previous would lose the 25.
    QTest::newRow("refused: both kept") << "150" << 40 << 25 << 40 << 25 << false << true;
}

void TestReadingChecks::enterLightReading()
{
    QFETCH(QString, text);
    QFETCH(int, current);
    QFETCH(int, previous);
    const LightEntered entered = ::enterLightReading(text, current, previous);
    QTEST(int(entered.current), "newCurrent");
    QTEST(int(entered.previous), "newPrevious");
    QTEST(entered.held, "held");
    QTEST(entered.refused, "refused");
}

void TestReadingChecks::heldReadingLeavesEmptyAndRefusedRowsOut()
{
    // The store's element of a row with no reading is still there for the
    // chart to draw; what leaves the program does not carry it.
    reading(Chart::Light, 0) = 45;
    held(Chart::Light, 0) = true;
    reading(Chart::Light, 1) = 15; // a refused "150" after "15"
    held(Chart::Light, 1) = false;
    // No accepted reading is -1, so a missing one shows up as a failed comparison.
    QCOMPARE(heldReading(Chart::Light, 0).value_or(-1), 45);
    QVERIFY(!heldReading(Chart::Light, 1));
    QVERIFY(!heldReading(Chart::Light, 2)); // nothing typed
    QCOMPARE(LightReadings[1], 15);

    // Row 11 is the last distance row, so the clearing has to reach the end of the flags.
    held(Chart::Dist, 11) = true;
    clearReadings();
    QVERIFY(!heldReading(Chart::Dist, 11));
    // The light chart's previous values have no rows of their own.
    QVERIFY_THROWS_EXCEPTION(RangeError, reading(Chart::Light, 5));
}

void TestReadingChecks::enoughToPrint_data()
{
    QTest::addColumn<Chart>("chart");
    QTest::addColumn<QList<int>>("readings");
    QTest::addColumn<bool>("enough");
    // The rows are added up and the sum must exceed the limit: 10 + 10 = 20 fails, 10 + 11 = 21
    // passes.
    QTest::newRow("light 20 is not enough") << Chart::Light << QList<int>{10, 10} << false;
    QTest::newRow("light 21 is") << Chart::Light << QList<int>{10, 11} << true;
    // Only the last of the eleven rows is filled, so a sum that stopped early would come to 0.
    QTest::newRow("carbon dioxide 21") << Chart::Co2 << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 21} << true;
    QTest::newRow("temperature 30 is not enough") << Chart::Temp << QList<int>{15, 15} << false;
    QTest::newRow("temperature 31 is") << Chart::Temp << QList<int>{15, 16} << true;
    QTest::newRow("distance 30 is not enough") << Chart::Dist << QList<int>{30} << false;
    QTest::newRow("distance in its last row") << Chart::Dist << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 31} << true;
}

void TestReadingChecks::enoughToPrint()
{
    QFETCH(Chart, chart);
    QFETCH(QList<int>, readings);
    // Only values are stored and held stays cleared, so enoughToPrint() has to count them without
    // that flag.
    for (int k = 0; k < readings.size(); ++k)
        reading(chart, k) = readings[k];
    QTEST(::enoughToPrint(chart), "enough");
}

void TestReadingChecks::tabsOutsideTheFourAreRefused_data()
{
    QTest::addColumn<int>("tab");
    // Qt's tab widgets report -1 as the current index when there is no tab.
    QTest::newRow("no tab") << -1;
    QTest::newRow("a fifth") << 4;
}

void TestReadingChecks::tabsOutsideTheFourAreRefused()
{
    QFETCH(int, tab);
    QVERIFY_THROWS_EXCEPTION(RangeError, chartOnTab(tab));
}

void TestReadingChecks::rows_data()
{
    QTest::addColumn<Chart>("chart");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QList<int>>("conditions");
    QTest::newRow("carbon dioxide levels") << Chart::Co2 << 1 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("temperatures") << Chart::Temp << 2 << QList<int>{5, 10, 15, 20, 25, 30, 35, 40, 45};
    QTest::newRow("distances") << Chart::Dist << 3 << QList<int>{10, 18, 20, 22, 24, 26, 30, 40, 50, 70, 100, 150};
}

void TestReadingChecks::rows()
{
    QFETCH(Chart, chart);
    QFETCH(int, tab);
    QFETCH(QList<int>, conditions);
    // init() clears only the readings, so the test fills DistSteps itself before the first
    // rowCondition() call.
    for (int k = 0; k < int(DistanceRows.size()); ++k)
        DistSteps[k] = DistanceRows[std::size_t(k)];
    QCOMPARE(chartOnTab(tab), chart);
    QCOMPARE(tabOf(chart), tab);
    // QCOMPARE leaves the test on a mismatch, so the loop below never asks for a row the chart
    // lacks.
    QCOMPARE(rowCount(chart), conditions.size());
    for (int k = 0; k < conditions.size(); ++k)
        QCOMPARE(rowCondition(chart, k), conditions[k]);
    // The first index past the end must raise: 9 for the nine temperatures, whose rows run from 0
    // to 8.
    QVERIFY_THROWS_EXCEPTION(RangeError, rowCondition(chart, int(conditions.size())));
}

// The guiless main creates no GUI application, so the tests run without a display. The moc include
// after it is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestReadingChecks)
#include "tst_readingchecks.moc"
