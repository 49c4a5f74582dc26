#include "loadsheet/TankFill.h"

#include <algorithm>

namespace balvestra {

TankFill FillTanks(const std::vector<PlanTank>& tanks, double fuel, double trip) {
  TankFill fill;
  double left = std::max(fuel, 0.0);
  for (const PlanTank& tank : tanks) {
    const double into = std::min(left, std::max(tank.capacity, 0.0));
    fill.takeoff.push_back(into);
    fill.loaded += into;
    left -= into;
  }
  fill.notLoaded = left;
  fill.landing = fill.takeoff;
  double toBurn = std::max(trip, 0.0);
  for (auto tank = fill.landing.rbegin(); tank != fill.landing.rend() && toBurn > 0; ++tank) {
    const double from = std::min(toBurn, *tank);
    *tank -= from;
    fill.burnt += from;
    toBurn -= from;
  }
  fill.notBurnt = toBurn;
  return fill;
}

}  // namespace balvestra
