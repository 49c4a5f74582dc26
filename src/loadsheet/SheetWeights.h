#pragma once

#include <optional>

#include "loadsheet/LoadSheet.h"

namespace balvestra {

// The CG in % MAC of a longitudinal arm: (leading edge - arm) / chord x 100,
// arms growing forward. Nothing without a MAC or with a chord not above 0.
std::optional<double> MacOf(double arm, const AircraftFigures& figures);

// Adds to a sheet whose ZFW and ZFW CG are computed the dry operating weight
// (the empty weight and the Fixed stations),
// the tanks, and with the load's fuel the take-off and the landing weight
// with their CG and the warnings of their limits.
void AddOperatingWeights(const StationPlan& plan, const SheetLoad& load, LoadSheet& sheet);

}  // namespace balvestra
