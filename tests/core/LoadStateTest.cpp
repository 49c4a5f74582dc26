#include <gtest/gtest.h>

#include "core/Conversions.h"
#include "core/LoadState.h"
#include "core/Totals.h"

namespace balvestra {
namespace {

TEST(LoadStateTest, StartsEmptyAndPrintsNoDigitsForTotals) {
  const LoadState state;
  EXPECT_TRUE(state.PaxCount.IsEmpty());
  EXPECT_TRUE(state.FirstSeats.IsEmpty());
  EXPECT_EQ(LeadingValue(state.FirstSeats.AsText()), 0);
  EXPECT_EQ(FormatPattern(state.TotalPaxWeight.NumberOrZero(), kPatternPounds), "");
  EXPECT_EQ(state.PaxClasses[1], 0);
  EXPECT_EQ(state.PaxBaggages[1000], 0);
  EXPECT_TRUE(state.PaxWeights[1000].IsEmpty());
}

TEST(LoadStateTest, SlotsAreAddressedOneToThousandAndNeverBeyond) {
  LoadState state;
  state.PaxClasses[1] = 3;
  state.PaxClasses[1000] = 2;
  EXPECT_EQ(state.PaxClasses[1], 3);
  EXPECT_EQ(state.PaxClasses[1000], 2);
  EXPECT_THROW(state.PaxClasses[0], std::out_of_range);
  EXPECT_THROW(state.PaxClasses[1001], std::out_of_range);
  EXPECT_THROW(state.PaxWeights[-1], std::out_of_range);
  EXPECT_FALSE(PassengerSlots<int>::Contains(1001));
  EXPECT_TRUE(PassengerSlots<int>::Contains(1));
}

TEST(LoadStateTest, EachClassHasItsOwnSeatTextAndCount) {
  LoadState state;
  state.SeatText(SeatClass::First) = "12";
  state.SeatText(SeatClass::Business) = "30";
  state.SeatText(SeatClass::Coach) = "108";
  ++state.Occupied(SeatClass::Business);
  state.Occupied(SeatClass::Coach) = 7;
  EXPECT_EQ(state.FirstSeats, LooseValue("12"));
  EXPECT_EQ(state.BusinessSeats, LooseValue("30"));
  EXPECT_EQ(state.CoachSeats, LooseValue("108"));
  EXPECT_EQ(state.FirstOccupied, 0);
  EXPECT_EQ(state.BusinessOccupied, 1);
  EXPECT_EQ(state.CoachOccupied, 7);
}

TEST(LoadTotalsTest, AddsUpTheThreeTotalsAndCountsEmptyAsZero) {
  LoadState state;
  EXPECT_EQ(TotalsOf(state).totalPayload, 0);
  state.TotalPaxWeight = 800.0;
  state.TotalCarryOn = 50.0;
  state.TotalBaggage = 150;
  const LoadTotals totals = TotalsOf(state);
  EXPECT_EQ(totals.cabinPayload, 850);
  EXPECT_EQ(totals.totalPayload, 1000);
  EXPECT_EQ(TotalOf(totals, TotalKind::PassengerWeight), 800);
  EXPECT_EQ(TotalOf(totals, TotalKind::CarryOn), 50);
  EXPECT_EQ(TotalOf(totals, TotalKind::Baggage), 150);
  EXPECT_EQ(TotalOf(totals, TotalKind::CabinPayload), 850);
  EXPECT_EQ(TotalOf(totals, TotalKind::TotalPayload), 1000);
}

TEST(LooseValueTest, EmptyTextAndNumberReadAsDocumented) {
  EXPECT_EQ(LooseValue().AsNumber(), 0.0);
  EXPECT_EQ(LooseValue().AsText(), "");
  EXPECT_EQ(LooseValue(152.0).AsText(), "152");
  EXPECT_EQ(LooseValue("2.5").AsNumber(), 2.5);
  EXPECT_EQ(LooseValue(" 5 ").AsText(), " 5 ");
  EXPECT_EQ(LooseValue("abc").AsNumber(), std::nullopt);
  EXPECT_EQ(LooseValue("abc").NumberOrZero(), 0);
}

}  // namespace
}  // namespace balvestra
