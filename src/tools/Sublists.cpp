#include "tools/Sublists.h"

#include "core/Conversions.h"
#include "generation/Manifest.h"
#include "tools/SlotText.h"
#include "tools/SublistSums.h"

namespace balvestra {
namespace {

void AppendSlot(const LoadState& state, int slot, Form1Controls& form) {
  const SlotText text = ReadSlotText(state, slot);
  form.lstPAX.Append(text.number);
  form.lstWeight.Append(text.weight);
  form.lstCOWeight.Append(text.carryOn);
  form.lstBaggage.Append(text.baggage);
}

const LooseValue& SeatText(ClassCode code, const LoadState& state) {
  switch (code) {
    case ClassCode::First:
      return state.FirstSeats;
    case ClassCode::Business:
      return state.BusinessSeats;
    case ClassCode::Coach:
    case ClassCode::None:
      break;
  }
  return state.CoachSeats;
}

}  // namespace

void AddSelected(const LoadState& state, Form1Controls& form) {
  // Manifest line k (0-based) is passenger k + 1.
  const long long slot = static_cast<long long>(form.lstPaxs.SelectedIndex()) + 1;
  if (!PassengerSlots<LooseValue>::Contains(slot)) return;
  AppendSlot(state, static_cast<int>(slot), form);
}

void ShowClass(ClassCode code, const LoadState& state, Form1Controls& form) {
  if (code == ClassCode::None) return;
  // Seat texts are read by their leading value like every seat count, so a
  // text that is no number (a missing key yields a file path) means no seats.
  if (LeadingValue(SeatText(code, state).AsText()) == 0) return;

  form.lstPAX.Clear();
  form.lstWeight.Clear();
  form.lstCOWeight.Clear();
  form.lstBaggage.Clear();
  const int slots = StoredSlotCount(state);
  for (int i = 1; i <= slots; ++i) {
    if (state.PaxClasses[i] == static_cast<std::uint8_t>(code)) AppendSlot(state, i, form);
  }
  SumSublists(state, form);
}

void AlignSelections(Form1Controls& form) {
  const int index = form.lstPAX.SelectedIndex();
  form.lstWeight.SetSelectedIndex(index);
  form.lstCOWeight.SetSelectedIndex(index);
  form.lstBaggage.SetSelectedIndex(index);
}

}  // namespace balvestra
