#pragma once

#include <string>

#include "core/LoadState.h"
#include "dialogs/Dialogs.h"

namespace balvestra {

// "Passenger # 15 is not on the list: the list holds passengers 1 to 10."
std::string NotOnTheListMessage(int number, int listed);

// "Get Info on PAX": asks for a passenger number and shows that slot's values
// in a "Passenger Info" box. A text that is not a number 1..1000 ends quietly;
// a number past the passenger list is told as not on it.
void PassengerInfo(const LoadState& state, IInputBox& input, IMessageBox& messages);

}  // namespace balvestra
