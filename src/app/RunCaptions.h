#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/LoadState.h"
#include "core/Totals.h"
#include "generation/GenerationRun.h"
#include "tools/WeightConverter.h"

namespace balvestra {

// The captions of the five total labels: pounds through "###,###" and " lbs".
struct TotalCaptions {
  std::string passengerWeight;
  std::string carryOn;
  std::string baggage;
  std::string cabinPayload;
  std::string totalPayload;
};

// A total as the window captions it: "12,345 lbs", and "0 lbs" when nobody
// boards.
std::string TotalCaption(double pounds);

// The five total captions (TotalCaption).
TotalCaptions TotalCaptionsOf(const LoadTotals& totals);

// The five total captions in kilograms (KilogramsCaption).
TotalCaptions KilogramCaptions(const LoadTotals& totals);

// The seat distribution under the aircraft box's text, lines joined by CR LF.
std::string DistributionText(const LoadState& state, const std::string& aircraftText);

inline constexpr const char* kTooManyPassengers = "Hey! There are too many passengers!";
inline constexpr const char* kCheckSpecificPax =
    "Check the box 'Specific # of PAX' on the left side and make sure that the number is not "
    "larger than the one directly above it!";
inline constexpr const char* kAtMostThousandPassengers =
    "A load holds at most 1000 passengers, and this one would need more.\r\n"
    "Nobody has been placed.";

// Shown when the count typed into "Specific # of PAX:" is not a number.
std::string CountNotANumberMessage(std::string_view typed);

// Shown when the maximum, which a profile's count rule needs, is not a number.
std::string MaximumNotANumberMessage(std::string_view maximum);

// What the main window shows of a run besides its manifest: "Passengers:"
// from TooMany on, and for Placed the distribution and the totals (empty
// otherwise); the messages, each in a box titled "Balvestra" with OK, in
// order: why a run was refused, or the two of a TooMany stop.
struct RunCaptions {
  std::string passengers;
  std::string distribution;
  TotalCaptions totals;
  std::vector<std::string> messages;
};

// The captions of `run` from `request`, made on `state` right after it.
RunCaptions CaptionsOf(const GenerationResult& run, const GenerationRequest& request,
                       const LoadState& state, const std::string& aircraftText);

}  // namespace balvestra
