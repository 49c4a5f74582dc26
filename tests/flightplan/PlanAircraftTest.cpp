#include <gtest/gtest.h>

#include "flightplan/PlanAircraft.h"

namespace balvestra {
namespace {

TEST(PlanAircraftTest, AWarningHintWhenTheTypeLooksDifferent) {
  const struct {
    const char* type;
    const char* name;
    const char* aircraft;
    bool mayMatch;
  } cases[] = {
      {"A320", "A320-200", "Airbus A320", true},
      {"a320", "", "Airbus A320", true},
      {"B738", "B737-800", "Boeing 737-800", true},
      {"B77W", "B777-300ER", "Boeing 777-300ER", true},
      {"E190", "", "Embraer E190", true},
      {"", "", "Example Jet (station plan)", true},
      {"A20N", "A320neo", "Airbus A320", true},
      {"B744", "B747-400", "Airbus A320", false},
      {"A320", "A320-200", "Example Jet (station plan)", false},
      {"B738", "", "Boeing 737-800", false},
      {"A388", "A380-800", "Boeing 737-800", false},
  };
  for (const auto& c : cases) {
    FlightPlan plan;
    plan.aircraftType = c.type;
    plan.aircraftName = c.name;
    EXPECT_EQ(PlanAircraftMayMatch(plan, c.aircraft), c.mayMatch)
        << c.type << " " << c.name << " / " << c.aircraft;
  }
}

}  // namespace
}  // namespace balvestra
