#pragma once

#include <string>

#include "core/Form1Controls.h"
#include "core/LoadState.h"
#include "generation/RandomSource.h"

namespace balvestra {

inline constexpr const char* kTooManyPassengers = "Hey! There are too many passengers!";
inline constexpr const char* kCheckSpecificPax =
    "Check the box 'Specific # of PAX' on the left side and make sure that the number is not "
    "larger than the one directly above it!";

// What "Generate New Load" does: fixes the passenger count, places every
// passenger with weights and a seat class, writes the manifest, the seat
// distribution and the five totals.
void Generate(LoadState& state, Form1Controls& form, IRandomSource& random);

// The seat distribution shown in lblVerteilung, lines joined by CR LF.
std::string DistributionText(const LoadState& state, const std::string& aircraftText);

}  // namespace balvestra
