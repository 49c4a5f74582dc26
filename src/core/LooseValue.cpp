#include "core/LooseValue.h"

#include "core/Conversions.h"

namespace balvestra {

std::optional<double> LooseValue::AsNumber() const {
  if (IsEmpty()) return 0.0;
  if (IsNumber()) return std::get<double>(value_);
  return StrictNumber(std::get<std::string>(value_));
}

double LooseValue::NumberOrZero() const { return AsNumber().value_or(0.0); }

std::string LooseValue::AsText() const {
  if (IsEmpty()) return {};
  if (IsNumber()) return PlainText(std::get<double>(value_));
  return std::get<std::string>(value_);
}

std::string LooseValue::TakeText() {
  std::string text = IsText() ? std::move(std::get<std::string>(value_)) : AsText();
  value_ = std::monostate{};
  return text;
}

}  // namespace balvestra
