#pragma once

#include <string>

#include "core/LoadState.h"
#include "core/Toolkit.h"

namespace balvestra {

inline constexpr double kKilogramsPerPound = 0.45359237;

// The five totals of the main window.
enum class TotalKind { PassengerWeight, CarryOn, Baggage, CabinPayload, TotalPayload };

double TotalPounds(const LoadState& state, TotalKind kind);

// "1,000 lbs = 453.59 kg"
std::string ConverterText(double pounds);

// Shows the total in kilograms in a "Weight Converter" box.
void ShowWeightConverter(const LoadState& state, TotalKind kind, IMessageBox& messages);

}  // namespace balvestra
