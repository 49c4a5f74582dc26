#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "config/IniReader.h"
#include "core/LoadState.h"
#include "loadsheet/LoadSheet.h"
#include "loadsheet/StationPlan.h"

namespace balvestra {

// The station plan of the aircraft chosen into `state`, read from its section
// of Configs.ini (keys read whole, without the 50-character cut of the other
// values), against the seats the choice stored in the state. `aircraft` is the
// name the plan's messages give it.
PlanReading ReadAircraftPlan(IniReader& reader, const std::string& section,
                             const std::string& aircraft, const LoadState& state);

// The first `passengers` slots of a generated load, for the sheet.
SheetLoad SheetLoadOf(const LoadState& state, std::size_t passengers, std::string profile,
                      std::string singleLine);

// The load over the plan's stations, its seats drawn from a source seeded
// with `seatSeed` (SeatDrawSeed of the load's seed): the same seed gives the
// same station figures.
LoadSheet SheetOf(const PlanReading& plan, const SheetLoad& load, std::uint64_t seatSeed);

}  // namespace balvestra
