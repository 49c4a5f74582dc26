#include "tools/SlotText.h"

#include "core/Conversions.h"

namespace balvestra {

SlotText ReadSlotText(const LoadState& state, int slot) {
  return {state.PaxNumbers[slot].AsText(), state.PaxWeights[slot].AsText(),
          state.PaxCarryOns[slot].AsText(), PlainText(state.PaxBaggages[slot])};
}

int CoveredSlotCount(const LoadState& state) {
  const auto count = state.PaxCount.AsNumber();
  if (!count) return 0;
  const double whole = RoundHalfEven(*count);
  // Written so that NaN also ends up as 0.
  if (!(whole >= 1)) return 0;
  if (whole >= kMaxPassengers) return kMaxPassengers;
  return static_cast<int>(whole);
}

}  // namespace balvestra
