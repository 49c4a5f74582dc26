#include "generation/GenerationRun.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/Conversions.h"
#include "core/Utf8.h"
#include "generation/LoadProfile.h"
#include "generation/Manifest.h"
#include "generation/SeatAssignment.h"

namespace balvestra {
namespace {

constexpr ClassCode kClasses[] = {ClassCode::First, ClassCode::Business, ClassCode::Coach};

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
  state.FirstOccupied = 0;
  state.BusinessOccupied = 0;
  state.CoachOccupied = 0;
}

// The count typed into txtPax, exactly as typed, or the profile's count rule
// over the maximum in txtPasNum. Nothing when the run has to stop here; a
// message then says why, unless no profile has been chosen yet.
std::optional<LooseValue> ChooseCount(const std::string& typed, const std::string& maximum,
                                      std::optional<LoadProfile> profile, IMessageBox& messages,
                                      IRandomSource& random) {
  if (!typed.empty()) {
    if (!StrictNumber(typed)) {
      messages.Show(CountNotANumberMessage(typed), kAppTitle);
      return std::nullopt;
    }
    return LooseValue(typed);
  }
  if (!profile) return std::nullopt;
  const std::optional<double> m = StrictNumber(maximum);
  if (!m) {
    messages.Show(MaximumNotANumberMessage(maximum), kAppTitle);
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
  for (const ClassCode code : kClasses) {
    const double classSeats = SeatsOf(state, code);
    if (!(classSeats >= 0) || classSeats != std::floor(classSeats)) return true;
    seats += classSeats;
  }
  return seats > kMaxPassengers;
}

std::int16_t ToInt16(std::int32_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(
      value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

void StorePassenger(LoadState& state, long long slot, ClassCode code) {
  state.PaxClasses[slot] = static_cast<std::uint8_t>(code);
  state.PaxNumbers[slot] = static_cast<double>(state.PaxIndex);
  state.PaxWeights[slot] = state.PaxWeight;
  state.PaxCarryOns[slot] = state.PaxCarryOn;
  state.PaxBaggages[slot] = ToInt16(state.PaxBaggage);
}

// Places passengers 1, 2, ... while PaxIndex <= limit. False when a passenger
// met every class full.
bool PlacePassengers(LoadState& state, Form1Controls& form, IRandomSource& random,
                     LoadProfile profile, float limit) {
  state.PaxIndex = 1;
  while (state.PaxIndex <= limit) {
    DrawPassenger(profile, random, state);
    const std::optional<ClassCode> code = SeatPassenger(state, random);
    if (!code) return false;
    // Whole and within 1..1000: WouldPassLastSlot ruled out anything beyond.
    StorePassenger(state, static_cast<long long>(state.PaxIndex), *code);
    form.lstPaxs.Append(MakeLine(static_cast<double>(state.PaxIndex), state.PaxWeight,
                                 state.PaxCarryOn, state.PaxBaggage, static_cast<int>(*code)));
    state.TotalPaxWeight = state.TotalPaxWeight.NumberOrZero() + state.PaxWeight.NumberOrZero();
    state.TotalCarryOn = state.TotalCarryOn.NumberOrZero() + state.PaxCarryOn.NumberOrZero();
    state.TotalBaggage += state.PaxBaggage;
    state.PaxIndex += 1;
  }
  return true;
}

void StopTooManyPassengers(Form1Controls& form) {
  form.messages.Show(kTooManyPassengers, kAppTitle, MessageButtons::Ok);
  form.messages.Show(kCheckSpecificPax, kAppTitle, MessageButtons::Ok);
  form.lstPaxs.Clear();
  form.lblPassengers.SetCaption("0");
}

std::string PoundsCaption(double pounds) { return FormatPattern(pounds, kPatternPounds) + " lbs"; }

void ShowTotals(const LoadState& state, Form1Controls& form) {
  const double passengers = state.TotalPaxWeight.NumberOrZero();
  const double carryOn = state.TotalCarryOn.NumberOrZero();
  const double baggage = state.TotalBaggage;
  form.lblPasWeight.SetCaption(PoundsCaption(passengers));
  form.lblCOweight.SetCaption(PoundsCaption(carryOn));
  form.lblBAGweight.SetCaption(PoundsCaption(baggage));
  form.lblPayloadWeight.SetCaption(PoundsCaption(passengers + carryOn));
  form.lblTotalPL.SetCaption(PoundsCaption(passengers + carryOn + baggage));
}

}  // namespace

void Generate(LoadState& state, Form1Controls& form, IRandomSource& random) {
  form.lstPaxs.Clear();
  ResetCountsAndTotals(state);
  random.Reseed();

  const std::string typed = form.txtPax.Text();
  const std::string maximum = form.txtPasNum.Text();
  if (typed.empty() && maximum.empty()) return;

  const std::optional<LoadProfile> profile = ProfileFromName(form.lblLoad.Caption());
  const std::optional<LooseValue> count =
      ChooseCount(typed, maximum, profile, form.messages, random);
  if (!count) return;
  // ChooseCount only hands over numbers.
  const float limit = CountLimit(*count).value_or(0.0f);
  if (WouldPassLastSlot(state, limit)) {
    form.messages.Show(kAtMostThousandPassengers, kAppTitle, MessageButtons::Ok);
    return;
  }

  state.PaxCount = *count;
  form.lblPassengers.SetCaption(state.PaxCount.AsText());

  // A typed count with no profile chosen yet still needs weights: the Random
  // rules give them.
  if (!PlacePassengers(state, form, random, profile.value_or(LoadProfile::Random), limit)) {
    StopTooManyPassengers(form);
    return;
  }
  form.lblVerteilung.SetCaption(DistributionText(state, form.cboAircraft.Text()));
  ShowTotals(state, form);
}

std::string DistributionText(const LoadState& state, const std::string& aircraftText) {
  const auto seats = [&state](ClassCode code) { return PlainText(SeatsOf(state, code)); };
  const auto occupied = [&state](ClassCode code) {
    return PlainText(static_cast<double>(OccupiedOf(state, code)));
  };
  const std::string lines[] = {
      aircraftText,
      "",
      "Available Seats:",
      "First: " + seats(ClassCode::First),
      "Business: " + seats(ClassCode::Business),
      "Coach: " + seats(ClassCode::Coach),
      "",
      "Seats Occupied:",
      "First: " + occupied(ClassCode::First),
      "Business: " + occupied(ClassCode::Business),
      "Coach: " + occupied(ClassCode::Coach),
  };
  std::string text;
  for (const std::string& line : lines) {
    if (&line != &lines[0]) text += "\r\n";
    text += line;
  }
  return text;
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
