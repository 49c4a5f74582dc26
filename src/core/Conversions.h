#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace balvestra {

// Text to number. Seat counts and "is this class full" tests use the leading
// value; anything that must be a number as a whole (the passenger count, the
// aircraft count, list entries, a typed passenger number) uses the strict one.

// Blanks, tabs and line breaks anywhere are ignored, then the longest leading
// run that reads as a decimal number is taken. Never fails: 0 when there is none.
double LeadingValue(std::string_view text);

// The whole text (blanks around it allowed) must be a finite decimal number:
// optional sign, digits, optional "." and digits, optional exponent.
// No hexadecimal prefixes and no group separators.
std::optional<double> StrictNumber(std::string_view text);

// StrictNumber rounded to a whole number, halves to the even neighbour
// (2.5 -> 2, 3.5 -> 4). Fails when the rounded value does not fit 32 bits.
std::optional<std::int32_t> StrictWhole32(std::string_view text);

// Rounds half to even, as every whole-number target does.
double RoundHalfEven(double value);

// Number to text.

// Shortest decimal form: whole values as plain digits, "-" for negatives,
// fractions with "." and no trailing zeros.
std::string PlainText(double value);

// The four number patterns the program prints with: "000", "00", "###,###"
// and "#,###,##0.##". Any other pattern is a programming error and throws
// std::invalid_argument.
std::string FormatPattern(double value, std::string_view pattern);

inline constexpr std::string_view kPatternThreeDigits = "000";
inline constexpr std::string_view kPatternTwoDigits = "00";
inline constexpr std::string_view kPatternPounds = "###,###";
inline constexpr std::string_view kPatternKilograms = "#,###,##0.##";

}  // namespace balvestra
