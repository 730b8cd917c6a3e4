#pragma once
// Integer arithmetic and table look-ups that raise an error instead of
// wrapping round or reading past the end: the program's formulas are written
// with these wherever a wrong number would otherwise pass unnoticed.

#include "errortypes.h"

#include <array>
#include <cstdint>

namespace checked {

inline std::int32_t add(std::int32_t a, std::int32_t b)
{
    std::int32_t r;
    if (__builtin_add_overflow(a, b, &r))
        throw OverflowError();
    return r;
}

inline std::int32_t sub(std::int32_t a, std::int32_t b)
{
    std::int32_t r;
    if (__builtin_sub_overflow(a, b, &r))
        throw OverflowError();
    return r;
}

inline std::int32_t mul(std::int32_t a, std::int32_t b)
{
    std::int32_t r;
    if (__builtin_mul_overflow(a, b, &r))
        throw OverflowError();
    return r;
}

// Integer division, truncating toward zero.
inline std::int32_t div(std::int32_t a, std::int32_t b)
{
    if (b == 0)
        throw Error(QCoreApplication::translate("Errors", "Division by zero"));
    if (a == INT32_MIN && b == -1)
        throw OverflowError();
    return a / b;
}

} // namespace checked

// A fixed table whose index runs from Low to High (not from 0), checked on
// every access.
template <class T, int Low, int High>
class CheckedTable {
public:
    static constexpr int size = High - Low + 1;

    constexpr CheckedTable() = default;
    constexpr CheckedTable(std::array<T, size> values) : m_values(values) {}

    T& operator[](int index) { return m_values[offset(index)]; }
    const T& operator[](int index) const { return m_values[offset(index)]; }

private:
    static std::size_t offset(int index)
    {
        if (index < Low || index > High)
            throw RangeError();
        return static_cast<std::size_t>(index - Low);
    }
    std::array<T, size> m_values{};
};

// A plain array of N elements with a checked index.
template <class T, int N>
using CheckedArray = CheckedTable<T, 0, N - 1>;
