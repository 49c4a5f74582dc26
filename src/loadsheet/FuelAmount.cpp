#include "loadsheet/FuelAmount.h"

#include <utility>

#include "core/Conversions.h"
#include "core/Text.h"

namespace balvestra {
namespace {

constexpr double kKilogramsPerPound = 0.45359237;

}  // namespace

std::optional<double> ParseFuelAmount(std::string_view text) {
  text = TrimBlanks(text);
  double toPounds = 1;
  for (const auto& [unit, factor] :
       {std::pair{std::string_view("kg"), 1.0 / kKilogramsPerPound},
        std::pair{std::string_view("lbs"), 1.0}, std::pair{std::string_view("lb"), 1.0}}) {
    if (text.ends_with(unit)) {
      text.remove_suffix(unit.size());
      toPounds = factor;
      break;
    }
  }
  text = TrimEnd(text, kBlanks);
  if (text.empty()) return std::nullopt;
  const std::optional<double> amount = StrictNumber(text);
  if (!amount || *amount < 0 || *amount * toPounds > kMaxFuelPounds) return std::nullopt;
  return *amount * toPounds;
}

}  // namespace balvestra
