#include "generation/StandardWeights.h"

#include <cmath>

#include "core/Conversions.h"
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

// Gives passenger n (from 1) of the run the weights `of` says.
template <typename Weights>
void ApplyWeights(LoadState& state, GenerationResult& run, const Weights& of) {
  state.TotalPaxWeight = 0.0;
  state.TotalCarryOn = 0.0;
  state.TotalBaggage = 0;
  // The run wrote slot n for the n-th line of the manifest.
  for (std::size_t line = 1; line <= run.manifest.size(); ++line) {
    const auto slot = static_cast<long long>(line);
    if (!PassengerSlots<LooseValue>::Contains(slot)) break;
    const StandardPassenger standard = of(line);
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

// The largest weight a passenger or bag may have here: the manifest's bag
// column holds a 16-bit number.
constexpr double kMostPounds = 32767;

}  // namespace

bool CustomPassengers::IsChild(std::size_t n) const {
  if (!(childShare > 0) || n == 0) return false;
  const auto children = [this](std::size_t count) {
    return std::floor(static_cast<double>(count) * childShare / 100.0 + 1e-9);
  };
  return children(n) > children(n - 1);
}

Result<CustomPassengers> ReadCustomPassengers(std::string_view aircraft,
                                              const WeightLookup& lookup) {
  const std::string name(aircraft);
  const auto weight = [&](std::string_view key, const char* what, double most,
                          double& into) -> std::optional<Error> {
    const std::optional<std::string> value = lookup(key);
    if (!value) {
      return Error{"--pax-weights custom: " + name + " has no " + std::string(key) +
                   "= in its section of Configs.ini (" + what + ")."};
    }
    const std::optional<double> number = StrictNumber(*value);
    if (!number || *number < 0 || *number > most) {
      return Error{"--pax-weights custom: " + std::string(key) + "=" + *value + " of " + name +
                   " is not " + what + " from 0 to " + std::to_string(static_cast<int>(most)) +
                   "."};
    }
    into = *number;
    return std::nullopt;
  };
  CustomPassengers custom;
  double bag = 0;
  if (auto error = weight("PaxWeightAdult", "an adult's weight with carry-on in lbs", kMostPounds,
                          custom.adult)) {
    return *error;
  }
  if (auto error = weight("BagWeight", "the weight of a checked bag in lbs", kMostPounds, bag)) {
    return *error;
  }
  custom.bag = static_cast<int>(std::lround(bag));
  if (lookup("ChildShare")) {
    if (auto error = weight("ChildShare", "the children's share of the passengers in %", 100,
                            custom.childShare)) {
      return *error;
    }
  }
  if (custom.childShare > 0) {
    if (auto error = weight("PaxWeightChild", "a child's weight with carry-on in lbs",
                            kMostPounds, custom.child)) {
      return *error;
    }
  }
  return custom;
}

void ApplyCustomWeights(LoadState& state, const CustomPassengers& custom, GenerationResult& run) {
  ApplyWeights(state, run, [&custom](std::size_t n) {
    return StandardPassenger{custom.IsChild(n) ? custom.child : custom.adult, 0, custom.bag};
  });
}

std::optional<PassengerWeights> PassengerWeightsFromName(std::string_view name) {
  if (name == "random") return PassengerWeights::Random;
  if (name == "easa") return PassengerWeights::Easa;
  if (name == "faa") return PassengerWeights::Faa;
  if (name == "faa-winter") return PassengerWeights::FaaWinter;
  if (name == "custom") return PassengerWeights::Custom;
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
    case PassengerWeights::Custom:  // the aircraft's own: ReadCustomPassengers
      break;
  }
  return std::nullopt;
}

Result<void> ApplyPassengerWeights(PassengerWeights weights, std::string_view aircraft,
                                   const WeightLookup& lookup, LoadState& state,
                                   GenerationResult& run) {
  if (const std::optional<StandardPassenger> standard = StandardPassengerOf(weights)) {
    ApplyStandardWeights(state, *standard, run);
  } else if (weights == PassengerWeights::Custom) {
    const Result<CustomPassengers> custom = ReadCustomPassengers(aircraft, lookup);
    if (!custom) return custom.error();
    ApplyCustomWeights(state, *custom, run);
  }
  return {};
}

void ApplyStandardWeights(LoadState& state, const StandardPassenger& standard,
                          GenerationResult& run) {
  ApplyWeights(state, run, [&standard](std::size_t) { return standard; });
}

}  // namespace balvestra
