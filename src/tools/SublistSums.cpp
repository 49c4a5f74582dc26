#include "tools/SublistSums.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/Conversions.h"

namespace balvestra {
namespace {

// Moves the selection to the next entry; false when there is none (or the
// list refused to move, so a pass can never spin on one entry).
bool SelectNext(IListBox& list) {
  const int next = list.SelectedIndex() + 1;
  if (next >= list.Count()) return false;
  list.SetSelectedIndex(next);
  return list.SelectedIndex() == next;
}

// sum + the strict number of the selected entry, rounded to a whole number;
// nothing when the entry is not a number or the sum leaves 32 bits.
std::optional<std::int32_t> AddSelectedEntry(std::int32_t sum, const IListBox& list) {
  const auto value = StrictNumber(list.SelectedText());
  if (!value) return std::nullopt;
  const double total = RoundHalfEven(sum + *value);
  if (!(total >= std::numeric_limits<std::int32_t>::min() &&
        total <= std::numeric_limits<std::int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(total);
}

struct WeightPass {
  std::int32_t sum = 0;
  int rows = 0;
};

// Sums lstWeight from its first entry up to the first empty or unreadable one.
WeightPass SumWeights(IListBox& list) {
  WeightPass pass;
  if (list.SelectedIndex() != 0) return pass;
  do {
    if (list.SelectedText().empty()) break;
    const auto sum = AddSelectedEntry(pass.sum, list);
    if (!sum) break;
    pass.sum = *sum;
    ++pass.rows;
  } while (SelectNext(list));
  return pass;
}

// Sums the first `rows` entries of a carry-on or baggage list, stopping
// early at an empty or unreadable entry.
std::int32_t SumRows(IListBox& list, int rows) {
  std::int32_t sum = 0;
  if (list.SelectedIndex() != 0) return sum;
  while (list.SelectedIndex() < rows) {
    if (list.SelectedText().empty()) break;
    const auto next = AddSelectedEntry(sum, list);
    if (!next) break;
    sum = *next;
    if (!SelectNext(list)) break;
  }
  return sum;
}

std::string Pounds(double value) { return FormatPattern(value, kPatternPounds) + " lbs"; }

}  // namespace

void SumSublists(const LoadState& /*state*/, Form1Controls& form) {
  form.lstWeight.SetSelectedIndex(0);
  form.lstCOWeight.SetSelectedIndex(0);
  form.lstBaggage.SetSelectedIndex(0);

  const WeightPass weights = SumWeights(form.lstWeight);
  const std::int32_t carryOn = SumRows(form.lstCOWeight, weights.rows);
  const std::int32_t baggage = SumRows(form.lstBaggage, weights.rows);
  // Both terms fit 32 bits; their sum is taken wider so it cannot wrap.
  const double cabin = static_cast<double>(weights.sum) + carryOn;

  form.lblAdded.SetCaption("Passenger wt: " + Pounds(weights.sum) + "\r\n" +
                           "Carry-On wt: " + Pounds(carryOn));
  form.lblAdded2.SetCaption("Cabin Payload wt: " + Pounds(cabin) + "\r\n" +
                            "Baggage wt: " + Pounds(baggage));

  // Selecting lstPAX first lets the window's alignment follow; the other
  // three are set as well for when lstPAX was already on its first entry.
  form.lstPAX.SetSelectedIndex(0);
  form.lstWeight.SetSelectedIndex(0);
  form.lstCOWeight.SetSelectedIndex(0);
  form.lstBaggage.SetSelectedIndex(0);
}

}  // namespace balvestra
