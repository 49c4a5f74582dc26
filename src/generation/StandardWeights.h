#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/LoadState.h"
#include "core/Result.h"
#include "generation/GenerationRun.h"

namespace balvestra {

// How the passengers of a load weigh: drawn at random by the profile, or the
// standard masses airlines plan with.
enum class PassengerWeights {
  Random,
  Easa,       // EASA, AMC1 CAT.POL.MAB.100(e): all adult 84 kg, bag 13 kg
  Faa,        // FAA AC 120-27E, summer: adult 190 lb with 16 lb carry-on, bag 30 lb
  FaaWinter,  // the same in winter: 195 lb
  Custom,     // the aircraft's own figures in its section of Configs.ini (CustomPassengers)
};

// "random", "easa", "faa", "faa-winter" or "custom"; anything else is none.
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

// An aircraft's own passenger weights, from its section of Configs.ini:
//   PaxWeightAdult=  an adult with carry-on, lbs (needed)
//   BagWeight=       one checked bag, lbs (needed)
//   ChildShare=      the children among the passengers, % (0 to 100; none: all adults)
//   PaxWeightChild=  a child with carry-on, lbs (needed with a ChildShare above 0)
// The load's passengers are adults; children only where ChildShare is set:
// then passenger n (from 1) is a child when n * share / 100 reaches a whole
// number n - 1 had not, so that the children are spread evenly through the
// manifest and there are share % of them, rounded down.
struct CustomPassengers {
  double adult = 0;
  double child = 0;
  double childShare = 0;  // %
  int bag = 0;

  // Whether passenger `n` (from 1) is a child.
  bool IsChild(std::size_t n) const;
};

// A key's value in the aircraft's section, or nothing when it is missing.
using WeightLookup = std::function<std::optional<std::string>(std::string_view key)>;

// The custom weights of `aircraft`; an Error naming the key that is missing
// or whose value is not a weight ("... has no PaxWeightAdult= in its section
// of Configs.ini ...").
Result<CustomPassengers> ReadCustomPassengers(std::string_view aircraft,
                                              const WeightLookup& lookup);

// Gives every passenger a placed run boarded the custom weights, as
// ApplyStandardWeights does.
void ApplyCustomWeights(LoadState& state, const CustomPassengers& custom, GenerationResult& run);

// Gives the passengers of a placed run the weights chosen: nothing changes
// for Random, the standard masses for EASA and the FAA, the aircraft's own
// (ReadCustomPassengers through `lookup`) for Custom, or an Error without
// any change when the aircraft has none.
Result<void> ApplyPassengerWeights(PassengerWeights weights, std::string_view aircraft,
                                   const WeightLookup& lookup, LoadState& state,
                                   GenerationResult& run);

// Gives every passenger a placed run boarded the standard weights: the
// state's slots and totals, the run's manifest lines and totals. The
// seats, classes and count stay as drawn.
void ApplyStandardWeights(LoadState& state, const StandardPassenger& standard,
                          GenerationResult& run);

}  // namespace balvestra
