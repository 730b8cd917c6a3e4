// Fuzzing the conversion of typed text to a number. Whatever a pupil types or
// pastes must give a number or a clear refusal: never a crash, and never a
// number other than the one written.
//
// The first byte chooses a locale with a decimal point or with a decimal
// comma; the rest is the text, as UTF-8.

#include "errortypes.h"
#include "numconv.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A second opinion for short plain numbers: the C library's own reading,
// cut toward zero. Up to 15 digits the two must agree.
bool checkAgainstLibrary(const QString& text, const QLocale& locale, std::int32_t value)
{
    std::string plain = text.toStdString();
    const std::string separator = locale.decimalPoint().toStdString();
    int digits = 0;
    for (char c : plain)
        digits += c >= '0' && c <= '9';
    if (digits > 15)
        return true;
    if (separator != ".") {
        const auto at = plain.find(separator);
        if (at != std::string::npos)
            plain.replace(at, separator.size(), ".");
    }
    const char* start = plain.c_str();
    char* end = nullptr;
    const long double read = std::strtold(start, &end);
    while (*end == ' ')
        ++end;
    if (*end != '\0')
        return false; // ours took a text the library does not
    return std::trunc(read) == static_cast<long double>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QLocale point(QLocale::English, QLocale::UnitedKingdom);
    static const QLocale comma(QLocale::German, QLocale::Germany);
    if (size == 0)
        return 0;
    const QLocale& locale = (data[0] & 1) ? comma : point;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    try {
        const std::int32_t value = textToInt32(text, locale);
        if (!checkAgainstLibrary(text, locale, value))
            __builtin_trap();
    } catch (const ConvertError& e) {
        // Every refusal names the text, shortened when long.
        const QString& message = e.message();
        if (!message.startsWith(QLatin1Char('\'')) || message.size() > 120)
            __builtin_trap();
    }
    return 0;
}
