#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/LoadState.h"
#include "generation/RandomSource.h"

namespace balvestra {

inline constexpr const char* kTooManyPassengers = "Hey! There are too many passengers!";
inline constexpr const char* kCheckSpecificPax =
    "Check the box 'Specific # of PAX' on the left side and make sure that the number is not "
    "larger than the one directly above it!";
inline constexpr const char* kAtMostThousandPassengers =
    "A load holds at most 1000 passengers, and this one would need more.\r\n"
    "Nobody has been placed.";

// What a run starts from: the texts of the main window's controls.
struct GenerationRequest {
  std::string typedCount;    // "Specific # of PAX:", "" when left empty
  std::string maximum;       // "Max # of passengers:" of the chosen aircraft
  std::string profileName;   // the chosen profile, or "LOADTYPE"
  std::string aircraftText;  // the aircraft box's text, shown atop the distribution
};

// The captions of the five total labels: pounds through "###,###" and " lbs".
struct TotalCaptions {
  std::string passengerWeight;
  std::string carryOn;
  std::string baggage;
  std::string cabinPayload;
  std::string totalPayload;
};

enum class RunOutcome {
  Stopped,  // no count and no maximum, or no profile chosen: nothing placed
  Refused,  // the count cannot be used; `messages` say why, nobody was placed
  TooMany,  // every class was full before everyone was placed
  Placed,   // everyone placed
};

// What the main window shows after a run. It always clears the manifest
// first. From TooMany on it shows `passengersCaption` and the `manifest`
// lines; TooMany then shows the two messages, clears the manifest again and
// shows "0" passengers; Placed shows the distribution and the totals. Every
// other caption keeps what it showed.
struct GenerationResult {
  RunOutcome outcome = RunOutcome::Stopped;
  std::vector<std::string> messages;  // title "Balvestra", OK, in order
  std::string passengersCaption;
  std::vector<std::string> manifest;
  std::string distribution;
  TotalCaptions totals;
};

// What "Generate New Load" does: fixes the passenger count, places every
// passenger with weights and a seat class in the state's slots, and counts
// the seats and the totals. The source is reseeded first.
GenerationResult Generate(LoadState& state, const GenerationRequest& request,
                          IRandomSource& random);

// The seat distribution, lines joined by CR LF.
std::string DistributionText(const LoadState& state, const std::string& aircraftText);

// The five total captions of the state's totals (TotalCaption).
TotalCaptions TotalCaptionsOf(const LoadState& state);

// A total as the window captions it: "12,345 lbs", and "0 lbs" when nobody
// boards.
std::string TotalCaption(double pounds);

// "12,345 lbs"; no digit at all for 0.
std::string PoundsCaption(double pounds);

// Shown when the count typed into "Specific # of PAX:" is not a number.
std::string CountNotANumberMessage(std::string_view typed);

// Shown when the maximum, which a profile's count rule needs, is not a number.
std::string MaximumNotANumberMessage(std::string_view maximum);

}  // namespace balvestra
