#pragma once

#include "PlanFixture.h"
#include "ScriptedRandom.h"
#include "loadsheet/LoadSheet.h"
#include "report/LoadTrimSheet.h"

namespace balvestra::testsupport {

// The example jet with tanks, take-off and landing limits and an envelope,
// loaded with four passengers, 20,000 lbs of fuel and a trip of 12,000 lbs.
inline SectionKeys ReportKeys() {
  SectionKeys keys = ExampleJetKeys();
  keys["MAC"] = "13.9, 2.0";
  keys["MTOW"] = "174200";
  keys["MLW"] = "146300";
  keys["Tank1"] = "Left wing, -2.5, 12000";
  keys["Tank2"] = "Right wing, -2.5, 12000";
  keys["Tank3"] = "Centre, 1.0, 30000";
  keys["Envelope"] = "15/90000, 12/120000, 30/170000, 40/170000, 40/90000";
  return keys;
}

inline LoadSheet ReportSheet(const SectionKeys& keys, std::optional<double> fuel = 20000,
                             std::optional<double> trip = 12000) {
  const PlanReading reading = ReadStationPlan("Example Jet", kExampleJetSeats, LookupIn(keys));
  ScriptedRandom draws{0.0, 0.0, 0.99, 0.5};
  SheetLoad load{"Vacation",
                 {{SeatClass::Business, 180, 20, 40},
                  {SeatClass::Coach, 150, 10, 30},
                  {SeatClass::Coach, 200, 15, 25},
                  {SeatClass::Coach, 170, 5, 50}},
                 "station_load.0=895.000, 0.000, 0.000, 0.000"};
  load.fuel = fuel;
  load.tripFuel = trip;
  return ComputeLoadSheet(reading, load, draws);
}

inline SheetHeader ReportHeader() {
  SheetHeader header;
  header.aircraft = "Example Jet";
  header.date = "2026-12-24";
  header.flightNumber = "BAW123";
  header.origin = "EGLL";
  header.destination = "LFPG";
  header.profile = "Vacation";
  return header;
}

}  // namespace balvestra::testsupport
