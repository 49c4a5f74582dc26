#include "tools/SlotText.h"

#include "core/Conversions.h"

namespace balvestra {

SlotText ReadSlotText(const LoadState& state, int slot) {
  return {state.PaxNumbers[slot].AsText(), state.PaxWeights[slot].AsText(),
          state.PaxCarryOns[slot].AsText(), PlainText(state.PaxBaggages[slot])};
}

}  // namespace balvestra
