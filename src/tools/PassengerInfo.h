#pragma once

#include "core/LoadState.h"
#include "dialogs/Dialogs.h"

namespace balvestra {

// "Get Info on PAX": asks for a passenger number and shows that slot's values
// in a "Passenger Info" box. A text that is not a number 1..1000 ends quietly.
void PassengerInfo(const LoadState& state, IInputBox& input, IMessageBox& messages);

}  // namespace balvestra
