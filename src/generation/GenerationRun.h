#pragma once

#include <string>
#include <string_view>

#include "core/Form1Controls.h"
#include "core/LoadState.h"
#include "generation/RandomSource.h"

namespace balvestra {

inline constexpr const char* kTooManyPassengers = "Hey! There are too many passengers!";
inline constexpr const char* kCheckSpecificPax =
    "Check the box 'Specific # of PAX' on the left side and make sure that the number is not "
    "larger than the one directly above it!";
inline constexpr const char* kAtMostThousandPassengers =
    "A load holds at most 1000 passengers, and this one would need more.\r\n"
    "Nobody has been placed.";

// What "Generate New Load" does: fixes the passenger count, places every
// passenger with weights and a seat class, writes the manifest, the seat
// distribution and the five totals.
void Generate(LoadState& state, Form1Controls& form, IRandomSource& random);

// The seat distribution shown in lblVerteilung, lines joined by CR LF.
std::string DistributionText(const LoadState& state, const std::string& aircraftText);

// Shown when the count typed into txtPax is not a number.
std::string CountNotANumberMessage(std::string_view typed);

// Shown when the maximum in txtPasNum, which a profile's count rule needs, is
// not a number.
std::string MaximumNotANumberMessage(std::string_view maximum);

}  // namespace balvestra
