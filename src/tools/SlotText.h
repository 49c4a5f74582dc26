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

}  // namespace balvestra
