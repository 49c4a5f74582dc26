#pragma once

#include <optional>

#include "PlanFixture.h"
#include "ScriptedRandom.h"
#include "loadsheet/LoadSheet.h"

namespace balvestra::testsupport {

// A plan with every payload station at the datum, so that every figure is
// worked out by hand: a payload of 1,000 lbs on an empty weight of 9,000 lbs
// at -2.0 ft, a MAC of 10 ft from 3.0 ft, two tanks. ZFW 10,000 lbs at 48.0%
// MAC; with 3,000 lbs of fuel TOW 13,000 lbs at 42.3%; after a trip of 1,500
// lbs LW 11,500 lbs at 47.1%.
inline SectionKeys FuelledTwinKeys() {
  return {
      {"Station1", "station_load.1 = 0, 0.0, 0.0, 0.0 | Coach 10"},
      {"Station2", "station_load.2 = 0, 0.0, 0.0, 0.0 | Baggage 100"},
      {"EmptyWeight", "9000"},
      {"EmptyArm", "-2.0"},
      {"MAC", "10, 3.0"},
      {"CGLimits", "40, 60"},
      {"MaxZFW", "11000"},
      {"MTOW", "14000"},
      {"MLW", "12500"},
      {"Tank1", "Wings, -1.0, 2000"},
      {"Tank2", "Centre, 4.0, 3000"},
  };
}

// The sheet of two passengers (1,000 lbs with their bags) over `keys`.
inline LoadSheet FuelledTwinSheet(const SectionKeys& keys, std::optional<double> fuel,
                                  std::optional<double> trip = std::nullopt) {
  const PlanReading reading = ReadStationPlan("Twin", {0, 0, 10}, LookupIn(keys));
  ScriptedRandom draws{0.0, 0.0};
  SheetLoad load{"Random",
                 {{SeatClass::Coach, 500, 0, 100}, {SeatClass::Coach, 390, 10, 0}},
                 "station_load.0=1000.000, 0.000, 0.000, 0.000"};
  load.fuel = fuel;
  load.tripFuel = trip;
  return ComputeLoadSheet(reading, load, draws);
}

}  // namespace balvestra::testsupport
