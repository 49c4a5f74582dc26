#include "generation/GenerationRun.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/Conversions.h"
#include "core/Result.h"
#include "core/Totals.h"
#include "core/Utf8.h"
#include "generation/LoadProfile.h"
#include "generation/Manifest.h"
#include "generation/SeatAssignment.h"

namespace balvestra {
namespace {

// A message quotes at most this many characters of what the user typed.
constexpr std::size_t kQuotedTextLimit = 40;

std::string Quoted(std::string_view text) {
  const std::string_view shown = FirstCharacters(text, kQuotedTextLimit);
  return shown.size() == text.size() ? std::string(text) : std::string(shown) + "...";
}

void ResetCountsAndTotals(LoadState& state) {
  state.TotalPaxWeight = 0.0;
  state.TotalCarryOn = 0.0;
  state.TotalBaggage = 0;
  for (const SeatClass seatClass : kSeatClasses) state.Occupied(seatClass) = 0;
}

// The count as typed, or the profile's count rule over the maximum; nothing
// while no profile has been chosen. An error says why a count cannot be used.
Result<std::optional<LooseValue>> ChooseCount(const GenerationRequest& request,
                                              std::optional<LoadProfile> profile,
                                              IRandomSource& random) {
  if (!request.typedCount.empty()) {
    if (!StrictNumber(request.typedCount)) return Fail(CountNotANumberMessage(request.typedCount));
    return std::optional(LooseValue(request.typedCount));
  }
  if (!profile) return std::optional<LooseValue>();
  const std::optional<double> m = StrictNumber(request.maximum);
  if (!m) return Fail(MaximumNotANumberMessage(request.maximum));
  return std::optional(LooseValue(PassengerCount(*profile, *m, random)));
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

  const std::optional<LoadProfile> profile = ProfileFromName(request.profileName);
  const Result<std::optional<LooseValue>> chosen = ChooseCount(request, profile, random);
  if (!chosen) {
    result.outcome = RunOutcome::Refused;
    result.messages.push_back(chosen.message());
    return result;
  }
  if (!*chosen) return result;
  const LooseValue& count = **chosen;
  // ChooseCount only hands over numbers.
  const float limit = CountLimit(count).value_or(0.0f);
  if (WouldPassLastSlot(state, limit)) {
    result.outcome = RunOutcome::Refused;
    result.messages.emplace_back(kAtMostThousandPassengers);
    return result;
  }

  state.PaxCount = count;
  result.passengersCaption = state.PaxCount.AsText();
  // A typed count with no profile chosen yet still needs weights: the Random
  // rules give them.
  if (!PlacePassengers(state, random, profile.value_or(LoadProfile::Random), limit,
                       result.manifest)) {
    result.outcome = RunOutcome::TooMany;
    result.messages = {kTooManyPassengers, kCheckSpecificPax};
    return result;
  }
  result.outcome = RunOutcome::Placed;
  result.distribution = DistributionText(state, request.aircraftText);
  result.totals = TotalCaptionsOf(state);
  return result;
}

std::string DistributionText(const LoadState& state, const std::string& aircraftText) {
  const auto seats = [&state](SeatClass seatClass) { return PlainText(SeatsOf(state, seatClass)); };
  const auto occupied = [&state](SeatClass seatClass) {
    return PlainText(static_cast<double>(state.Occupied(seatClass)));
  };
  const std::string lines[] = {
      aircraftText,
      "",
      "Available Seats:",
      "First: " + seats(SeatClass::First),
      "Business: " + seats(SeatClass::Business),
      "Coach: " + seats(SeatClass::Coach),
      "",
      "Seats Occupied:",
      "First: " + occupied(SeatClass::First),
      "Business: " + occupied(SeatClass::Business),
      "Coach: " + occupied(SeatClass::Coach),
  };
  std::string text;
  for (const std::string& line : lines) {
    if (&line != &lines[0]) text += "\r\n";
    text += line;
  }
  return text;
}

std::string PoundsCaption(double pounds) { return FormatPattern(pounds, kPatternPounds) + " lbs"; }

std::string TotalCaption(double pounds) {
  const std::string digits = FormatPattern(pounds, kPatternPounds);
  return (digits.empty() ? "0" : digits) + " lbs";
}

TotalCaptions TotalCaptionsOf(const LoadState& state) {
  const LoadTotals totals = TotalsOf(state);
  return {TotalCaption(totals.passengerWeight), TotalCaption(totals.carryOn),
          TotalCaption(totals.baggage), TotalCaption(totals.cabinPayload),
          TotalCaption(totals.totalPayload)};
}

std::string CountNotANumberMessage(std::string_view typed) {
  return "The passenger count in \"Specific # of PAX:\" must be a number, such as 120.\r\nIt now "
         "reads: " +
         Quoted(typed);
}

std::string MaximumNotANumberMessage(std::string_view maximum) {
  return "The maximum number of passengers must be a number to draw a load.\r\nIt now reads: " +
         Quoted(maximum);
}

}  // namespace balvestra
