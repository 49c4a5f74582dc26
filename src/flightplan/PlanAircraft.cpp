#include "flightplan/PlanAircraft.h"

#include <string>

namespace balvestra {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The letters and digits, letters in upper case.
std::string Letters(std::string_view text) {
  std::string letters;
  for (const char c : text) {
    if (IsDigit(c) || (c >= 'A' && c <= 'Z')) letters.push_back(c);
    if (c >= 'a' && c <= 'z') letters.push_back(static_cast<char>(c - 'a' + 'A'));
  }
  return letters;
}

// The first run of three or more digits, the model: "737" of "Boeing
// 737-800" (its variant, 800, is shared by other models); "" when none.
std::string TypeNumber(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    if (!IsDigit(text[at])) {
      ++at;
      continue;
    }
    const std::size_t from = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    if (at - from >= 3) return std::string(text.substr(from, at - from));
  }
  return {};
}

}  // namespace

bool PlanAircraftMayMatch(const FlightPlan& plan, std::string_view aircraftName) {
  if (plan.aircraftType.empty() && plan.aircraftName.empty()) return true;
  const std::string name = Letters(aircraftName);
  const std::string type = Letters(plan.aircraftType);
  if (!type.empty() && name.find(type) != std::string::npos) return true;
  const std::string ours = TypeNumber(aircraftName);
  if (ours.empty()) return false;
  return TypeNumber(plan.aircraftType) == ours || TypeNumber(plan.aircraftName) == ours;
}

}  // namespace balvestra
