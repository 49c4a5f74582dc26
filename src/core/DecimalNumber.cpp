#include "core/DecimalNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace balvestra {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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
    return exponent + static_cast<long long>(whole.size() - firstWhole) - 1;
  }
  const auto firstFraction = fraction.find_first_not_of('0');
  if (firstFraction == std::string_view::npos) return 0;
  return exponent - static_cast<long long>(firstFraction) - 1;
}

}  // namespace

std::size_t DecimalNumberLength(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t exponentStart = j;
    while (j < text.size() && IsDigit(text[j])) ++j;
    if (j > exponentStart) i = j;
  }
  return i;
}

std::optional<double> DecimalNumberValue(std::string_view number, TinyNumbers tiny) {
  bool negative = false;
  if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
    negative = number.front() == '-';
    number.remove_prefix(1);
  }
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    // from_chars reports both overflow and underflow.
    if (tiny == TinyNumbers::Refused || OrderOfMagnitude(number) > 0) return std::nullopt;
    value = 0;
  } else if (error != std::errc{} || end != number.data() + number.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

std::optional<double> DecimalNumber(std::string_view text, TinyNumbers tiny) {
  if (text.empty() || DecimalNumberLength(text) != text.size()) return std::nullopt;
  return DecimalNumberValue(text, tiny);
}

std::string FixedDecimals(double value, int decimals) {
  const int places = std::max(decimals, 0);
  // Room for the sign, the 309 digits of the largest double, the point and
  // every decimal asked for.
  std::string text(static_cast<std::size_t>(places) + 320, '\0');
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                    std::chars_format::fixed, places);
  text.resize(result.ec == std::errc{} ? static_cast<std::size_t>(result.ptr - text.data()) : 0);
  return text;
}

}  // namespace balvestra
