#pragma once

#include <string>
#include <vector>

#include "loadsheet/LoadSheet.h"
#include "loadsheet/SheetNumbers.h"

namespace balvestra {

// The texts of the sheet as the window shows them and balvestra-cli prints
// them. Weights follow `unit`; the lines to paste stay in pounds.

// "station_load.5 (Forward hold)", or "station_load.5" for a station without
// a name.
std::string StationTitle(const SheetStation& station);

// One warning as a sentence, e.g. "The zero-fuel weight of 138,120 lbs is
// more than the maximum of 137,500 lbs (MaxZFW)."
std::string WarningText(const LoadSheet& sheet, const SheetWarning& warning, WeightUnit unit);

// What the sheet warns of: the plan's problems first, then each warning.
std::vector<std::string> WarningTexts(const LoadSheet& sheet, WeightUnit unit);

// "Zero Fuel Weight: 137,120 lbs"; "" without a ZFW.
std::string ZeroFuelWeightLine(const LoadSheet& sheet, WeightUnit unit);

// "Cargo: 5,000 lbs"; "" without cargo.
std::string CargoLine(const LoadSheet& sheet, WeightUnit unit);

// "ZFW CG: -1.83 ft, 27.4% MAC", or "ZFW CG: -1.83 ft" without MAC
// figures; "" without a CG.
std::string ZfwCgLine(const LoadSheet& sheet);

// "15% to 40% MAC"; "" without CG limits.
std::string CgLimitsText(const AircraftFigures& figures);

// What balvestra-cli --format text prints after the station_load line: an
// empty line and the station lines, then an empty line, the cargo, ZFW and CG lines
// and one "Warning: ..." line each, where the sheet has them. "" for an
// aircraft without a plan, so that its output stays as it was.
std::string SheetTextBlock(const LoadSheet& sheet, WeightUnit unit);

// The lines to paste, each ended by a line feed (balvestra-cli --format cfg).
std::string PasteText(const LoadSheet& sheet);

}  // namespace balvestra
