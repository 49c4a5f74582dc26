#pragma once

#include <string>

#include "core/LoadState.h"

namespace balvestra {

// The four values of a stored slot (1..1000) as plain numbers, the way the
// sublists and the passenger info box show them. A slot never written gives
// "" for number, weight and carry-on and "0" for baggage.
struct SlotText {
  std::string number;
  std::string weight;
  std::string carryOn;
  std::string baggage;
};

SlotText ReadSlotText(const LoadState& state, int slot);

// How many slots the current PaxCount covers: its whole number (halves to
// even), at most 1000; 0 when it is empty, not a number, or below 1.
int CoveredSlotCount(const LoadState& state);

}  // namespace balvestra
