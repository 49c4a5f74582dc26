#pragma once

#include <string>

#include "core/LoadState.h"

namespace balvestra {

// The aircraft.cfg line carrying the total payload in pounds:
// "station_load.0=1000.000, 0.000, 0.000, 0.000".
std::string EntryLine(const LoadState& state, int station = 0);

}  // namespace balvestra
