#include "generation/Manifest.h"

#include <cmath>

#include "core/Conversions.h"
#include "generation/SinglePrecision.h"

namespace balvestra {

std::string MakeLine(const LooseValue& number, const LooseValue& weight, const LooseValue& carryOn,
                     double baggage, int classCode) {
  // A slot never written holds empty values: they print as zeros.
  return "Passenger # " + FormatPattern(number.NumberOrZero(), kPatternThreeDigits) +
         " -- Weight: " + FormatPattern(weight.NumberOrZero(), kPatternThreeDigits) +
         " -- Carry-On: " + FormatPattern(carryOn.NumberOrZero(), kPatternTwoDigits) +
         " -- Baggage: " + FormatPattern(baggage, kPatternTwoDigits) +
         " -- Class: " + std::to_string(classCode);
}

std::string SlotLine(const LoadState& state, int slot) {
  return MakeLine(state.PaxNumbers[slot], state.PaxWeights[slot], state.PaxCarryOns[slot],
                  state.PaxBaggages[slot], state.PaxClasses[slot]);
}

std::optional<float> CountLimit(const LooseValue& paxCount) {
  const std::optional<double> number = paxCount.AsNumber();
  if (!number) return std::nullopt;
  return ToSingle(*number);
}

int StoredSlotCount(const LoadState& state) {
  const std::optional<float> limit = CountLimit(state.PaxCount);
  if (!limit || !(*limit >= 1)) return 0;
  if (*limit >= kMaxPassengers) return kMaxPassengers;
  return static_cast<int>(std::floor(*limit));
}

std::vector<std::string> RebuildList(const LoadState& state) {
  std::vector<std::string> lines;
  const int slots = StoredSlotCount(state);
  lines.reserve(static_cast<std::size_t>(slots));
  for (int slot = 1; slot <= slots; ++slot) lines.push_back(SlotLine(state, slot));
  return lines;
}

}  // namespace balvestra
