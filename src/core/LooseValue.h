#pragma once

#include <optional>
#include <string>
#include <variant>

namespace balvestra {

// A field that holds nothing yet, a text, or a number. Empty reads as 0 in
// arithmetic and as "" when shown.
class LooseValue {
 public:
  LooseValue() = default;
  LooseValue(double number) : value_(number) {}                // NOLINT: implicit on purpose
  LooseValue(std::string text) : value_(std::move(text)) {}    // NOLINT
  LooseValue(const char* text) : value_(std::string(text)) {}  // NOLINT

  bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsText() const { return std::holds_alternative<std::string>(value_); }
  bool IsNumber() const { return std::holds_alternative<double>(value_); }

  // Empty -> 0, number -> itself, text -> its strict number (nothing when the
  // text is not a number).
  std::optional<double> AsNumber() const;

  // AsNumber() with 0 for a text that is not a number; for fields that only
  // ever hold numbers or nothing.
  double NumberOrZero() const;

  // Empty -> "", text -> as stored, number -> its plain text.
  std::string AsText() const;
  // The stored text, or nothing when the value is empty or a number.
  const std::string* StoredText() const { return std::get_if<std::string>(&value_); }

  // AsText(), leaving this value empty: hands a stored text over without a copy.
  std::string TakeText();

  bool operator==(const LooseValue&) const = default;

 private:
  std::variant<std::monostate, std::string, double> value_;
};

}  // namespace balvestra
