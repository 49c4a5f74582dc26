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

std::string PoundsCaption(double pounds) { return FormatPattern(pounds, kPatternPounds) + " lbs"; }

std::string KilogramsCaption(double pounds) {
  return FormatPattern(pounds * kKilogramsPerPound, kPatternPounds) + " kg";
}

}  // namespace balvestra
