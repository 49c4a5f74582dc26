#pragma once

#include <string>
#include <vector>

#include "core/LoadState.h"
#include "core/MemoryToolkit.h"
#include "tools/Sublists.h"

namespace balvestra::tools_test {

// A main window in memory whose lstPAX keeps the other sublists on its row,
// as the real window does, plus the load state it works on.
struct ToolsFixture {
  ToolsFixture() {
    form.lstPAX.SetSelectionChangedHandler([this] { AlignSelections(form.controls); });
  }

  // Stores one passenger the way a generation run does.
  void Store(int slot, double weight, double carryOn, std::int16_t baggage, ClassCode code) {
    state.PaxNumbers[slot] = static_cast<double>(slot);
    state.PaxWeights[slot] = weight;
    state.PaxCarryOns[slot] = carryOn;
    state.PaxBaggages[slot] = baggage;
    state.PaxClasses[slot] = static_cast<std::uint8_t>(code);
  }

  // Fills the four sublists directly, one row per index.
  void FillSublists(const std::vector<std::string>& numbers,
                    const std::vector<std::string>& weights,
                    const std::vector<std::string>& carryOns,
                    const std::vector<std::string>& baggages) {
    for (const auto& text : numbers) form.lstPAX.Append(text);
    for (const auto& text : weights) form.lstWeight.Append(text);
    for (const auto& text : carryOns) form.lstCOWeight.Append(text);
    for (const auto& text : baggages) form.lstBaggage.Append(text);
  }

  LoadState state;
  MemoryForm1 form;
};

}  // namespace balvestra::tools_test
