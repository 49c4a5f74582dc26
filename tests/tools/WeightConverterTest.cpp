/*
 * Compares whole converter texts, pounds and kilograms, for plain numbers and for totals picked
 * out of a load state.
 */
#include <gtest/gtest.h>

#include "tools/WeightConverter.h"

namespace balvestra {
namespace {

TEST(WeightConverterTest, ConverterTextPrintsPoundsAndKilograms) {
  EXPECT_EQ(ConverterText(1000), "1,000 lbs = 453.59 kg");
  EXPECT_EQ(ConverterText(150), "150 lbs = 68.04 kg");
  // A zero prints no digit on the pounds side but "0." on the kilogram side, where the decimals
  // drop out and the point stays.
  EXPECT_EQ(ConverterText(0), " lbs = 0. kg");
  EXPECT_EQ(ConverterText(2205), "2,205 lbs = 1,000.17 kg");
}

TEST(WeightConverterTest, ConvertsTheChosenTotalOfTheLoadState) {
  LoadState state;
  EXPECT_EQ(ConverterText(state, TotalKind::PassengerWeight), " lbs = 0. kg");

  state.TotalPaxWeight = 800.0;
  state.TotalCarryOn = 50.0;
  state.TotalBaggage = 150;
  EXPECT_EQ(ConverterText(state, TotalKind::PassengerWeight), "800 lbs = 362.87 kg");
  EXPECT_EQ(ConverterText(state, TotalKind::CarryOn), "50 lbs = 22.68 kg");
  EXPECT_EQ(ConverterText(state, TotalKind::Baggage), "150 lbs = 68.04 kg");
  // The two payloads are added up from the stored parts: 800 + 50 = 850, and 850 + 150 = 1,000.
  EXPECT_EQ(ConverterText(state, TotalKind::CabinPayload), "850 lbs = 385.55 kg");
  EXPECT_EQ(ConverterText(state, TotalKind::TotalPayload), "1,000 lbs = 453.59 kg");
}

}  // namespace
}  // namespace balvestra
