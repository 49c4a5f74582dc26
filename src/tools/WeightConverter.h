#pragma once

#include <string>

#include "core/LoadState.h"
#include "core/Totals.h"

namespace balvestra {

inline constexpr double kKilogramsPerPound = 0.45359237;
inline constexpr const char* kWeightConverterTitle = "Weight Converter";

// "1,000 lbs = 453.59 kg"
std::string ConverterText(double pounds);

// The converter's text for one of the five totals of the state.
std::string ConverterText(const LoadState& state, TotalKind kind);

// "12,345 lbs"; no digit at all for 0.
std::string PoundsCaption(double pounds);

// "1,234 kg": whole kilograms grouped as the window groups pounds; no digit
// at all for 0, as " lbs" has none.
std::string KilogramsCaption(double pounds);

}  // namespace balvestra
