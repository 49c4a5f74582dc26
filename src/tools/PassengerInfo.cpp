#include "tools/PassengerInfo.h"

#include "core/Conversions.h"
#include "generation/Manifest.h"
#include "tools/SlotText.h"

namespace balvestra {

std::string NotOnTheListMessage(int number, int listed) {
  const std::string list = listed == 0 ? "the list is empty."
                           : listed == 1
                               ? "the list holds passenger 1 only."
                               : "the list holds passengers 1 to " + std::to_string(listed) + ".";
  return "Passenger # " + std::to_string(number) + " is not on the list: " + list;
}

void PassengerInfo(const LoadState& state, IInputBox& input, IMessageBox& messages) {
  const std::string typed = input.Show("Type in Passenger's Number:", "PAX INFO");
  const auto slot = StrictWhole32(typed);
  if (!slot || !PassengerSlots<LooseValue>::Contains(*slot)) return;
  // A slot past the list holds nothing of this load: blanks, or a passenger
  // of an earlier, larger one.
  if (const int listed = StoredSlotCount(state); *slot > listed) {
    messages.Show(NotOnTheListMessage(static_cast<int>(*slot), listed), "Passenger Info",
                  MessageButtons::Ok);
    return;
  }

  const SlotText text = ReadSlotText(state, *slot);
  messages.Show("Passenger Number: " + text.number + "\r\n" + "Passenger Weight: " + text.weight +
                    "\r\n" + "Carry-On Weight: " + text.carryOn + "\r\n" +
                    "Baggage Weight: " + text.baggage,
                "Passenger Info", MessageButtons::Ok);
}

}  // namespace balvestra
