#pragma once

#include <vector>

#include "loadsheet/StationPlan.h"

namespace balvestra {

// The fuel in each tank at take-off and at landing.
struct TankFill {
  std::vector<double> takeoff;  // lbs, by tank in plan order
  std::vector<double> landing;  // lbs
  double loaded = 0;            // lbs in the tanks at take-off
  double notLoaded = 0;         // lbs of the fuel the tanks could not take
  double burnt = 0;             // lbs of the trip fuel taken from the tanks
  double notBurnt = 0;          // lbs of the trip fuel that was not on board
};

// Fills the tanks in their filling order, each up to its capacity, with
// `fuel` lbs, and burns `trip` lbs from them in the reverse order, each down
// to empty. Fuel beyond the tanks is not loaded; a trip beyond the fuel
// loaded burns what there is. Negative amounts count as 0.
TankFill FillTanks(const std::vector<PlanTank>& tanks, double fuel, double trip);

}  // namespace balvestra
