#include "core/Conversions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "core/DecimalNumber.h"
#include "core/Text.h"

namespace balvestra {
namespace {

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
  return FixedDecimals(std::fabs(value), decimals);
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

double LeadingValue(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') compact += c;
  }
  const std::size_t length = DecimalNumberLength(compact);
  if (length == 0) return 0;
  const std::string_view number(compact.data(), length);
  if (auto value = DecimalNumberValue(number, TinyNumbers::ReadAsZero)) return *value;
  // Too large for a double: saturate rather than fail, this rule never fails.
  return number.front() == '-' ? std::numeric_limits<double>::lowest()
                               : std::numeric_limits<double>::max();
}

std::optional<double> StrictNumber(std::string_view text) {
  const std::string_view trimmed = TrimBlanks(text);
  return DecimalNumber(trimmed, TinyNumbers::ReadAsZero);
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
