#pragma once

#include "core/LoadState.h"

namespace balvestra {

// The five totals the main window shows, in pounds. Empty totals count as 0.
struct LoadTotals {
  double passengerWeight = 0;
  double carryOn = 0;
  double baggage = 0;
  double cabinPayload = 0;  // passengers and carry-on
  double totalPayload = 0;  // cabin payload and baggage
};

LoadTotals TotalsOf(const LoadState& state);

enum class TotalKind { PassengerWeight, CarryOn, Baggage, CabinPayload, TotalPayload };

double TotalOf(const LoadTotals& totals, TotalKind kind);

}  // namespace balvestra
