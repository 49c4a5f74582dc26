#pragma once

#include "core/Form1Controls.h"
#include "core/LoadState.h"

namespace balvestra {

// "Get Info on PAX": asks for a passenger number and shows that slot's values.
// A text that is not a number 1..1000 ends quietly.
void PassengerInfo(const LoadState& state, Form1Controls& form);

}  // namespace balvestra
