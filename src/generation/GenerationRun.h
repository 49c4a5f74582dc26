#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/LoadState.h"
#include "core/LooseValue.h"
#include "core/Totals.h"
#include "generation/LoadProfile.h"
#include "generation/RandomSource.h"

namespace balvestra {

// What a run starts from: the count as typed, the aircraft's maximum as
// written, and the profile chosen.
struct GenerationRequest {
  std::string typedCount;              // "Specific # of PAX:", "" when left empty
  std::string maximum;                 // "Max # of passengers:" of the chosen aircraft
  std::optional<LoadProfile> profile;  // none until one is chosen
};

enum class RunOutcome {
  Stopped,  // no count and no maximum, or no profile chosen: nothing placed
  Refused,  // the count cannot be used; `refusal` says why, nobody was placed
  TooMany,  // every class was full before everyone was placed
  Placed,   // everyone placed
};

// Why a run was refused.
enum class RunRefusal {
  None,
  CountNotANumber,    // the typed count is not a number
  MaximumNotANumber,  // the maximum a profile's count rule needs is not one
  MoreThanTheSlots,   // the count would need more than kMaxPassengers slots
};

// What a run did. From TooMany on `passengers` is the count it set out to
// place and `manifest` has a line for each passenger placed; Placed has the
// totals of the load.
struct GenerationResult {
  RunOutcome outcome = RunOutcome::Stopped;
  RunRefusal refusal = RunRefusal::None;
  LooseValue passengers;
  std::vector<std::string> manifest;
  LoadTotals totals;
};

// What "Generate New Load" does: fixes the passenger count, places every
// passenger with weights and a seat class in the state's slots, and counts
// the seats and the totals. The source is reseeded first.
GenerationResult Generate(LoadState& state, const GenerationRequest& request,
                          IRandomSource& random);

}  // namespace balvestra
