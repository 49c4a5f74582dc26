#include "app/RunCaptions.h"

#include "core/Conversions.h"
#include "core/Utf8.h"
#include "generation/SeatAssignment.h"
#include "tools/WeightConverter.h"

namespace balvestra {
namespace {

// A message quotes at most this many characters of what the user typed.
constexpr std::size_t kQuotedTextLimit = 40;

std::string Quoted(std::string_view text) {
  const std::string_view shown = FirstCharacters(text, kQuotedTextLimit);
  return shown.size() == text.size() ? std::string(text) : std::string(shown) + "...";
}

}  // namespace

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
  const auto seats = [&state](SeatClass code) { return PlainText(SeatsOf(state, code)); };
  const auto occupied = [&state](SeatClass code) {
    return PlainText(static_cast<double>(state.Occupied(code)));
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

std::string CountNotANumberMessage(std::string_view typed) {
  return "The passenger count in \"Specific # of PAX:\" must be a number, such as 120.\r\nIt now "
         "reads: " +
         Quoted(typed);
}

std::string MaximumNotANumberMessage(std::string_view maximum) {
  return "The maximum number of passengers must be a number to draw a load.\r\nIt now reads: " +
         Quoted(maximum);
}

RunCaptions CaptionsOf(const GenerationResult& run, const GenerationRequest& request,
                       const LoadState& state, const std::string& aircraftText) {
  RunCaptions captions;
  switch (run.refusal) {
    case RunRefusal::CountNotANumber:
      captions.messages = {CountNotANumberMessage(request.typedCount)};
      break;
    case RunRefusal::MaximumNotANumber:
      captions.messages = {MaximumNotANumberMessage(request.maximum)};
      break;
    case RunRefusal::MoreThanTheSlots:
      captions.messages = {kAtMostThousandPassengers};
      break;
    case RunRefusal::None:
      break;
  }
  if (run.outcome == RunOutcome::TooMany)
    captions.messages = {kTooManyPassengers, kCheckSpecificPax};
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
