#pragma once

#include "core/Form1Controls.h"
#include "core/LoadState.h"

namespace balvestra {

// "Add List Up": sums the weight, carry-on and baggage sublists into lblAdded
// and lblAdded2, walking each list by its selection, and leaves the first
// entry of all four lists selected.
void SumSublists(const LoadState& state, Form1Controls& form);

}  // namespace balvestra
