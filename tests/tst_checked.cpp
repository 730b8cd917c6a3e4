// Checked integer arithmetic and tables: the answer where it fits, and the
// error the pupil is shown where it does not, right at the edges of 32 bits.
#include <QtTest>

#include "checked.h"

#include <functional>

namespace {

using Operation = std::function<std::int32_t(std::int32_t, std::int32_t)>;

// Any name other than add, sub and mul selects division, so the "div" rows get there by falling
// through the three tests.
Operation operation(const QString& name)
{
    if (name == QLatin1String("add"))
        return checked::add;
    if (name == QLatin1String("sub"))
        return checked::sub;
    if (name == QLatin1String("mul"))
        return checked::mul;
    return checked::div;
}

// The result as text, or the message of the error raised.
QString outcome(const QString& name, std::int32_t a, std::int32_t b)
{
    // The call sits inside the try because the checked functions report failure by throwing; a
    // value and a message both leave as text, so one result column can hold either.
    try {
        return QString::number(operation(name)(a, b));
    } catch (const Error& e) {
        return e.message();
    }
}

} // namespace

class TestChecked : public QObject {
    Q_OBJECT
private slots:
    void arithmetic_data();
    void arithmetic();
    void tableIndexIsChecked();
};

void TestChecked::arithmetic_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("result");
    const QString overflow = QStringLiteral("Integer overflow");
    QTest::newRow("add: largest sum") << "add" << INT32_MAX - 1 << 1 << QString::number(INT32_MAX);
    QTest::newRow("add: one past the largest") << "add" << INT32_MAX << 1 << overflow;
    QTest::newRow("add: one past the smallest") << "add" << INT32_MIN << -1 << overflow;
    QTest::newRow("sub: smallest difference") << "sub" << INT32_MIN + 1 << 1 << QString::number(INT32_MIN);
    QTest::newRow("sub: one past the smallest") << "sub" << INT32_MIN << 1 << overflow;
    // 0 - (-2147483648) is 2147483648, one more than INT32_MAX, so this subtraction overflows at
    // the upper end.
    QTest::newRow("sub: zero minus the smallest") << "sub" << 0 << INT32_MIN << overflow;
    QTest::newRow("mul: the model's largest product") << "mul" << 30 << 30 << "900";
    // 65536 * 65536 is 2 to the power 32, whose low 32 bits are all zero: a product that merely
    // wrapped would come out as 0.
    QTest::newRow("mul: 65536 squared") << "mul" << 65536 << 65536 << overflow;
    QTest::newRow("mul: smallest times minus one") << "mul" << INT32_MIN << -1 << overflow;
    // -7 / 2 is -3.5, which rounding down would turn into -4.
    QTest::newRow("div: truncates toward zero") << "div" << -7 << 2 << "-3";
    QTest::newRow("div: the model's order, 90 by 16") << "div" << 90 << 16 << "5";
    QTest::newRow("div: by zero") << "div" << 5000 << 0 << "Division by zero";
    // The quotient, 2147483648, does not fit, and plain C++ division is undefined for this pair.
    QTest::newRow("div: smallest by minus one") << "div" << INT32_MIN << -1 << overflow;
}

void TestChecked::arithmetic()
{
    QFETCH(QString, operation);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, result);
    QCOMPARE(outcome(operation, a, b), result);
}

void TestChecked::tableIndexIsChecked()
{
    // Indexed 5 to 45 as the temperature table is; an array from 0.
    CheckedTable<std::int32_t, 5, 45> table;
    table[5] = 1;
    table[45] = 2;
    QCOMPARE(table[5], 1);
    QCOMPARE(table[45], 2);
    // Index 6 has not been written, so this also requires a new table to start out zeroed.
    QCOMPARE(table[6], 0);
    QVERIFY_THROWS_EXCEPTION(RangeError, table[4]);
    QVERIFY_THROWS_EXCEPTION(RangeError, table[46]);
    CheckedArray<std::int32_t, 12> array;
    // Twelve elements have the indices 0 to 11, so -1 and 12 are the nearest bad ones.
    array[11] = 3;
    QCOMPARE(array[11], 3);
    QVERIFY_THROWS_EXCEPTION(RangeError, array[-1]);
    // Written out, not left to the macro, because the message is compared as well.
    try {
        (void)array[12];
        QFAIL("index 12 of 12 elements accepted");
    } catch (const RangeError& e) {
        QCOMPARE(e.message(), QStringLiteral("Range check error"));
    }
}

// Starts without a GUI application object, so no display is needed.
QTEST_GUILESS_MAIN(TestChecked)
#include "tst_checked.moc"
