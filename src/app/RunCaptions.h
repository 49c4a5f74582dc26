#pragma once

#include <string>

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

// What the main window shows of a run besides its manifest and messages:
// "Passengers:" from TooMany on, and for Placed the distribution and the
// totals (empty otherwise).
struct RunCaptions {
  std::string passengers;
  std::string distribution;
  TotalCaptions totals;
};

// The captions of `run`, made on `state` right after it.
RunCaptions CaptionsOf(const GenerationResult& run, const LoadState& state,
                       const std::string& aircraftText);

}  // namespace balvestra
