// Reading the numbers pupils type, in a locale with a decimal point and in
// one with a decimal comma.

#include <QtTest>

#include "errortypes.h"
#include "numconv.h"

namespace {

// Checks textToInt32 from both sides: texts that must give a number, and texts that must raise
// ConvertError with an exact message. The message builders below hold the expected wording, so the
// table of rejected texts also fixes which answer each one gets: not a number, outside 32 bits, or
// too large even for 64 bits. Most tests pass one of the two fixed locales explicitly and so do
// not depend on the machine's settings. The last test instead changes the default locale and puts
// it back.
const QLocale Point(QLocale::English, QLocale::UnitedKingdom);
const QLocale Comma(QLocale::German, QLocale::Germany);

// Expected when the text does not have the form of a number in the given locale, whatever its
// size.
QString notANumber(const QString& text)
{
    return QStringLiteral("'%1' is not a valid floating point value").arg(text);
}

// Expected for well-formed numbers that fit in 64 bits but not in 32, such as 2147483648 or 3e9.
QString outOfRange(const QString& text)
{
    return QStringLiteral("'%1' is out of range (-2147483648 to 2147483647)").arg(text);
}

// Expected for well-formed numbers beyond the 64-bit range, from 9223372036854775808 upwards and
// from -9223372036854775809 downwards.
QString tooLarge(const QString& text)
{
    return QStringLiteral("'%1' is too large a number").arg(text);
}

} // namespace

class TestNumConv : public QObject {
    Q_OBJECT
private slots:
    void numbers_data();
    void numbers();
    void rejected_data();
    void rejected();
    void longPasteIsShortenedInTheMessage();
    void followsTheDefaultLocale();
};

void TestNumConv::numbers_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("whole number") << Point << "100" << 100;
    QTest::newRow("fraction cut off, not rounded") << Point << "100.9" << 100;
    QTest::newRow("just under one") << Point << "0.99" << 0;
    QTest::newRow("negative fraction truncates toward zero") << Point << "-0.5" << 0;
    QTest::newRow("negative whole number") << Point << "-1" << -1;
    QTest::newRow("exponent") << Point << "5e1" << 50;
    QTest::newRow("capital exponent with sign") << Point << "5E+1" << 50;
    QTest::newRow("negative exponent") << Point << "2500e-2" << 25;
    QTest::newRow("exponent that leaves a fraction") << Point << "1e-1" << 0;
    QTest::newRow("plus sign") << Point << "+7" << 7;
    QTest::newRow("blanks around") << Point << "  42  " << 42;
    QTest::newRow("separator without fraction digits") << Point << "5." << 5;
    QTest::newRow("separator without whole digits") << Point << ".5" << 0;
    QTest::newRow("leading zeros") << Point << "007" << 7;
    // Zero stays zero under any exponent, so the size of the exponent alone must not make a text
    // too large.
    QTest::newRow("zero with a huge exponent") << Point << "0e999999" << 0;
    QTest::newRow("tiny number") << Point << "1e-400" << 0;
    // The nearest double to this text is exactly 1, so a conversion that went through a double
    // before cutting the fraction would give 1 instead of 0.
    QTest::newRow("long fraction of nines is still below one") << Point << "0.99999999999999999999999" << 0;
    QTest::newRow("largest 32-bit") << Point << "2147483647" << 2147483647;
    // The fraction is cut before the range is judged: the value lies above the 32-bit maximum but
    // truncates to it.
    QTest::newRow("largest 32-bit with a fraction") << Point << "2147483647.99" << 2147483647;
    // 2147483648 does not fit an int, so the literal is written as long long and the negated value
    // is cast to the column's type.
    QTest::newRow("smallest 32-bit") << Point << "-2147483648" << int(-2147483648LL);
    QTest::newRow("minus zero") << Point << "-0" << 0;
    QTest::newRow("comma: whole number") << Comma << "100" << 100;
    QTest::newRow("comma: fraction") << Comma << "100,9" << 100;
    QTest::newRow("comma: negative fraction") << Comma << "-0,5" << 0;
    QTest::newRow("comma: exponent") << Comma << "2,5e1" << 25;
}

void TestNumConv::numbers()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(textToInt32(text, locale), value);
}

void TestNumConv::rejected_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    // Keeps the arguments in column order and turns the plain literals into QString, the type both
    // text columns hold.
    const auto row = [](const char* name, const QLocale& locale, const QString& text, const QString& message) {
        QTest::newRow(name) << locale << text << message;
    };
    row("letters", Point, "abc", notANumber("abc"));
    row("number then letters", Point, "12abc", notANumber("12abc"));
    row("blanks only", Point, "   ", notANumber("   "));
    row("lone minus", Point, "-", notANumber("-"));
    row("lone plus", Point, "+", notANumber("+"));
    row("lone separator", Point, ".", notANumber("."));
    row("two signs", Point, "--5", notANumber("--5"));
    row("two separators", Point, "1.2.3", notANumber("1.2.3"));
    row("blank inside", Point, "1 0", notANumber("1 0"));
    row("exponent without digits", Point, "5e", notANumber("5e"));
    row("exponent sign without digits", Point, "5e-", notANumber("5e-"));
    row("exponent alone", Point, "e5", notANumber("e5"));
    row("fractional exponent", Point, "1e1.5", notANumber("1e1.5"));
    row("hexadecimal", Point, "0x10", notANumber("0x10"));
    row("infinity", Point, "inf", notANumber("inf"));
    row("not a number", Point, "nan", notANumber("nan"));
    // The comma is this locale's thousands separator, yet it is refused: grouped digits are not
    // read as 1000.
    row("thousands separator", Point, "1,000", notANumber("1,000"));
    row("comma where the locale has a point", Point, "2,5", notANumber("2,5"));
    // The point groups thousands in German, so a reader that skipped separators would turn this
    // into 25. It must be refused instead.
    row("comma: point where the locale has a comma", Comma, "2.5", notANumber("2.5"));
    row("comma: both separators", Comma, "1.000,5", notANumber("1.000,5"));
    // The digits 4 and 2 in another script: only the ASCII digits count, even though Unicode
    // classes these as decimal digits too.
    row("arabic-indic digits", Point, QString::fromUtf8("\u0664\u0662"), notANumber(QString::fromUtf8("\u0664\u0662")));
    row("full-width digits", Point, QString::fromUtf8("\uff15"), notANumber(QString::fromUtf8("\uff15")));
    // Blanks around a number are accepted in numbers_data(), but a tab is not treated as one.
    row("tab before the number", Point, "\t5", notANumber("\t5"));
    row("control character after", Point, QString("5") + QChar(0x07), notANumber(QString("5") + QChar(0x07)));
    // Built from a QChar because a plain C string would end at the nul. The expected message keeps
    // the character in place.
    row("nul character", Point, QString(QChar(0)) + "5", notANumber(QString(QChar(0)) + "5"));
    row("just past 32 bits", Point, "2147483648", outOfRange("2147483648"));
    row("just past 32 bits below", Point, "-2147483649", outOfRange("-2147483649"));
    row("32-bit limit by exponent", Point, "3e9", outOfRange("3e9"));
    // The last value that still gets the out-of-range answer; one more, two rows down, is too
    // large.
    row("largest 64-bit", Point, "9223372036854775807", outOfRange("9223372036854775807"));
    row("smallest 64-bit", Point, "-9223372036854775808", outOfRange("-9223372036854775808"));
    row("just past 64 bits", Point, "9223372036854775808", tooLarge("9223372036854775808"));
    row("just past 64 bits below", Point, "-9223372036854775809", tooLarge("-9223372036854775809"));
    row("twenty digits", Point, "10000000000000000000", tooLarge("10000000000000000000"));
    row("exponent beyond any float", Point, "1e400", tooLarge("1e400"));
    row("negative exponent beyond any float", Point, "-1e400", tooLarge("-1e400"));
    // Here the exponent itself is too big for a 64-bit integer, so reading it must not overflow
    // into a small or negative one.
    row("exponent of a billion digits", Point, "1e99999999999999999999", tooLarge("1e99999999999999999999"));
}

void TestNumConv::rejected()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(QString, message);
    try {
        textToInt32(text, locale);
        // Reached only when the call returns a number. An exception of a type other than
        // ConvertError is not caught here and also fails the test.
        QFAIL("accepted");
    } catch (const ConvertError& e) {
        QCOMPARE(e.message(), message);
    }
}

void TestNumConv::longPasteIsShortenedInTheMessage()
{
    // 100 000 characters: a number far too large, then the same with a
    // letter at its end. Both answers name the text by its first characters.
    const QString digits(100000, QLatin1Char('9'));
    // The shortened text is 47 characters plus three dots, 50 in all.
    const QString start = digits.left(47) + QStringLiteral("...");
    try {
        textToInt32(digits, Point);
        QFAIL("accepted");
    } catch (const ConvertError& e) {
        QCOMPARE(e.message(), tooLarge(start));
    }
    try {
        // One nine makes way for the letter, so the length stays 100 000 and the first 47
        // characters still match start. The answer must be "not valid" instead of "too large", so
        // the text has to be checked to its end before its size is judged.
        textToInt32(digits.left(99999) + QLatin1Char('x'), Point);
        QFAIL("accepted");
    } catch (const ConvertError& e) {
        QCOMPARE(e.message(), notANumber(start));
    }
    // A long fraction is just a number.
    QCOMPARE(textToInt32(QStringLiteral("12.") + digits, Point), 12);
}

void TestNumConv::followsTheDefaultLocale()
{
    // A default-constructed QLocale copies the current default, which is kept here for putting
    // back.
    const QLocale before;
    QLocale::setDefault(Comma);
    // Called without a locale, so the default set above decides. With a decimal point as the
    // default this text would be rejected, as "2,5" is in the table.
    const int comma = textToInt32(QStringLiteral("99,9"));
    // The default locale is shared by the whole process. It is restored before the comparison
    // because a failing QCOMPARE returns at once and would leave the comma locale set.
    QLocale::setDefault(before);
    QCOMPARE(comma, 99);
}

QTEST_GUILESS_MAIN(TestNumConv)
#include "tst_numconv.moc"
