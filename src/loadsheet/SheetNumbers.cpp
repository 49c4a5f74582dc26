#include "loadsheet/SheetNumbers.h"

#include <cmath>

#include "core/DecimalNumber.h"

namespace balvestra {
namespace {

constexpr double kKilogramsPerPound = 0.45359237;

// `value` in fixed notation with `decimals` digits after the point; "-0.00"
// becomes "0.00".
std::string Fixed(double value, int decimals) {
  std::string text = FixedDecimals(value, decimals);
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

// Separators between groups of three digits of the whole part.
std::string Grouped(std::string fixed) {
  const std::size_t digitsAt = fixed.front() == '-' ? 1 : 0;
  std::size_t wholeEnd = fixed.find('.');
  if (wholeEnd == std::string::npos) wholeEnd = fixed.size();
  for (std::size_t at = wholeEnd; at > digitsAt + 3; at -= 3) fixed.insert(at - 3, 1, ',');
  return fixed;
}

}  // namespace

std::string GroupedPounds(double pounds) {
  if (!std::isfinite(pounds)) return kNoFigure;
  return Grouped(Fixed(pounds, 0));
}

std::string GroupedKilograms(double pounds) {
  const double kilograms = pounds * kKilogramsPerPound;
  if (!std::isfinite(kilograms)) return kNoFigure;
  return Grouped(Fixed(kilograms, 2));
}

std::string WeightFigure(double pounds, WeightUnit unit) {
  return unit == WeightUnit::Pounds ? GroupedPounds(pounds) + " lbs"
                                    : GroupedKilograms(pounds) + " kg";
}

double InUnit(double pounds, WeightUnit unit) {
  if (unit == WeightUnit::Pounds) return std::round(pounds);
  return std::round(pounds * kKilogramsPerPound * 100.0) / 100.0;
}

std::string ArmText(double feet) { return std::isfinite(feet) ? Fixed(feet, 2) : kNoFigure; }

std::string MacText(double percent) {
  return std::isfinite(percent) ? Fixed(percent, 1) : kNoFigure;
}

std::string FigureText(double value) {
  if (!std::isfinite(value)) return kNoFigure;
  std::string text = Fixed(value, 6);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";
  return text;
}

}  // namespace balvestra
