#pragma once

#include "core/Form1Controls.h"
#include "core/LoadState.h"

namespace balvestra {

// "Add List Up": sums the weight, carry-on and baggage sublists into lblAdded
// and lblAdded2, walking each list by its selection, and leaves the first
// entry of all four lists selected. The sums depend on the lists alone; the
// load state is taken for the same call shape as the other tools.
void SumSublists(const LoadState& state, Form1Controls& form);

}  // namespace balvestra
