#pragma once

#include <optional>
#include <string_view>

namespace balvestra {

// More fuel than any aircraft takes, lbs.
inline constexpr double kMaxFuelPounds = 2'000'000;

// A fuel amount as typed, in lbs: "12000", "12000lbs", "12000 lb" or
// "5443kg" (blanks allowed before the unit and around it all), from 0 to
// kMaxFuelPounds; nothing for anything else.
std::optional<double> ParseFuelAmount(std::string_view text);

}  // namespace balvestra
