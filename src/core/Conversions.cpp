/*
 * Reads numbers from text and writes them back as text. Reading rests on one grammar:
 * NumberPrefixLength measures how much of a text is a number, and ParseNumber turns that stretch
 * into a double. LeadingValue accepts whatever prefix fits and returns a number even for bad
 * input, while StrictNumber and StrictWhole32 need the whole text to fit and otherwise return
 * nothing. Writing goes through FormatPattern to one helper per pattern, built on FixedDigits, or
 * through PlainText. The functions share no state, so they can be called in any order.
 */
#include "core/Conversions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "core/Text.h"

namespace balvestra {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest prefix of `text` that reads as a decimal number
// (sign, digits, optional fraction, optional exponent); 0 when there is none.
std::size_t NumberPrefixLength(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  // Digits on one side of the point are enough: "5." and ".5" are numbers, a lone sign or point is
  // not.
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t exponentStart = j;
    while (j < text.size() && IsDigit(text[j])) ++j;
    // An exponent counts only with at least one digit, so "12e+" gives length 2 and the "e+" stays
    // outside the number.
    if (j > exponentStart) i = j;
  }
  return i;
}

// Decimal order of magnitude of a number text matching the grammar (no sign):
// the power of ten of its first significant digit. Only called for numbers a
// double cannot hold, so it tells overflow from underflow.
long long OrderOfMagnitude(std::string_view number) {
  const auto exponentAt = number.find_first_of("eE");
  const std::string_view mantissa = number.substr(0, exponentAt);
  long long exponent = 0;
  if (exponentAt != std::string_view::npos) {
    std::size_t i = exponentAt + 1;
    const bool negative = i < number.size() && number[i] == '-';
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
    for (; i < number.size(); ++i) {
      // The cap keeps a long run of exponent digits from overflowing; it is far beyond the range
      // of a double, so the sign of the result still holds for texts of ordinary length.
      exponent = std::min<long long>(exponent * 10 + (number[i] - '0'), 1'000'000'000LL);
    }
    if (negative) exponent = -exponent;
  }
  const auto point = mantissa.find('.');
  const std::string_view whole = mantissa.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
  const auto firstWhole = whole.find_first_not_of('0');
  if (firstWhole != std::string_view::npos) {
    // For "123.4e400" this is 400 + 3 - 1 = 402; leading zeros of the whole part do not count.
    return exponent + static_cast<long long>(whole.size() - firstWhole) - 1;
  }
  const auto firstFraction = fraction.find_first_not_of('0');
  if (firstFraction == std::string_view::npos) return 0;
  // For "0.001e-400" two zeros precede the 1, which gives -400 - 2 - 1 = -403.
  return exponent - static_cast<long long>(firstFraction) - 1;
}

// Parses a text already known to match the number grammar. Locale-independent.
// Returns nothing when the magnitude is beyond a double; numbers too small for
// one read as 0.
std::optional<double> ParseNumber(std::string_view number) {
  bool negative = false;
  // The sign is taken off first because from_chars refuses a leading '+' and OrderOfMagnitude
  // expects none.
  if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
    negative = number.front() == '-';
    number.remove_prefix(1);
  }
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    // from_chars reports both overflow and underflow.
    if (OrderOfMagnitude(number) > 0) return std::nullopt;
    value = 0;
  } else if (error != std::errc{} || end != number.data() + number.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

std::string GroupThousands(std::string_view digits) {
  std::string grouped;
  grouped.reserve(digits.size() + digits.size() / 3);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: "1234567" gets one at i = 1
    // (six left) and i = 4 (three left). Testing i > 0 keeps "123" from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

// |value| in fixed notation with `decimals` places, rounded on its exact
// binary value.
std::string FixedDigits(double value, int decimals) {
  // The largest double has 309 digits before the point, so the buffer holds any value with the 0
  // or 2 decimals used here.
  std::array<char, 400> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                    std::chars_format::fixed, decimals);
  return std::string(buffer.data(), result.ptr);
}

bool AllZeros(std::string_view digits) {
  return digits.find_first_not_of("0.") == std::string_view::npos;
}

// The width counts digits without the sign: -7 at width 3 gives "-007". A value that rounds to
// zero loses its minus, so -0.3 gives "000".
std::string ZeroFilled(double value, std::size_t width) {
  std::string digits = FixedDigits(value, 0);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  const bool negative = value < 0 && !AllZeros(digits);
  return negative ? "-" + digits : digits;
}

// A value that rounds to zero gives an empty text, which also means the minus below never stands
// before a zero.
std::string Pounds(double value) {
  const std::string digits = FixedDigits(value, 0);
  if (AllZeros(digits)) return {};
  std::string text = value < 0 ? "-" : "";
  text += GroupThousands(digits);
  return text;
}

std::string Kilograms(double value) {
  const std::string fixed = FixedDigits(value, 2);
  const auto point = fixed.find('.');
  std::string decimals = fixed.substr(point + 1);
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  std::string text = value < 0 && !AllZeros(fixed) ? "-" : "";
  text += GroupThousands(fixed.substr(0, point));
  // The point is written even when no decimals remain: 1234.5 gives "1,234.5" and 5 gives "5.".
  text += '.';
  text += decimals;
  return text;
}

}  // namespace

// Blanks are dropped inside the number too, so "1 200 lb" reads as 1200; a text that does not
// start with a number reads as 0.
double LeadingValue(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') compact += c;
  }
  const std::size_t length = NumberPrefixLength(compact);
  if (length == 0) return 0;
  const std::string_view number(compact.data(), length);
  if (auto value = ParseNumber(number)) return *value;
  // Too large for a double: saturate rather than fail, this rule never fails.
  return number.front() == '-' ? std::numeric_limits<double>::lowest()
                               : std::numeric_limits<double>::max();
}

// Only outer blanks are tolerated: "12 kg" and "1 2" give nothing, as does a number too large for
// a double.
std::optional<double> StrictNumber(std::string_view text) {
  const std::string_view trimmed = TrimBlanks(text);
  if (trimmed.empty() || NumberPrefixLength(trimmed) != trimmed.size()) return std::nullopt;
  return ParseNumber(trimmed);
}

double RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  const double floor = std::floor(value);
  const double fraction = value - floor;
  if (fraction > 0.5) return floor + 1;
  if (fraction < 0.5) return floor;
  // On a tie the even neighbour wins: 2.5 gives 2 and 3.5 gives 4. For -2.5 the floor is -3, which
  // is odd, so the result is -2.
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

std::optional<std::int32_t> StrictWhole32(std::string_view text) {
  const auto number = StrictNumber(text);
  if (!number) return std::nullopt;
  const double rounded = RoundHalfEven(*number);
  // The range is tested after rounding, so 2147483647.4 passes and 2147483647.5 does not. It must
  // come before the cast, which is undefined for a value that does not fit.
  if (rounded < std::numeric_limits<std::int32_t>::min() ||
      rounded > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(rounded);
}

std::string PlainText(double value) {
  if (std::isnan(value)) return "0";
  // Negative zero compares equal to 0 as well, so it never shows a minus.
  if (value == 0) return "0";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Below 1e15 whole doubles are exact and fit a long long; the rest take the shortest text that
  // reads back as the same double, such as "0.1" or "1E+20".
  if (value == std::trunc(value) && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  std::string text(buffer.data(), result.ptr);
  if (const auto e = text.find('e'); e != std::string::npos) text[e] = 'E';
  return text;
}

std::string FormatPattern(double value, std::string_view pattern) {
  // NaN and infinities are formatted as 0, so the pounds pattern gives an empty text for them.
  if (!std::isfinite(value)) value = 0;
  if (pattern == kPatternThreeDigits) return ZeroFilled(value, 3);
  if (pattern == kPatternTwoDigits) return ZeroFilled(value, 2);
  if (pattern == kPatternPounds) return Pounds(value);
  if (pattern == kPatternKilograms) return Kilograms(value);
  throw std::invalid_argument("unknown number pattern: " + std::string(pattern));
}

}  // namespace balvestra
