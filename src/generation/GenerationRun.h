#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/LoadState.h"
#include "core/LooseValue.h"
#include "core/Totals.h"
#include "generation/LoadProfile.h"
#include "generation/RandomSource.h"

namespace balvestra {

inline constexpr const char* kTooManyPassengers = "Hey! There are too many passengers!";
inline constexpr const char* kCheckSpecificPax =
    "Check the box 'Specific # of PAX' on the left side and make sure that the number is not "
    "larger than the one directly above it!";
inline constexpr const char* kAtMostThousandPassengers =
    "A load holds at most 1000 passengers, and this one would need more.\r\n"
    "Nobody has been placed.";

// What a run starts from: the count as typed, the aircraft's maximum as
// written, and the profile chosen.
struct GenerationRequest {
  std::string typedCount;              // "Specific # of PAX:", "" when left empty
  std::string maximum;                 // "Max # of passengers:" of the chosen aircraft
  std::optional<LoadProfile> profile;  // none until one is chosen
};

enum class RunOutcome {
  Stopped,  // no count and no maximum, or no profile chosen: nothing placed
  Refused,  // the count cannot be used; `messages` say why, nobody was placed
  TooMany,  // every class was full before everyone was placed
  Placed,   // everyone placed
};

// What a run did. From TooMany on `passengers` is the count it set out to
// place and `manifest` has a line for each passenger placed; Placed has the
// totals of the load.
struct GenerationResult {
  RunOutcome outcome = RunOutcome::Stopped;
  std::vector<std::string> messages;  // title "Balvestra", OK, in order
  LooseValue passengers;
  std::vector<std::string> manifest;
  LoadTotals totals;
};

// What "Generate New Load" does: fixes the passenger count, places every
// passenger with weights and a seat class in the state's slots, and counts
// the seats and the totals. The source is reseeded first.
GenerationResult Generate(LoadState& state, const GenerationRequest& request,
                          IRandomSource& random);

// Shown when the count typed into "Specific # of PAX:" is not a number.
std::string CountNotANumberMessage(std::string_view typed);

// Shown when the maximum, which a profile's count rule needs, is not a number.
std::string MaximumNotANumberMessage(std::string_view maximum);

}  // namespace balvestra
