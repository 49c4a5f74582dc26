#include "generation/GenerationRun.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/Conversions.h"
#include "core/Totals.h"
#include "generation/LoadProfile.h"
#include "generation/Manifest.h"
#include "generation/SeatAssignment.h"

namespace balvestra {
namespace {

void ResetCountsAndTotals(LoadState& state) {
  state.TotalPaxWeight = 0.0;
  state.TotalCarryOn = 0.0;
  state.TotalBaggage = 0;
  for (const SeatClass seatClass : kSeatClasses) state.Occupied(seatClass) = 0;
}

// The count as typed, or the profile's count rule over the maximum. Nothing
// when the run has to stop here; `refusal` then says why, unless no profile
// has been chosen yet.
std::optional<LooseValue> ChooseCount(const GenerationRequest& request, IRandomSource& random,
                                      RunRefusal& refusal) {
  const std::optional<LoadProfile>& profile = request.profile;
  if (!request.typedCount.empty()) {
    if (!StrictNumber(request.typedCount)) {
      refusal = RunRefusal::CountNotANumber;
      return std::nullopt;
    }
    return LooseValue(request.typedCount);
  }
  if (!profile) return std::nullopt;
  const std::optional<double> m = StrictNumber(request.maximum);
  if (!m) {
    refusal = RunRefusal::MaximumNotANumber;
    return std::nullopt;
  }
  return LooseValue(PassengerCount(*profile, *m, random));
}

// The run seats passenger 1001 only when the count reaches that far and 1000
// placements still leave a class with room: a class whose seat count is not a
// whole number >= 0 never fills, and whole seat counts fill within 1000
// placements only when they add up to at most 1000.
bool WouldPassLastSlot(const LoadState& state, float limit) {
  if (!(limit >= kMaxPassengers + 1)) return false;
  double seats = 0;
  for (const SeatClass seatClass : kSeatClasses) {
    const double classSeats = SeatsOf(state, seatClass);
    if (!(classSeats >= 0) || classSeats != std::floor(classSeats)) return true;
    seats += classSeats;
  }
  return seats > kMaxPassengers;
}

std::int16_t ToInt16(std::int32_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(
      value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

void StorePassenger(LoadState& state, int slot, const DrawnPassenger& passenger,
                    SeatClass seatClass) {
  state.PaxClasses[slot] = CodeOf(seatClass);
  state.PaxNumbers[slot] = static_cast<double>(slot);
  state.PaxWeights[slot] = passenger.weight;
  state.PaxCarryOns[slot] = passenger.carryOn;
  state.PaxBaggages[slot] = ToInt16(passenger.baggage);
}

// Places passengers 1, 2, ... while the counter is at most the limit, adding
// their manifest lines. False when a passenger met every class full.
bool PlacePassengers(LoadState& state, IRandomSource& random, LoadProfile profile, float limit,
                     std::vector<std::string>& manifest) {
  // The counter is held in single precision, as the count's limit is.
  for (float number = 1; number <= limit; number += 1) {
    const DrawnPassenger passenger = DrawPassenger(profile, random);
    const std::optional<SeatClass> seatClass = SeatPassenger(state, random);
    if (!seatClass) return false;
    // Whole and within 1..1000: WouldPassLastSlot ruled out anything beyond.
    const int slot = static_cast<int>(number);
    StorePassenger(state, slot, passenger, *seatClass);
    manifest.push_back(MakeLine(static_cast<double>(number), passenger.weight, passenger.carryOn,
                                passenger.baggage, CodeOf(*seatClass)));
    state.TotalPaxWeight = state.TotalPaxWeight.NumberOrZero() + passenger.weight;
    state.TotalCarryOn = state.TotalCarryOn.NumberOrZero() + passenger.carryOn;
    state.TotalBaggage += passenger.baggage;
  }
  return true;
}

}  // namespace

GenerationResult Generate(LoadState& state, const GenerationRequest& request,
                          IRandomSource& random) {
  GenerationResult result;
  ResetCountsAndTotals(state);
  random.Reseed();
  if (request.typedCount.empty() && request.maximum.empty()) return result;

  const std::optional<LooseValue> count = ChooseCount(request, random, result.refusal);
  if (!count) {
    if (result.refusal != RunRefusal::None) result.outcome = RunOutcome::Refused;
    return result;
  }
  // ChooseCount only hands over numbers.
  const float limit = CountLimit(*count).value_or(0.0f);
  if (WouldPassLastSlot(state, limit)) {
    result.outcome = RunOutcome::Refused;
    result.refusal = RunRefusal::MoreThanTheSlots;
    return result;
  }

  state.PaxCount = *count;
  result.passengers = state.PaxCount;
  // A typed count with no profile chosen yet still needs weights: the Random
  // rules give them.
  if (!PlacePassengers(state, random, request.profile.value_or(LoadProfile::Random), limit,
                       result.manifest)) {
    result.outcome = RunOutcome::TooMany;
    return result;
  }
  result.outcome = RunOutcome::Placed;
  result.totals = TotalsOf(state);
  return result;
}

}  // namespace balvestra
