#include "numconv.h"

#include "errortypes.h"

#include <QCoreApplication>

#include <limits>

namespace {

// A message box can show a line or two; a long paste is cut to its start.
constexpr qsizetype LongestQuoted = 50;

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

[[noreturn]] void notANumber(const QString& text)
{
    throw ConvertError(QCoreApplication::translate("NumberConversion", "'%1' is not a valid floating point value")
                           .arg(quotedForMessage(text)));
}

[[noreturn]] void tooLarge(const QString& text)
{
    throw ConvertError(
        QCoreApplication::translate("NumberConversion", "'%1' is too large a number").arg(quotedForMessage(text)));
}

} // namespace

QString quotedForMessage(const QString& text)
{
    if (text.size() <= LongestQuoted)
        return text;
    return text.left(LongestQuoted - 3) + QStringLiteral("...");
}

std::int32_t textToInt32(const QString& text, const QLocale& locale)
{
    const QString separator = locale.decimalPoint();
    const qsizetype end = text.size();
    qsizetype i = 0;

    while (i < end && text[i] == QLatin1Char(' '))
        ++i;

    bool negative = false;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }

    // The value is 0.d1d2d3... x 10^point, where d1 is the first digit that is
    // not a zero. Only the first 20 such digits are kept: a whole number of
    // more than 19 digits is too large anyway, and the rest of a fraction is
    // cut off.
    constexpr int Kept = 20;
    char significant[Kept];
    int kept = 0;
    bool anyNonZero = false;
    qint64 point = 0;
    bool anyDigit = false;
    bool afterSeparator = false;

    for (;;) {
        if (i < end && isAsciiDigit(text[i])) {
            const char d = char(text[i].unicode() - '0');
            anyDigit = true;
            if (d != 0 || anyNonZero) {
                anyNonZero = true;
                if (kept < Kept)
                    significant[kept++] = d;
                if (!afterSeparator)
                    ++point;
            } else if (afterSeparator) {
                --point; // a zero between the separator and the first other digit
            }
            ++i;
        } else if (!afterSeparator && !separator.isEmpty() && QStringView(text).mid(i).startsWith(separator)) {
            afterSeparator = true;
            i += separator.size();
        } else {
            break;
        }
    }
    if (!anyDigit)
        notANumber(text);

    qint64 exponent = 0;
    if (i < end && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            negativeExponent = text[i] == QLatin1Char('-');
            ++i;
        }
        if (i >= end || !isAsciiDigit(text[i]))
            notANumber(text);
        // Past a billion the exponent's size no longer changes the answer.
        while (i < end && isAsciiDigit(text[i])) {
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (text[i].unicode() - '0');
            ++i;
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    while (i < end && text[i] == QLatin1Char(' '))
        ++i;
    if (i != end)
        notANumber(text);

    // The number of digits before the decimal point once the exponent is applied.
    const qint64 wholeDigits = anyNonZero ? point + exponent : 0;
    if (wholeDigits > 19)
        tooLarge(text);
    std::uint64_t magnitude = 0;
    for (qint64 k = 0; k < wholeDigits; ++k)
        magnitude = magnitude * 10 + (k < kept ? std::uint64_t(significant[k]) : 0);

    constexpr std::uint64_t Int64Max = std::uint64_t(std::numeric_limits<std::int64_t>::max());
    if (magnitude > Int64Max + (negative ? 1 : 0))
        tooLarge(text);
    const std::int64_t value = negative ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);

    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw ConvertError(
            QCoreApplication::translate("NumberConversion", "'%1' is out of range (-2147483648 to 2147483647)")
                .arg(quotedForMessage(text)));
    return std::int32_t(value);
}
