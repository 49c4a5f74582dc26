#include "generation/StandardWeights.h"

#include <cmath>

#include "generation/Manifest.h"

namespace balvestra {
namespace {

constexpr double kKilogramsPerPound = 0.45359237;

// Kilograms as whole pounds, the unit a load holds.
double WholePounds(double kilograms) { return std::round(kilograms / kKilogramsPerPound); }

// The standard masses. EASA: Easy Access Rules for Air Operations, AMC1
// CAT.POL.MAB.100(e), Table 1 (aircraft of 30 or more passenger seats, "All
// adult", hand baggage included) and Table 3 (checked baggage per piece,
// "within the European region"). FAA: Advisory Circular 120-27E, Aircraft
// Weight and Balance Control, standard average passenger weights (adult with
// 16 lb for personal items and carry-on bags, summer and winter clothing) and
// the average checked bag; AC 120-27F, which replaced it, has operators
// derive their own averages from survey data and publishes no single table.
constexpr double kEasaAdultKg = 84;
constexpr double kEasaBagKg = 13;
constexpr double kFaaAdultSummer = 190;
constexpr double kFaaAdultWinter = 195;
constexpr double kFaaCarryOn = 16;
constexpr int kFaaBag = 30;

}  // namespace

std::optional<PassengerWeights> PassengerWeightsFromName(std::string_view name) {
  if (name == "random") return PassengerWeights::Random;
  if (name == "easa") return PassengerWeights::Easa;
  if (name == "faa") return PassengerWeights::Faa;
  if (name == "faa-winter") return PassengerWeights::FaaWinter;
  return std::nullopt;
}

std::optional<StandardPassenger> StandardPassengerOf(PassengerWeights weights) {
  switch (weights) {
    case PassengerWeights::Easa:
      return StandardPassenger{WholePounds(kEasaAdultKg), 0,
                               static_cast<int>(WholePounds(kEasaBagKg))};
    case PassengerWeights::Faa:
      return StandardPassenger{kFaaAdultSummer - kFaaCarryOn, kFaaCarryOn, kFaaBag};
    case PassengerWeights::FaaWinter:
      return StandardPassenger{kFaaAdultWinter - kFaaCarryOn, kFaaCarryOn, kFaaBag};
    case PassengerWeights::Random:
      break;
  }
  return std::nullopt;
}

void ApplyStandardWeights(LoadState& state, const StandardPassenger& standard,
                          GenerationResult& run) {
  state.TotalPaxWeight = 0.0;
  state.TotalCarryOn = 0.0;
  state.TotalBaggage = 0;
  // The run wrote slot n for the n-th line of the manifest.
  for (std::size_t line = 1; line <= run.manifest.size(); ++line) {
    const auto slot = static_cast<long long>(line);
    if (!PassengerSlots<LooseValue>::Contains(slot)) break;
    state.PaxWeights[slot] = standard.weight;
    state.PaxCarryOns[slot] = standard.carryOn;
    state.PaxBaggages[slot] = static_cast<std::int16_t>(standard.baggage);
    state.TotalPaxWeight = state.TotalPaxWeight.NumberOrZero() + standard.weight;
    state.TotalCarryOn = state.TotalCarryOn.NumberOrZero() + standard.carryOn;
    state.TotalBaggage += standard.baggage;
    run.manifest[line - 1] = SlotLine(state, static_cast<int>(slot));
  }
  run.totals = TotalsOf(state);
}

}  // namespace balvestra
