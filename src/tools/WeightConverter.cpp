#include "tools/WeightConverter.h"

#include "core/Conversions.h"

namespace balvestra {

std::string ConverterText(double pounds) {
  return FormatPattern(pounds, kPatternPounds) +
         " lbs = " + FormatPattern(pounds * kKilogramsPerPound, kPatternKilograms) + " kg";
}

std::string ConverterText(const LoadState& state, TotalKind kind) {
  return ConverterText(TotalOf(TotalsOf(state), kind));
}

std::string KilogramsCaption(double pounds) {
  return FormatPattern(pounds * kKilogramsPerPound, kPatternPounds) + " kg";
}

TotalCaptions KilogramCaptions(const LoadTotals& totals) {
  return {KilogramsCaption(totals.passengerWeight), KilogramsCaption(totals.carryOn),
          KilogramsCaption(totals.baggage), KilogramsCaption(totals.cabinPayload),
          KilogramsCaption(totals.totalPayload)};
}

}  // namespace balvestra
