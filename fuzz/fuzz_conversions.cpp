// Fuzzes the text-to-number conversions against a reading of our own: a
// small state machine for the decimal grammar and the C library's strtod for
// the value (the process runs in the "C" locale).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "core/Conversions.h"

namespace {

using balvestra::fuzz::Require;

// Length of the longest prefix that is a decimal number: optional sign,
// digits with an optional "." (at least one digit on either side), then an
// optional exponent "e"/"E", optional sign and at least one digit.
std::size_t LongestNumberPrefix(std::string_view text) {
  enum class State {
    Start,
    Sign,
    Whole,
    LonePoint,
    Fraction,
    ExponentMark,
    ExponentSign,
    Exponent
  };
  State state = State::Start;
  std::size_t accepted = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool digit = c >= '0' && c <= '9';
    const bool sign = c == '+' || c == '-';
    const bool point = c == '.';
    const bool mark = c == 'e' || c == 'E';
    switch (state) {
      case State::Start:
      case State::Sign:
        if (sign && state == State::Start) {
          state = State::Sign;
        } else if (digit) {
          state = State::Whole;
        } else if (point) {
          state = State::LonePoint;
        } else {
          return accepted;
        }
        break;
      case State::Whole:
        if (digit) break;
        if (point) {
          state = State::Fraction;
        } else if (mark) {
          state = State::ExponentMark;
        } else {
          return accepted;
        }
        break;
      case State::LonePoint:
        if (!digit) return accepted;
        state = State::Fraction;
        break;
      case State::Fraction:
        if (digit) break;
        if (!mark) return accepted;
        state = State::ExponentMark;
        break;
      case State::ExponentMark:
        if (!digit && !sign) return accepted;
        state = digit ? State::Exponent : State::ExponentSign;
        break;
      case State::ExponentSign:
        if (!digit) return accepted;
        state = State::Exponent;
        break;
      case State::Exponent:
        if (!digit) return accepted;
        break;
    }
    if (state == State::Whole || state == State::Fraction || state == State::Exponent) {
      accepted = i + 1;
    }
  }
  return accepted;
}

double Strtod(std::string_view number) {
  const std::string copy(number);
  return std::strtod(copy.c_str(), nullptr);
}

bool SameValue(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

bool HasOtherSpaceAtEdge(std::string_view trimmed) {
  const auto isSpace = [](char c) { return c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  return !trimmed.empty() && (isSpace(trimmed.front()) || isSpace(trimmed.back()));
}

void CheckLeadingValue(std::string_view text) {
  const double leading = balvestra::LeadingValue(text);
  std::string compact;
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') compact += c;
  }
  const std::size_t length = LongestNumberPrefix(compact);
  const double expected = length == 0 ? 0.0 : Strtod(std::string_view(compact).substr(0, length));
  if (std::isinf(expected)) {
    // Beyond a double: any answer of the right sign at the top of the range.
    Require(std::signbit(leading) == std::signbit(expected) &&
                std::fabs(leading) >= std::numeric_limits<double>::max(),
            "LeadingValue beyond a double keeps its sign and saturates", text);
  } else {
    Require(SameValue(leading, expected), "LeadingValue reads the longest leading number", text);
  }
}

void CheckStrictNumber(std::string_view text) {
  const std::optional<double> strict = balvestra::StrictNumber(text);
  const std::optional<std::int32_t> whole = balvestra::StrictWhole32(text);
  const std::string_view trimmed = balvestra::fuzz::TrimBlanks(text);

  if (!HasOtherSpaceAtEdge(trimmed)) {
    const bool isNumber = !trimmed.empty() && LongestNumberPrefix(trimmed) == trimmed.size();
    const double value = isNumber ? Strtod(trimmed) : 0.0;
    std::optional<double> expected;
    if (isNumber && std::isfinite(value)) expected = value;
    Require(strict.has_value() == expected.has_value(),
            "StrictNumber accepts exactly the finite decimal numbers", text);
    if (expected) Require(SameValue(*strict, *expected), "StrictNumber reads the value", text);
  }

  if (!strict) {
    Require(!whole, "StrictWhole32 fails where StrictNumber fails", text);
    return;
  }
  Require(std::isfinite(*strict), "StrictNumber is finite", text);
  Require(trimmed.find_first_not_of("+-.0123456789eE") == std::string_view::npos,
          "StrictNumber accepts no prefixes, separators or words", text);
  Require(SameValue(balvestra::LeadingValue(trimmed), *strict),
          "a strict number is also the leading value of the trimmed text", text);
  Require(SameValue(balvestra::LeadingValue(text), *strict),
          "a strict number is also the leading value of the text", text);

  // nearbyint in the default rounding mode rounds halves to even.
  const double nearest = std::nearbyint(*strict);
  const bool fits = nearest >= -2147483648.0 && nearest <= 2147483647.0;
  Require(whole.has_value() == fits, "StrictWhole32 succeeds exactly when the rounding fits", text);
  if (fits) {
    Require(*whole == static_cast<std::int32_t>(nearest), "StrictWhole32 rounds half to even",
            text);
  }

  const std::string plain = balvestra::PlainText(*strict);
  const std::optional<double> back = balvestra::StrictNumber(plain);
  Require(back.has_value() && *back == *strict, "PlainText reads back to the same number", plain);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckLeadingValue(text);
  CheckStrictNumber(text);
  return 0;
}
