#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/LoadState.h"
#include "core/LooseValue.h"

namespace balvestra {

// "Passenger # 007 -- Weight: 152 -- Carry-On: 08 -- Baggage: 23 -- Class: 3"
std::string MakeLine(const LooseValue& number, const LooseValue& weight, const LooseValue& carryOn,
                     double baggage, int classCode);

// The manifest line of a stored slot (1..1000; any other slot throws
// std::out_of_range).
std::string SlotLine(const LoadState& state, int slot);

// The passenger count as the run and the rebuild loop over it (while
// i <= limit): the strict number of PaxCount in single precision; nothing when
// PaxCount is not a number. Empty counts as 0.
std::optional<float> CountLimit(const LooseValue& paxCount);

// How many slots PaxCount covers: its strict number, at most 1000; 0 when it
// is empty, not a number, or below 1.
int StoredSlotCount(const LoadState& state);

// "Rebuild List": a line for every slot up to PaxCount.
std::vector<std::string> RebuildList(const LoadState& state);

}  // namespace balvestra
