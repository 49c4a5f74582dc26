#pragma once

#include <string>
#include <vector>

#include "core/LoadState.h"
#include "tools/SlotText.h"

namespace balvestra::tools_test {

// A load state with passengers stored the way a generation run stores them.
struct ToolsFixture {
  void Store(int slot, double weight, double carryOn, std::int16_t baggage, SeatClass code) {
    // A named value, not a temporary: GCC 12 at -O2 warns falsely that a
    // temporary LooseValue's string may be used uninitialized.
    const LooseValue number(static_cast<double>(slot));
    state.PaxNumbers[slot] = number;
    state.PaxWeights[slot] = weight;
    state.PaxCarryOns[slot] = carryOn;
    state.PaxBaggages[slot] = baggage;
    state.PaxClasses[slot] = static_cast<std::uint8_t>(code);
  }

  LoadState state;
};

// One column of sublist rows, as the window's list shows it.
inline std::vector<std::string> Column(const std::vector<SlotText>& rows,
                                       std::string SlotText::*field) {
  std::vector<std::string> texts;
  for (const SlotText& row : rows) texts.push_back(row.*field);
  return texts;
}

}  // namespace balvestra::tools_test
