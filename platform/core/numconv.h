#pragma once
// Reading a number the pupil typed.
//
// The text is a decimal number in the user's locale: blanks around it, an
// optional sign, digits with at most one decimal separator (the locale's, and
// only the locale's), and an optional exponent (e or E, optional sign,
// digits). There must be at least one digit before the exponent. Nothing
// else is a number here: no thousands separators, no hexadecimal, no "inf" or
// "nan", no digits of other scripts, no control characters.
//
// The value is cut off toward zero to a whole number, exactly as written: the
// digits are never rounded through a binary fraction first, so 0.99999999999
// 99999999999 is 0, not 1.
//
// How this differs from QLocale::toDouble(): that accepts group separators
// in places, "inf" and "nan", and rounds long fractions up to the next whole
// number; and it only says "failed", where the pupil needs to be told what
// was wrong with which text.

#include <QLocale>
#include <QString>

#include <cstdint>

// The number in text, truncated toward zero, as a 32-bit integer.
// Raises ConvertError with
//   "'<text>' is not a valid floating point value"  for text that is no number,
//   "'<text>' is too large a number"                 beyond the 64-bit integer range,
//   "'<text>' is out of range (-2147483648 to 2147483647)"  beyond the 32-bit range.
// Texts longer than a line are shortened in the message.
std::int32_t textToInt32(const QString& text, const QLocale& locale = QLocale());

// The text as it appears in a message: itself, or its start followed by "..."
// when it is too long to read in a message box.
QString quotedForMessage(const QString& text);
