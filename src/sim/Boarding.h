#pragma once

#include <chrono>
#include <vector>

#include "loadsheet/LoadSheet.h"
#include "sim/SimLoad.h"

namespace balvestra::sim {

// Boarding over time: the load sent in steps. Passengers board from the rear
// cabin station forward (the cabin stations filled one after the other, aft
// first), and the holds rise with the share of the passengers aboard, so
// passengers and bags rise together. Deboarding goes back the same way, from
// the load to each station's fixed weight (its weight in the plan's line).

struct BoardingPlan {
  std::vector<SimLoad> steps;          // the last one is the whole load (or all fixed)
  std::chrono::milliseconds interval;  // between two steps
};

// The steps for boarding (or, with `deboard`, deboarding) the sheet over
// `minutes` (0 to 120): one step every 10 seconds or so, at least two.
BoardingPlan PlanBoarding(const LoadSheet& sheet, double minutes, bool deboard);

// The load of step `step` of `steps` (1 to steps).
SimLoad BoardingStep(const LoadSheet& sheet, int step, int steps, bool deboard);

}  // namespace balvestra::sim
