#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/Result.h"
#include "platform/FileSystem.h"

namespace balvestra {

// The figures Balvestra takes from an operational flight plan (OFP) of the
// common online flight planner, saved as XML: the root <OFP> with
//   <params><units>lbs</units></params>          or kgs (any case)
//   <general><icao_airline>, <flight_number>
//   <origin><icao_code>, <destination><icao_code>
//   <aircraft><icaocode>, <name>
//   <fuel><plan_ramp>, <plan_takeoff>, <plan_landing>
//   <weights><pax_count>, <cargo>, <est_zfw>
// Weights are kept in pounds, whatever the plan's units.
struct FlightPlan {
  bool kilograms = false;  // the plan's own units
  int passengers = 0;
  double cargo = 0;                // lbs; 0 when the plan has none
  std::optional<double> zfw;       // lbs, the plan's estimated zero-fuel weight
  std::optional<double> rampFuel;  // lbs, the block fuel
  double takeoffFuel = 0;          // lbs
  double landingFuel = 0;          // lbs, never more than takeoffFuel
  std::string flightNumber;        // "BAW123": airline and number, "" when the plan has neither
  std::string origin;              // ICAO codes, "" when missing
  std::string destination;
  std::string aircraftType;  // the ICAO type designator, "A320"
  std::string aircraftName;  // "A320-200"

  double TripFuel() const { return takeoffFuel - landingFuel; }
};

// The largest file read: a long flight's plan is well under 1 MiB.
inline constexpr std::size_t kMaxFlightPlanBytes = 16u << 20;

// Reads a plan from its bytes. An error for the user, naming `fileName` and
// what is wrong, when it is not such a plan, its units are neither lbs nor kgs, a
// figure is missing, negative, not a number or beyond any aircraft, or the
// landing fuel is more than the take-off fuel.
Result<FlightPlan> ParseFlightPlan(std::string_view bytes, const std::string& fileName);

// Reads the plan from disk through `files`, at most kMaxFlightPlanBytes.
Result<FlightPlan> ReadFlightPlan(const std::filesystem::path& path, FileSystem& files);

}  // namespace balvestra
