#pragma once

#include <optional>
#include <string_view>

#include "core/LoadState.h"
#include "generation/GenerationRun.h"

namespace balvestra {

// How the passengers of a load weigh: drawn at random by the profile, or the
// standard masses airlines plan with.
enum class PassengerWeights {
  Random,
  Easa,       // EASA, AMC1 CAT.POL.MAB.100(e): all adult 84 kg, bag 13 kg
  Faa,        // FAA AC 120-27E, summer: adult 190 lb with 16 lb carry-on, bag 30 lb
  FaaWinter,  // the same in winter: 195 lb
};

// "random", "easa", "faa" or "faa-winter"; anything else is none.
std::optional<PassengerWeights> PassengerWeightsFromName(std::string_view name);

// One standard passenger in whole pounds, as a load holds them.
struct StandardPassenger {
  double weight = 0;   // the body, with the carry-on where the standard includes it
  double carryOn = 0;  // the carry-on where the standard names it apart
  int baggage = 0;     // one checked bag
};

// The standard passenger, nothing for Random:
//   EASA: 84 kg (185 lbs) with hand baggage, 0 carry-on apart, 13 kg (29 lbs)
//   FAA summer: 174 lbs and 16 lbs carry-on (190 lbs), 30 lbs bag
//   FAA winter: 179 lbs and 16 lbs carry-on (195 lbs), 30 lbs bag
std::optional<StandardPassenger> StandardPassengerOf(PassengerWeights weights);

// Gives every passenger a placed run boarded the standard weights: the
// state's slots and totals, the run's manifest lines and totals. The
// seats, classes and count stay as drawn.
void ApplyStandardWeights(LoadState& state, const StandardPassenger& standard,
                          GenerationResult& run);

}  // namespace balvestra
