#pragma once

#include "core/Form1Controls.h"
#include "core/LoadState.h"

namespace balvestra {

// Appends the selected manifest passenger's number, weight, carry-on and
// baggage (plain numbers) to lstPAX, lstWeight, lstCOWeight and lstBaggage.
// Nothing selected: nothing happens.
void AddSelected(const LoadState& state, Form1Controls& form);

// Fills the four sublists with every stored passenger of one class and sums
// them. Does nothing when the class has no seats on the chosen aircraft.
void ShowClass(ClassCode code, const LoadState& state, Form1Controls& form);

// Gives lstWeight, lstCOWeight and lstBaggage the selected index of lstPAX.
void AlignSelections(Form1Controls& form);

}  // namespace balvestra
