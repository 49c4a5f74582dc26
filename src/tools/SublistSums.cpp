#include "tools/SublistSums.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "core/Conversions.h"
#include "tools/WeightConverter.h"

namespace balvestra {
namespace {

// sum + the strict number of the entry, rounded to a whole number; nothing
// when the entry is not a number or the sum leaves 32 bits.
std::optional<std::int32_t> AddEntry(std::int32_t sum, const std::string& entry) {
  const auto value = StrictNumber(entry);
  if (!value) return std::nullopt;
  const double total = RoundHalfEven(sum + *value);
  if (!(total >= std::numeric_limits<std::int32_t>::min() &&
        total <= std::numeric_limits<std::int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(total);
}

struct ColumnSum {
  std::int32_t sum = 0;
  std::size_t rows = 0;
};

// Sums the first `rows` entries of a column, stopping early at an empty or
// unreadable one.
ColumnSum SumColumn(const std::vector<std::string>& column, std::size_t rows) {
  ColumnSum result;
  for (std::size_t row = 0; row < rows && row < column.size(); ++row) {
    if (column[row].empty()) break;
    const auto sum = AddEntry(result.sum, column[row]);
    if (!sum) break;
    result.sum = *sum;
    ++result.rows;
  }
  return result;
}

}  // namespace

SublistSums SumSublists(const std::vector<std::string>& weights,
                        const std::vector<std::string>& carryOns,
                        const std::vector<std::string>& baggages) {
  const ColumnSum weight = SumColumn(weights, weights.size());
  const std::int32_t carryOn = SumColumn(carryOns, weight.rows).sum;
  const std::int32_t baggage = SumColumn(baggages, weight.rows).sum;
  // Both terms fit 32 bits; their sum is taken wider so it cannot wrap.
  const double cabin = static_cast<double>(weight.sum) + carryOn;
  return {"Passenger wt: " + PoundsCaption(weight.sum) + "\r\n" +
              "Carry-On wt: " + PoundsCaption(carryOn),
          "Cabin Payload wt: " + PoundsCaption(cabin) + "\r\n" +
              "Baggage wt: " + PoundsCaption(baggage)};
}

}  // namespace balvestra
