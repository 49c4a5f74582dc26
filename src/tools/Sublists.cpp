#include "tools/Sublists.h"

#include "core/Conversions.h"
#include "generation/Manifest.h"

namespace balvestra {

std::optional<SlotText> AddSelected(const LoadState& state, int selectedManifestLine) {
  // Manifest line k (0-based) is passenger k + 1.
  const long long slot = static_cast<long long>(selectedManifestLine) + 1;
  if (!PassengerSlots<LooseValue>::Contains(slot)) return std::nullopt;
  return ReadSlotText(state, static_cast<int>(slot));
}

std::optional<std::vector<SlotText>> ShowClass(const LoadState& state, SeatClass seatClass) {
  // Seat texts are read by their leading value like every seat count, so a
  // text that is no number (a missing key yields a file path) means no seats.
  if (LeadingValue(state.SeatText(seatClass).AsText()) == 0) return std::nullopt;

  std::vector<SlotText> rows;
  const int slots = StoredSlotCount(state);
  for (int i = 1; i <= slots; ++i) {
    if (state.PaxClasses[i] == CodeOf(seatClass)) rows.push_back(ReadSlotText(state, i));
  }
  return rows;
}

}  // namespace balvestra
