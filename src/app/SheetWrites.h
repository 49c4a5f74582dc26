#pragma once

#include <string>
#include <vector>

#include "aircraftfile/StationsPatch.h"
#include "loadsheet/LoadSheet.h"

namespace balvestra {

// What writing the sheet's load into the aircraft's file changes: each
// station's line as the plan gives it, and its line with the new weight.
// Empty for a sheet without stations (no plan, or one that cannot be used).
std::vector<StationWrite> SheetWrites(const LoadSheet& sheet);

// Why nothing can be written for a sheet without stations: "" when it has
// some. A broken plan is named as such, not as a missing one.
std::string NothingToWriteReason(const LoadSheet& sheet);

// The passengers of the sheet's stations.
int SheetPassengers(const LoadSheet& sheet);

}  // namespace balvestra
