#include "core/Totals.h"

namespace balvestra {

LoadTotals TotalsOf(const LoadState& state) {
  LoadTotals totals;
  totals.passengerWeight = state.TotalPaxWeight.NumberOrZero();
  totals.carryOn = state.TotalCarryOn.NumberOrZero();
  totals.baggage = state.TotalBaggage;
  totals.cabinPayload = totals.passengerWeight + totals.carryOn;
  totals.totalPayload = totals.cabinPayload + totals.baggage;
  return totals;
}

double TotalOf(const LoadTotals& totals, TotalKind kind) {
  switch (kind) {
    case TotalKind::PassengerWeight:
      return totals.passengerWeight;
    case TotalKind::CarryOn:
      return totals.carryOn;
    case TotalKind::Baggage:
      return totals.baggage;
    case TotalKind::CabinPayload:
      return totals.cabinPayload;
    case TotalKind::TotalPayload:
      break;
  }
  return totals.totalPayload;
}

}  // namespace balvestra
