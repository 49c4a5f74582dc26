#include "tools/PassengerInfo.h"

#include "core/Conversions.h"
#include "tools/SlotText.h"

namespace balvestra {

void PassengerInfo(const LoadState& state, IInputBox& input, IMessageBox& messages) {
  const std::string typed = input.Show("Type in Passenger's Number:", "PAX INFO");
  const auto slot = StrictWhole32(typed);
  if (!slot || !PassengerSlots<LooseValue>::Contains(*slot)) return;

  const SlotText text = ReadSlotText(state, *slot);
  messages.Show("Passenger Number: " + text.number + "\r\n" + "Passenger Weight: " + text.weight +
                    "\r\n" + "Carry-On Weight: " + text.carryOn + "\r\n" +
                    "Baggage Weight: " + text.baggage,
                "Passenger Info", MessageButtons::Ok);
}

}  // namespace balvestra
