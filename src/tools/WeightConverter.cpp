#include "tools/WeightConverter.h"

#include "core/Conversions.h"

namespace balvestra {

double TotalPounds(const LoadState& state, TotalKind kind) {
  const double passengers = state.TotalPaxWeight.NumberOrZero();
  const double carryOn = state.TotalCarryOn.NumberOrZero();
  const double baggage = state.TotalBaggage;
  switch (kind) {
    case TotalKind::PassengerWeight:
      return passengers;
    case TotalKind::CarryOn:
      return carryOn;
    case TotalKind::Baggage:
      return baggage;
    case TotalKind::CabinPayload:
      return passengers + carryOn;
    case TotalKind::TotalPayload:
      break;
  }
  return passengers + carryOn + baggage;
}

std::string ConverterText(double pounds) {
  return FormatPattern(pounds, kPatternPounds) +
         " lbs = " + FormatPattern(pounds * kKilogramsPerPound, kPatternKilograms) + " kg";
}

void ShowWeightConverter(const LoadState& state, TotalKind kind, IMessageBox& messages) {
  messages.Show(ConverterText(TotalPounds(state, kind)), "Weight Converter", MessageButtons::Ok);
}

}  // namespace balvestra
