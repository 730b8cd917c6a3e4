// The experiment's rules without any window: the arrows with their limits,
// the leak and its floor, the heating of a close lamp, and the carbon dioxide
// warning that is shown once per rise into danger.
#include <QtTest>

#include "model.h"
#include "rules.h"

namespace {

// Gives the rule as a word, so that the data rows can hold plain strings and a failed comparison
// prints "warn" or "safe" rather than a bare number.
QString ruleName(Co2Rule rule)
{
    switch (rule) {
    case Co2Rule::Warn:
        return QStringLiteral("warn");
    case Co2Rule::Warned:
        return QStringLiteral("warned");
    case Co2Rule::Safe:
        return QStringLiteral("safe");
    }
    // Reached when the value matches none of the three cases. No row expects "?", so such a value
    // fails the test.
    return QStringLiteral("?");
}

} // namespace

// Qt Test runs each slot once per row that its _data partner adds. QFETCH looks a column up by
// name and type, so both must agree with addColumn. The fixture keeps no state, and rows can be
// added or reordered freely.
class TestRules : public QObject {
    Q_OBJECT
private slots:
    void co2Arrows_data();
    void co2Arrows();
    void leak_data();
    void leak();
    void temperatureArrows_data();
    void temperatureArrows();
    void heatingRule_data();
    void heatingRule();
    void lightChange_data();
    void lightChange();
    void co2Warning_data();
    void co2Warning();
    void warnOnce_data();
    void warnOnce();
};

// A level runs from 0 to 10 in steps of one, and an arrow at its end returns the level unchanged:
// 10 raised is 10, 0 lowered is 0.
void TestRules::co2Arrows_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("raised");
    QTest::addColumn<int>("lowered");
    QTest::newRow("none added: down stays at 0") << 0 << 1 << 0;
    QTest::newRow("one step") << 1 << 2 << 0;
    QTest::newRow("last safe level") << 8 << 9 << 7;
    QTest::newRow("first dangerous level") << 9 << 10 << 8;
    QTest::newRow("top: up stays at 10") << 10 << 10 << 9;
}

void TestRules::co2Arrows()
{
    QFETCH(int, level);
    QFETCH(int, raised);
    QFETCH(int, lowered);
    QCOMPARE(co2Raised(level), raised);
    QCOMPARE(co2Lowered(level), lowered);
}

// The leak takes one step down as long as the level is above 3: 4 becomes 3, and 3 stays.
void TestRules::leak_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("leaked");
    QTest::newRow("top leaks a step") << 10 << 9;
    QTest::newRow("danger leaks to safety") << 9 << 8;
    QTest::newRow("just above the floor") << 4 << 3;
    QTest::newRow("at the floor it stays") << 3 << 3;
    // Guards against a floor written as a plain maximum, which would lift 2 to 3. A level already
    // under the floor must come back as it was.
    QTest::newRow("below the floor it stays") << 2 << 2;
    QTest::newRow("none added") << 0 << 0;
}

void TestRules::leak()
{
    QFETCH(int, level);
    QFETCH(int, leaked);
    QCOMPARE(co2Leaked(level), leaked);
}

// Arrows move the water by 5 C. The upper limit is fixed at 45, while the lower one is passed in
// as minTemp, because a heating lamp raises it from 5 to 10. Raising takes no minimum.
void TestRules::temperatureArrows_data()
{
    QTest::addColumn<int>("temp");
    QTest::addColumn<int>("minTemp");
    QTest::addColumn<int>("raised");
    QTest::addColumn<int>("lowered");
    QTest::newRow("start, lamp far") << 25 << 5 << 30 << 20;
    QTest::newRow("coldest: down stays at 5") << 5 << 5 << 10 << 5;
    QTest::newRow("10 C goes down to 5 C with the lamp far") << 10 << 5 << 15 << 5;
    // Same 10 C as the row before, but with a minimum of 10: the minimum alone decides whether the
    // down arrow still works.
    QTest::newRow("10 C stays while the lamp heats") << 10 << 10 << 15 << 10;
    QTest::newRow("15 C goes down to 10 C while the lamp heats") << 15 << 10 << 20 << 10;
    QTest::newRow("hottest: up stays at 45") << 45 << 5 << 45 << 40;
}

void TestRules::temperatureArrows()
{
    QFETCH(int, temp);
    QFETCH(int, minTemp);
    QFETCH(int, raised);
    QFETCH(int, lowered);
    QCOMPARE(tempRaised(temp), raised);
    QCOMPARE(tempLowered(temp, minTemp), lowered);
}

// Position counts in steps of 2 cm, so 14 is the 28 cm of the row name. The rows straddle both
// limits: white heats at 14 and no longer at 15, red heats at 7 and no longer at 8.
void TestRules::heatingRule_data()
{
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("temp");
    QTest::addColumn<int>("minTemp");
    QTest::addColumn<int>("heatedTemp");
    QTest::newRow("white at 28 cm warms 5 C to 10 C") << WhitePower << 14 << 5 << 10 << 10;
    // Heating lifts water that is colder than the new minimum and leaves warmer water alone: 25
    // stays 25.
    QTest::newRow("white at 28 cm leaves 25 C") << WhitePower << 14 << 25 << 10 << 25;
    QTest::newRow("white at 10 cm heats") << WhitePower << 5 << 5 << 10 << 10;
    // Out of heating range the minimum drops back to 5, but the water does not cool by itself: 10
    // stays 10.
    QTest::newRow("white at 30 cm allows 5 C, keeps 10 C") << WhitePower << 15 << 10 << 5 << 10;
    QTest::newRow("white far leaves 5 C") << WhitePower << 100 << 5 << 5 << 5;
    QTest::newRow("red at 14 cm heats") << RedPower << 7 << 5 << 10 << 10;
    QTest::newRow("red at 16 cm does not") << RedPower << 8 << 5 << 5 << 5;
    QTest::newRow("blue never, even nearest") << BluePower << 5 << 5 << 5 << 5;
    QTest::newRow("green never") << GreenPower << 5 << 5 << 5 << 5;
    QTest::newRow("candle never") << CandlePower << 5 << 5 << 5 << 5;
}

void TestRules::heatingRule()
{
    QFETCH(int, power);
    QFETCH(int, position);
    QFETCH(int, temp);
    QFETCH(int, minTemp);
    QFETCH(int, heatedTemp);
    // Position comes before power here, the other way round from the columns. Both are int, so a
    // swap would compile and quietly test something else.
    const Heating h = heating(position, power, temp);
    QCOMPARE(h.minTemp, minTemp);
    QCOMPARE(h.waterTemp, heatedTemp);
}

// A click on the lamp changes the source and applies the heating rule for
// the new one where the lamp stands.
void TestRules::lightChange_data()
{
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("temp");
    QTest::addColumn<int>("newPower");
    QTest::addColumn<int>("minTemp");
    QTest::addColumn<int>("heatedTemp");
    QTest::newRow("red to white at 20 cm warms 5 C to 10 C") << RedPower << 10 << 5 << WhitePower << 10 << 10;
    // Losing the heating lamp lowers the minimum from 10 to 5, yet the water keeps its 10 C. The
    // pupil can then cool it with the arrow.
    QTest::newRow("white to candle at 20 cm allows 5 C, keeps 10 C") << WhitePower << 10 << 10 << CandlePower << 5 << 10;
    QTest::newRow("blue to red at 14 cm heats") << BluePower << 7 << 5 << RedPower << 10 << 10;
    QTest::newRow("blue to red at 16 cm does not") << BluePower << 8 << 5 << RedPower << 5 << 5;
    QTest::newRow("red to white far away") << RedPower << 100 << 5 << WhitePower << 5 << 5;
}

void TestRules::lightChange()
{
    QFETCH(int, power);
    QFETCH(int, position);
    QFETCH(int, temp);
    QFETCH(int, newPower);
    QFETCH(int, minTemp);
    QFETCH(int, heatedTemp);
    // QCOMPARE leaves the function when it fails, so the heating below is checked just for a
    // source that the click really leads to.
    QCOMPARE(nextLightPower(power), newPower);
    const Heating h = heating(position, newPower, temp);
    QCOMPARE(h.minTemp, minTemp);
    QCOMPARE(h.waterTemp, heatedTemp);
}

// The answer depends on the level and on whether a warning is already out. Up to 8 it is safe
// whatever the flag says; from 9 on the flag decides between "warn" and "warned".
void TestRules::co2Warning_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<QString>("rule");
    QTest::newRow("none added") << 0 << false << "safe";
    QTest::newRow("last safe level ends a warning") << 8 << true << "safe";
    QTest::newRow("first dangerous level warns") << 9 << false << "warn";
    QTest::newRow("9 after the warning: nothing new") << 9 << true << "warned";
    QTest::newRow("10 after the warning: nothing new") << 10 << true << "warned";
    QTest::newRow("10 without a warning warns") << 10 << false << "warn";
}

void TestRules::co2Warning()
{
    QFETCH(int, level);
    QFETCH(bool, warned);
    QFETCH(QString, rule);
    QCOMPARE(ruleName(co2Rule(level, warned)), rule);
}

// The levels of successive recomputations, and how often the pupil is warned.
void TestRules::warnOnce_data()
{
    // Traced for 8, 9, 8, 9: safe, warn, safe, warn. The second 8 clears the flag, so the second 9
    // counts again and the row expects 2 warnings with the flag set at the end.
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<bool>("warnedAtEnd");
    QTest::newRow("8 to 9 warns") << QList<int>{8, 9} << 1 << true;
    QTest::newRow("9 to 10 and back to 9 warns once") << QList<int>{8, 9, 10, 9} << 1 << true;
    QTest::newRow("the leak to 8 ends the danger") << QList<int>{9, 8} << 1 << false;
    QTest::newRow("9 to 8 and back to 9 warns again") << QList<int>{8, 9, 8, 9} << 2 << true;
    QTest::newRow("recomputing at 9 again and again warns once") << QList<int>{9, 9, 9, 9} << 1 << true;
}

void TestRules::warnOnce()
{
    QFETCH(QList<int>, levels);
    QFETCH(int, warnings);
    QFETCH(bool, warnedAtEnd);
    bool warned = false;
    int shown = 0;
    for (int level : levels) {
        // The flag from the previous round goes back in, as the rule itself remembers nothing
        // between calls.
        const Co2Rule rule = co2Rule(level, warned);
        shown += rule == Co2Rule::Warn;
        // Both Warn and Warned keep the flag set; a safe level clears it. Setting it on Warn alone
        // would lose it at the next dangerous level, and 9, 9, 9, 9 would warn twice.
        warned = rule != Co2Rule::Safe;
    }
    QCOMPARE(shown, warnings);
    QCOMPARE(warned, warnedAtEnd);
}

// The rules need no window, so the test runs on a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
