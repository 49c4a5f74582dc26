#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "generation/RandomSource.h"

namespace balvestra {

enum class LoadProfile { Random, Weekend, Vacation, Business };

inline constexpr LoadProfile kLoadProfiles[] = {LoadProfile::Random, LoadProfile::Weekend,
                                                LoadProfile::Vacation, LoadProfile::Business};

// Exactly "Random", "Weekend", "Vacation" or "Business"; anything else is none.
std::optional<LoadProfile> ProfileFromName(std::string_view name);
std::string_view ProfileName(LoadProfile profile);

// The profile's passenger count for a maximum of `maxPassengers` (one draw).
double PassengerCount(LoadProfile profile, double maxPassengers, IRandomSource& random);

// One passenger's weights in whole pounds: body weight and carry-on as held
// in single precision, baggage as a 32-bit number.
struct DrawnPassenger {
  double weight = 0;
  double carryOn = 0;
  std::int32_t baggage = 0;
};

// Draws body weight, (Weekend: traveller kind,) carry-on and baggage, in that
// order.
DrawnPassenger DrawPassenger(LoadProfile profile, IRandomSource& random);

}  // namespace balvestra
