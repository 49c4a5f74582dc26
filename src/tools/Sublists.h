#pragma once

#include <optional>
#include <vector>

#include "core/LoadState.h"
#include "tools/SlotText.h"

namespace balvestra {

// "Add Selected passenger to List below": the row of the selected manifest
// line (0-based; -1 when none) for the four sublists. Nothing when no line is
// selected.
std::optional<SlotText> AddSelected(const LoadState& state, int selectedManifestLine);

// "Show all ... PAX": every stored passenger of one class, in slot order, to
// fill the four sublists with before they are summed. Nothing when the class
// has no seats on the chosen aircraft: then the sublists stay as they are.
std::optional<std::vector<SlotText>> ShowClass(const LoadState& state, SeatClass seatClass);

}  // namespace balvestra
