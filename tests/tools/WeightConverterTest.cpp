#include <gtest/gtest.h>

#include "core/MemoryToolkit.h"
#include "tools/WeightConverter.h"

namespace balvestra {
namespace {

TEST(WeightConverterTest, ConverterTextPrintsPoundsAndKilograms) {
  EXPECT_EQ(ConverterText(1000), "1,000 lbs = 453.59 kg");
  EXPECT_EQ(ConverterText(150), "150 lbs = 68.04 kg");
  EXPECT_EQ(ConverterText(0), " lbs = 0. kg");
  EXPECT_EQ(ConverterText(2205), "2,205 lbs = 1,000.17 kg");
}

TEST(WeightConverterTest, TotalsComeFromTheLoadState) {
  LoadState state;
  state.TotalPaxWeight = 800.0;
  state.TotalCarryOn = 50.0;
  state.TotalBaggage = 150;
  EXPECT_EQ(TotalPounds(state, TotalKind::PassengerWeight), 800);
  EXPECT_EQ(TotalPounds(state, TotalKind::CarryOn), 50);
  EXPECT_EQ(TotalPounds(state, TotalKind::Baggage), 150);
  EXPECT_EQ(TotalPounds(state, TotalKind::CabinPayload), 850);
  EXPECT_EQ(TotalPounds(state, TotalKind::TotalPayload), 1000);
}

TEST(WeightConverterTest, ShowsTheChosenTotalInAWeightConverterBox) {
  LoadState state;
  MemoryMessageBox messages;
  ShowWeightConverter(state, TotalKind::PassengerWeight, messages);

  state.TotalPaxWeight = 800.0;
  state.TotalCarryOn = 50.0;
  state.TotalBaggage = 150;
  ShowWeightConverter(state, TotalKind::TotalPayload, messages);

  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[0].text, " lbs = 0. kg");
  EXPECT_EQ(messages.Shown()[1].text, "1,000 lbs = 453.59 kg");
  EXPECT_EQ(messages.Shown()[1].title, "Weight Converter");
  EXPECT_EQ(messages.Shown()[1].buttons, MessageButtons::Ok);
}

}  // namespace
}  // namespace balvestra
