#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace balvestra {

// Decimal numbers as the program's files and fields write them: an optional
// sign, digits, an optional "." and digits (at least one digit in all), an
// optional exponent ("e" or "E", an optional sign, digits). No blanks, no
// hexadecimal, no group separators, no "inf" or "nan"; the locale plays no
// part.

// How long the longest start of `text` is that reads as such a number; 0 when
// none does. An "e" without digits after it is not part of the number.
std::size_t DecimalNumberLength(std::string_view text);

// What becomes of a number too small for a double ("1e-400"): the value
// fields read it as 0; the aircraft's station lines refuse it, as they refuse
// one too large.
enum class TinyNumbers { ReadAsZero, Refused };

// The value of a text already known to be such a number as a whole. Nothing
// when it is too large for a double, or too small and `tiny` refuses it.
std::optional<double> DecimalNumberValue(std::string_view number, TinyNumbers tiny);

// The value of `text` when all of it is such a number; nothing otherwise.
std::optional<double> DecimalNumber(std::string_view text, TinyNumbers tiny);

// `value` in fixed notation with `decimals` digits after the point (none
// when `decimals` is 0 or less), rounded on its exact binary value; any
// number of digits. "-0.00" stays as it is: callers that show no "-0" say so.
std::string FixedDecimals(double value, int decimals);

}  // namespace balvestra
