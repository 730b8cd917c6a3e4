#pragma once
// The errors a handler can raise. Each carries the message the pupil sees in
// the error box, in the pupil's language; nothing is returned as an error
// code.

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <string>

class Error : public std::exception {
public:
    explicit Error(QString message);
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_message;
    std::string m_utf8;
};

// A table index or a converted value outside its declared range.
class RangeError : public Error {
public:
    RangeError() : Error(QCoreApplication::translate("Errors", "Range check error")) {}
};

// Integer arithmetic whose result does not fit its type.
class OverflowError : public Error {
public:
    OverflowError() : Error(QCoreApplication::translate("Errors", "Integer overflow")) {}
};

// Text that is no number, or a number no integer can hold.
class ConvertError : public Error {
public:
    using Error::Error;
};

// An operation of the system that failed (a printer that will not print).
class PlatformError : public Error {
public:
    using Error::Error;
};
