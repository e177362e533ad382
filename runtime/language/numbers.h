#pragma once
// The language's whole-number types and the one text-to-number conversion.
//
// Integer is 16 bits and Long 32 bits, as the lessons declare them. Every arithmetic step is
// checked: a result that does not fit raises run-time error 6 (overflow), never C++ signed
// overflow.
#include <QString>
#include <cstdint>
#include <limits>

#include "runtime/language/errors.h"

namespace rt {

namespace detail {
template <typename T>
T checkedNarrow(std::int64_t value)
{
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        raise(ErrorNumber::Overflow);
    return static_cast<T>(value);
}
} // namespace detail

template <typename T>
class CheckedInt {
public:
    using value_type = T;
    constexpr CheckedInt() = default;
    constexpr CheckedInt(T v) : v_(v) {} // NOLINT: implicit like the language's own numbers

    static CheckedInt from(std::int64_t value) { return CheckedInt(detail::checkedNarrow<T>(value)); }

    constexpr T value() const { return v_; }
    constexpr operator T() const { return v_; } // NOLINT

    friend CheckedInt operator+(CheckedInt a, CheckedInt b) { return from(std::int64_t{a.v_} + b.v_); }
    friend CheckedInt operator-(CheckedInt a, CheckedInt b) { return from(std::int64_t{a.v_} - b.v_); }
    friend CheckedInt operator*(CheckedInt a, CheckedInt b) { return from(std::int64_t{a.v_} * b.v_); }
    CheckedInt& operator+=(CheckedInt o) { return *this = *this + o; }
    CheckedInt& operator-=(CheckedInt o) { return *this = *this - o; }
    CheckedInt& operator++() { return *this += CheckedInt(1); }

private:
    T v_ = 0;
};

using Integer = CheckedInt<std::int16_t>;
using Long = CheckedInt<std::int32_t>;

// Text to a whole number, as a Japanese desktop writes it: white space around it, an optional
// sign, digits with or without grouping commas, and an optional fraction that rounds to the nearest
// whole number (a half to the even one); all of it half or full width. Empty text or text that is
// no number raises error 13 (type mismatch), a value out of range error 6.
Integer CInt(const QString& text);
Long CLng(const QString& text);

// A whole number as text, with no leading blank.
QString Text(std::int64_t value);

// A computed value to the nearest Integer, a half to the even one; out of range is error 6.
Integer CInt(double value);

// Text to a Single: what CInt takes, not rounded, or with the exponent that SingleText may write.
float CSng(const QString& text);
// A Single as text: up to seven significant digits, no leading blank.
QString SingleText(float value);

} // namespace rt
