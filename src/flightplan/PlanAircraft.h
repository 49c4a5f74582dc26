#pragma once

#include <string_view>

#include "flightplan/FlightPlan.h"

namespace balvestra {

// Whether the plan may be for the aircraft of that name: true when the plan
// names no type; else when the name holds the plan's ICAO type ("A320" in
// "Airbus A320"), or both have the same type number
// ("737" of "B737-800" in "Boeing 737-800"). Letters compare without regard
// to case; a type number is the first run of three or more digits. A hint
// for a warning, not a check: "B738" alone and "Boeing 737-800" do not match.
bool PlanAircraftMayMatch(const FlightPlan& plan, std::string_view aircraftName);

}  // namespace balvestra
