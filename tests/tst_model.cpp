// The oxygen-rate model's formulas, one table per rule, one row per worked example.
#include <QtTest>

#include "model.h"

// Checks the model's functions against fixed expected numbers. QtTest runs the private slots in
// turn; where a slot has a partner ending in _data, the partner fills a table first and the slot
// then runs once per row, fetching the columns by name. The slots share no state, and those that
// need the temperature factors ask for their own table. The worksheet test joins the rules up: it
// passes whole settings through lamp heating, rate and gauge, then compares the complete list of
// rates.
class TestModel : public QObject {
    Q_OBJECT
private slots:
    void rate_data();
    void rate();
    void gauge_data();
    void gauge();
    void heating_data();
    void heating();
    void lightCycle();
    void lampLeftEdge_data();
    void lampLeftEdge();
    void temperatureTableIsChecked();
    void worksheetSettings_data();
    void worksheetSettings();
};

// Each value streamed into a row must have its column's exact type, and rate() must fetch it under
// the same name. The intervals are 5000 divided by the rate with the fraction dropped: 5000 / 6
// gives 833 and 5000 / 270 gives 18.
void TestModel::rate_data()
{
    QTest::addColumn<int>("temp");
    QTest::addColumn<int>("co2");
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("interval");
    QTest::newRow("start: white, 25 C, no CO2, far") << 25 << 0 << WhitePower << 100 << 6 << 833;
    QTest::newRow("candle at 25 C rounds up to 1") << 25 << 0 << CandlePower << 100 << 1 << 5000;
    QTest::newRow("top rate: white, 35 C, CO2 10, nearest") << 35 << 10 << WhitePower << 5 << 270 << 18;
    QTest::newRow("integer order: white, 5 C, position 16 gives 7 not 8") << 5 << 0 << WhitePower << 16 << 7 << 714;
    QTest::newRow("red, 45 C, CO2 3, position 30") << 45 << 3 << RedPower << 30 << 15 << 333;
    QTest::newRow("peak factor falls above 35 C") << 40 << 0 << WhitePower << 10 << 81 << 61;
}

void TestModel::rate()
{
    QFETCH(int, temp);
    QFETCH(int, co2);
    QFETCH(int, power);
    QFETCH(int, position);
    QFETCH(int, rate);
    QFETCH(int, interval);
    const TempFactorTable factors = temperatureFactors();
    QCOMPARE(oxygenRate(factors[temp], co2, power, position), rate);
    // Fed with the expected rate, not the result of the call above. A wrong rate has already left
    // the function at the first QCOMPARE.
    QCOMPARE(bubbleInterval(rate), interval);
}

// Rates up to 95 come back unchanged, while 96 to 112 are squeezed into four values: 96 to 98 give
// 96, 99 to 102 give 97, 103 to 107 give 98 and 108 to 112 give 99. Rows sit on both edges of each
// band, so a limit that moves by one fails a row.
void TestModel::gauge_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("progress");
    QTest::newRow("lowest rate") << 1 << 1;
    QTest::newRow("start rate") << 6 << 6;
    QTest::newRow("95 shows itself") << 95 << 95;
    QTest::newRow("96 squeezed") << 96 << 96;
    QTest::newRow("98 top of 96 band") << 98 << 96;
    QTest::newRow("99 bottom of 97 band") << 99 << 97;
    QTest::newRow("102 top of 97 band") << 102 << 97;
    QTest::newRow("103 bottom of 98 band") << 103 << 98;
    QTest::newRow("107 top of 98 band") << 107 << 98;
    QTest::newRow("108 bottom of 99 band") << 108 << 99;
    QTest::newRow("112 top of 99 band") << 112 << 99;
    QTest::newRow("113 full") << 113 << 100;
    QTest::newRow("top rate full") << 270 << 100;
}

void TestModel::gauge()
{
    QFETCH(int, rate);
    QFETCH(int, progress);
    QCOMPARE(gaugeProgress(rate), progress);
}

// A position is half the distance in cm, so 14 stands for 28 cm. White and red have rows on both
// sides of their limits: white heats at 14 but not 15, red at 7 but not 8.
void TestModel::heating_data()
{
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("heats");
    QTest::newRow("white at 28 cm heats") << WhitePower << 14 << true;
    QTest::newRow("white at 30 cm does not") << WhitePower << 15 << false;
    QTest::newRow("white at 10 cm heats") << WhitePower << 5 << true;
    QTest::newRow("red at 14 cm heats") << RedPower << 7 << true;
    QTest::newRow("red at 16 cm does not") << RedPower << 8 << false;
    QTest::newRow("blue never, even nearest") << BluePower << 5 << false;
    QTest::newRow("green never") << GreenPower << 5 << false;
    QTest::newRow("candle never") << CandlePower << 5 << false;
}

void TestModel::heating()
{
    QFETCH(int, power);
    QFETCH(int, position);
    QFETCH(bool, heats);
    // The position goes first here, the reverse of the column order. Both are integers, so
    // swapping them would still compile.
    QCOMPARE(lampHeats(position, power), heats);
}

void TestModel::lightCycle()
{
    QStringList names;
    std::int32_t power = WhitePower;
    for (int click = 0; click < 5; ++click) {
        // The power moves on before its name is noted, so the list begins with the light after
        // white and the fifth click must arrive back at white.
        power = nextLightPower(power);
        names << lightName(power);
    }
    QCOMPARE(names, QStringList({"Candle", "green light", "blue light", "red light", "White light"}));
    QVERIFY_THROWS_EXCEPTION(RangeError, nextLightPower(5));
}

// Both rows fit 4 * position + 126: position 5 gives 146 and position 100 gives 526.
void TestModel::lampLeftEdge_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("left");
    QTest::newRow("nearest, 10 cm") << 5 << 146;
    QTest::newRow("farthest, 200 cm") << 100 << 526;
}

void TestModel::lampLeftEdge()
{
    QFETCH(int, position);
    QFETCH(int, left);
    QCOMPARE(lampLeft(position), left);
}

void TestModel::temperatureTableIsChecked()
{
    const TempFactorTable factors = temperatureFactors();
    QCOMPARE(factors[35], 20);
    QCOMPARE(factors[45], 15);
    // 0 and 50 lie just outside the 5 to 45 C range and must raise instead of reading beyond the
    // table.
    QVERIFY_THROWS_EXCEPTION(RangeError, factors[0]);
    QVERIFY_THROWS_EXCEPTION(RangeError, factors[50]);
    // A product that does not fit must raise, not wrap round to a plausible rate.
    QVERIFY_THROWS_EXCEPTION(OverflowError, oxygenRate(INT32_MAX, 1, 1, 1));
}

// The settings docs/model.md gives teachers for each experiment: across the
// range a pupil varies, every rate is one the gauge shows as it is (95 or
// less, never the squeezed top or a full 100 %), and the rates are the ones
// the worksheet table lists. The one condition varied is -1 in its column.
void TestModel::worksheetSettings_data()
{
    // The rates must stand in the order in which worksheetSettings() builds its settings, because
    // the two lists are compared element by element.
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("temp");
    QTest::addColumn<int>("co2");
    QTest::addColumn<int>("cm");
    QTest::addColumn<QList<int>>("rates");
    // Candle, white, green, blue, red: the light grid's order.
    QTest::newRow("light source at 20 cm, 25 C, no carbon dioxide")
        << -1 << 25 << 0 << 20 << QList<int>{4, 67, 9, 19, 37};
    QTest::newRow("carbon dioxide 0 to 10, white light at 30 cm, 25 C")
        << WhitePower << 25 << -1 << 30 << QList<int>{45, 48, 51, 54, 57, 60, 63, 66, 69, 72, 75};
    // Nine rates for nine temperatures in steps of 5 C; the highest, 60, belongs to 35 C.
    QTest::newRow("temperature 5 to 45 C, white light at 30 cm, no carbon dioxide")
        << WhitePower << -1 << 0 << 30 << QList<int>{9, 15, 24, 36, 45, 54, 60, 54, 45};
    // The distance grid's rows, 10 to 150 cm, and the scale's far end, 200 cm.
    QTest::newRow("distance 10 to 200 cm, red light, 25 C, no carbon dioxide")
        << RedPower << 25 << 0 << -1 << QList<int>{76, 42, 37, 34, 31, 28, 25, 18, 15, 10, 7, 4, 3};
}

void TestModel::worksheetSettings()
{
    QFETCH(int, power);
    QFETCH(int, temp);
    QFETCH(int, co2);
    QFETCH(int, cm);
    QFETCH(QList<int>, rates);
    const TempFactorTable factors = temperatureFactors();
    struct Setting {
        int power, temp, co2, cm;
    };
    QList<Setting> range;
    // The first negative value among power, co2 and temp picks the loop. cm is not tested: a row
    // with none of those three negative runs through the distances, and its own cm is ignored.
    if (power < 0)
        for (std::int32_t source : {CandlePower, WhitePower, GreenPower, BluePower, RedPower})
            range.append({source, temp, co2, cm});
    else if (co2 < 0)
        for (int level = 0; level <= MaxCo2; ++level)
            range.append({power, temp, level, cm});
    else if (temp < 0)
        for (int t = LowestTemp; t <= HighestTemp; t += TempStep)
            range.append({power, t, co2, cm});
    else
        for (int distance : {10, 18, 20, 22, 24, 26, 30, 40, 50, 70, 100, 150, 200})
            range.append({power, temp, co2, distance});
    QList<int> got;
    for (const Setting& s : range) {
        // 30 cm becomes position 15. The division drops a remainder, so the distances used here
        // are all even.
        const int position = s.cm / 2;
        // The lamp must leave the water as set: a close lamp keeps it at 10 C or more.
        QVERIFY(s.temp >= HeatedMinTemp || !lampHeats(position, s.power));
        const int rate = oxygenRate(factors[s.temp], s.co2, s.power, position);
        // Both conditions are needed: a rate of 96 also shows as 96, so comparing with the gauge
        // alone would let it through.
        QVERIFY2(rate <= 95 && gaugeProgress(rate) == rate, qPrintable(QString::number(rate)));
        got.append(rate);
    }
    QCOMPARE(got, rates);
}

// Starts a QCoreApplication without any GUI. The moc file included below supplies the meta-object
// code, since the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestModel)
#include "tst_model.moc"
