// Fuzzes the four number patterns and the plain text form. The input's first
// byte chooses how the value is made from the next eight (raw bits, a table
// of awkward values, values at a rounding tie, nudged by a few steps); the
// rest of the input is tried as a pattern of its own.

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "core/Conversions.h"

namespace {

using balvestra::fuzz::Require;
using Limits = std::numeric_limits<double>;

constexpr std::array<double, 30> kAwkwardValues = {
    0.0,
    -0.0,
    Limits::quiet_NaN(),
    -Limits::quiet_NaN(),
    Limits::infinity(),
    -Limits::infinity(),
    Limits::max(),
    -Limits::max(),
    Limits::min(),
    Limits::denorm_min(),
    -Limits::denorm_min(),
    0.5,
    -0.5,
    1.5,
    2.5,
    0.005,
    0.015,
    0.125,
    999.995,
    999999.5,
    45.359237,
    1000.5,
    1e15,
    9007199254740993.0,
    9223372036854775808.0,
    1e21,
    1e300,
    2147483647.5,
    -2147483648.5,
    4503599627370495.5,
};

// Steps `value` by `steps` representable doubles (negative: downwards).
double Nudge(double value, int steps) {
  const double toward = steps < 0 ? -Limits::infinity() : Limits::infinity();
  for (int i = 0; i < std::abs(steps); ++i) value = std::nextafter(value, toward);
  return value;
}

double ValueFromBytes(std::string_view& input) {
  if (input.empty()) return 0;
  const auto mode = static_cast<std::uint8_t>(input.front());
  input.remove_prefix(1);
  std::uint64_t bits = 0;
  for (int i = 0; i < 8 && !input.empty(); ++i) {
    bits |= std::uint64_t{static_cast<std::uint8_t>(input.front())} << (8 * i);
    input.remove_prefix(1);
  }
  const int steps = static_cast<int>(mode >> 4) - 8;  // -8 .. 7
  // A signed whole number of up to 44 bits, enough to reach every digit group.
  const auto whole = static_cast<double>(static_cast<std::int64_t>(bits << 20) >> 20);
  switch (mode % 5) {
    case 0:
      return std::bit_cast<double>(bits);
    case 1:
      return kAwkwardValues[bits % kAwkwardValues.size()];
    case 2:  // a whole-number tie
      return Nudge(whole + 0.5, steps);
    case 3:  // a tie at the second decimal
      return Nudge(whole / 100 + 0.005, steps);
    default:
      return Nudge(kAwkwardValues[bits % kAwkwardValues.size()], steps);
  }
}

bool IsDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

double Strtod(std::string_view number) {
  const std::string copy(number);
  return std::strtod(copy.c_str(), nullptr);
}

// The value the patterns print: non-finite values print as zero.
double Printed(double value) { return std::isfinite(value) ? value : 0.0; }

// The printed magnitude may differ from |value| by at most half a unit of its
// last place; the sign is shown exactly when the printed magnitude is not zero.
void CheckMagnitude(double value, double printed, bool minus, double halfUnit,
                    std::string_view text) {
  const double magnitude = std::fabs(Printed(value));
  // strtod of a printed decimal is off by at most half a step of the double.
  const double step = magnitude == Limits::max()
                          ? magnitude - std::nextafter(magnitude, 0.0)
                          : std::nextafter(magnitude, Limits::max()) - magnitude;
  const double slack = halfUnit * 1e-9 + 2 * step;
  Require(std::fabs(printed - magnitude) <= halfUnit + slack,
          "the pattern prints the value, rounded", text);
  Require(minus == (Printed(value) < 0 && printed != 0),
          "the pattern shows '-' exactly for a negative, nonzero result", text);
}

// Digits grouped by three from the right with ','; no leading zero unless the
// whole number is "0" and `zeroAllowed`.
std::optional<std::string> Ungroup(std::string_view grouped, bool zeroAllowed) {
  std::string digits;
  std::size_t groupLength = 0;
  bool first = true;
  for (const char c : grouped) {
    if (c == ',') {
      if (groupLength == 0 || (first && groupLength > 3) || (!first && groupLength != 3)) {
        return std::nullopt;
      }
      first = false;
      groupLength = 0;
    } else if (c >= '0' && c <= '9') {
      digits += c;
      ++groupLength;
    } else {
      return std::nullopt;
    }
  }
  if (groupLength == 0 || (first && groupLength > 3) || (!first && groupLength != 3)) {
    return std::nullopt;
  }
  if (digits.front() == '0' && !(zeroAllowed && digits == "0")) return std::nullopt;
  return digits;
}

std::string_view TakeMinus(std::string_view& text) {
  if (text.starts_with('-')) {
    text.remove_prefix(1);
    return "-";
  }
  return {};
}

// "000" and "00": zero-filled to `width`, never cut. Returns the digits.
std::string CheckZeroFilled(double value, std::string_view pattern, std::size_t width) {
  const std::string text = balvestra::FormatPattern(value, pattern);
  std::string_view rest = text;
  const bool minus = !TakeMinus(rest).empty();
  Require(IsDigits(rest), "a zero-filled pattern prints only digits and a leading '-'", text);
  Require(rest.size() >= width, "a zero-filled pattern fills to its width", text);
  Require(rest.size() == width || rest.front() != '0',
          "a zero-filled pattern has no zeros beyond its width", text);
  CheckMagnitude(value, Strtod(rest), minus, 0.5, text);
  return std::string(rest);
}

// "###,###": returns the digits without the separators.
std::string CheckPounds(double value) {
  const std::string text = balvestra::FormatPattern(value, balvestra::kPatternPounds);
  Require(text.find_first_not_of("0123456789,-") == std::string::npos &&
              text.find('-', 1) == std::string::npos,
          "\"###,###\" prints only digits, ',' and a leading '-'", text);
  if (text.empty()) {
    CheckMagnitude(value, 0, false, 0.5, text);
    return "0";
  }
  std::string_view rest = text;
  const bool minus = !TakeMinus(rest).empty();
  const std::optional<std::string> digits = Ungroup(rest, false);
  Require(digits.has_value(), "\"###,###\" groups by three and prints no zero value", text);
  CheckMagnitude(value, Strtod(*digits), minus, 0.5, text);
  return *digits;
}

void CheckKilograms(double value) {
  const std::string text = balvestra::FormatPattern(value, balvestra::kPatternKilograms);
  const std::size_t point = text.find('.');
  Require(point != std::string::npos && text.find('.', point + 1) == std::string::npos,
          "\"#,###,##0.##\" contains exactly one '.'", text);
  const std::string_view decimals = std::string_view(text).substr(point + 1);
  Require(decimals.size() <= 2, "\"#,###,##0.##\" prints at most two decimals", text);
  Require(decimals.empty() || (IsDigits(decimals) && decimals.back() != '0'),
          "\"#,###,##0.##\" drops trailing zero decimals", text);
  std::string_view whole = std::string_view(text).substr(0, point);
  const bool minus = !TakeMinus(whole).empty();
  const std::optional<std::string> digits = Ungroup(whole, true);
  Require(digits.has_value(), "\"#,###,##0.##\" groups by three with one digit at least", text);
  const std::string number = *digits + "." + std::string(decimals);
  CheckMagnitude(value, Strtod(number), minus, 0.005, text);
}

void CheckPlainText(double value) {
  const std::string text = balvestra::PlainText(value);
  if (!std::isfinite(value)) return;
  const std::optional<double> back = balvestra::StrictNumber(text);
  Require(back.has_value() && *back == value, "PlainText reads back to the same number", text);
  if (value == std::trunc(value) && std::fabs(value) < 1e15) {
    std::string_view digits = text;
    TakeMinus(digits);
    Require(IsDigits(digits) && (digits == "0" || digits.front() != '0'),
            "PlainText prints whole values as plain digits", text);
  }
  const std::string_view mantissa = std::string_view(text).substr(0, text.find_first_of("eE"));
  if (mantissa.find('.') != std::string_view::npos) {
    Require(mantissa.back() != '0' && mantissa.back() != '.',
            "PlainText prints no trailing zero decimals", text);
  }
}

void CheckOtherPattern(double value, std::string_view pattern) {
  const bool known =
      pattern == balvestra::kPatternThreeDigits || pattern == balvestra::kPatternTwoDigits ||
      pattern == balvestra::kPatternPounds || pattern == balvestra::kPatternKilograms;
  if (known) return;
  bool threw = false;
  try {
    balvestra::FormatPattern(value, pattern);
  } catch (const std::invalid_argument&) {
    threw = true;
  }
  Require(threw, "an unknown pattern throws std::invalid_argument", pattern);
}

std::string_view WithoutLeadingZeros(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? "0" : digits.substr(first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const double value = ValueFromBytes(input);

  const std::string three = CheckZeroFilled(value, balvestra::kPatternThreeDigits, 3);
  const std::string two = CheckZeroFilled(value, balvestra::kPatternTwoDigits, 2);
  const std::string pounds = CheckPounds(value);
  Require(WithoutLeadingZeros(three) == pounds && WithoutLeadingZeros(two) == pounds,
          "every whole-number pattern rounds the same way", three + " " + two + " " + pounds);
  CheckKilograms(value);
  CheckPlainText(value);

  const double rounded = balvestra::RoundHalfEven(value);
  Require(std::isnan(value) ? std::isnan(rounded) : rounded == std::nearbyint(value),
          "RoundHalfEven rounds half to even", balvestra::PlainText(value));

  CheckOtherPattern(value, input);
  return 0;
}
