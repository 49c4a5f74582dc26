#pragma once

#include <string>

#include "loadsheet/LoadSheet.h"

namespace balvestra::bench {

inline constexpr int kSheetPassengers = 1000;
inline constexpr int kSheetStations = 50;

// The seats of the generation benchmark's aircraft, 50 First, 150 Business
// and 800 Coach, over 45 cabin stations of one class each, and the baggage
// over five holds of 20% each: station_load.1 to station_load.50 in the
// form of flight_model.cfg, as section [1] of a Configs.ini, with four tanks
// and every limit.
std::string FiftyStationSection();

// The same section with an Envelope= outline of eight corners.
std::string FiftyStationSectionWithEnvelope();

// The plan of that section, read as the programs read it.
PlanReading FiftyStationPlan();

// 1,000 passengers filling those seats.
SheetLoad FullLoad();

// The same with 250,000 lbs of fuel over the four tanks and a trip of
// 180,000 lbs: every weight from DOW to LW with its CG.
SheetLoad FullLoadWithFuel();

}  // namespace balvestra::bench
