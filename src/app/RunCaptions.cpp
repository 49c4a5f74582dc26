#include "app/RunCaptions.h"

#include "core/Conversions.h"
#include "generation/SeatAssignment.h"
#include "tools/WeightConverter.h"

namespace balvestra {

std::string TotalCaption(double pounds) {
  const std::string digits = FormatPattern(pounds, kPatternPounds);
  return (digits.empty() ? "0" : digits) + " lbs";
}

TotalCaptions TotalCaptionsOf(const LoadTotals& totals) {
  return {TotalCaption(totals.passengerWeight), TotalCaption(totals.carryOn),
          TotalCaption(totals.baggage), TotalCaption(totals.cabinPayload),
          TotalCaption(totals.totalPayload)};
}

TotalCaptions KilogramCaptions(const LoadTotals& totals) {
  return {KilogramsCaption(totals.passengerWeight), KilogramsCaption(totals.carryOn),
          KilogramsCaption(totals.baggage), KilogramsCaption(totals.cabinPayload),
          KilogramsCaption(totals.totalPayload)};
}

std::string DistributionText(const LoadState& state, const std::string& aircraftText) {
  const auto seats = [&state](ClassCode code) { return PlainText(SeatsOf(state, code)); };
  const auto occupied = [&state](ClassCode code) {
    return PlainText(static_cast<double>(state.Occupied(code)));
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

RunCaptions CaptionsOf(const GenerationResult& run, const LoadState& state,
                       const std::string& aircraftText) {
  RunCaptions captions;
  if (run.outcome == RunOutcome::TooMany || run.outcome == RunOutcome::Placed) {
    captions.passengers = run.passengers.AsText();
  }
  if (run.outcome == RunOutcome::Placed) {
    captions.distribution = DistributionText(state, aircraftText);
    captions.totals = TotalCaptionsOf(run.totals);
  }
  return captions;
}

}  // namespace balvestra
