#pragma once

#include <optional>
#include <string_view>

#include "core/LoadState.h"
#include "generation/RandomSource.h"

namespace balvestra {

enum class LoadProfile { Random, Weekend, Vacation, Business };

// "LOADTYPE" is what lblLoad holds until a profile is chosen.
inline constexpr std::string_view kNoProfileChosen = "LOADTYPE";

// Exactly "Random", "Weekend", "Vacation" or "Business"; anything else is none.
std::optional<LoadProfile> ProfileFromName(std::string_view name);
std::string_view ProfileName(LoadProfile profile);

// The profile's passenger count for a maximum of `maxPassengers` (one draw).
double PassengerCount(LoadProfile profile, double maxPassengers, IRandomSource& random);

// Draws body weight, (Weekend: traveller kind,) carry-on and baggage, in that
// order, into PaxWeight, PaxCarryOn and PaxBaggage.
void DrawPassenger(LoadProfile profile, IRandomSource& random, LoadState& state);

}  // namespace balvestra
