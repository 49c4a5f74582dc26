#include <gtest/gtest.h>

#include "tools/EntryLine.h"

namespace balvestra {
namespace {

TEST(EntryLineTest, BeforeAnyLoadCarriesZero) {
  EXPECT_EQ(EntryLine(LoadState{}), "station_load.0=0.000, 0.000, 0.000, 0.000");
}

TEST(EntryLineTest, CarriesTheTotalPayloadInPounds) {
  LoadState state;
  state.TotalPaxWeight = 800.0;
  state.TotalCarryOn = 50.0;
  state.TotalBaggage = 150;
  EXPECT_EQ(EntryLine(state), "station_load.0=1000.000, 0.000, 0.000, 0.000");
  EXPECT_EQ(EntryLine(state, 2), "station_load.2=1000.000, 0.000, 0.000, 0.000");
}

TEST(EntryLineTest, AfterTooManyStopCarriesTheTotalsReachedAndNotTheCountAsked) {
  // A stopped run keeps the requested count but only the totals of the
  // passengers it placed.
  LoadState state;
  state.PaxCount = "400";
  state.TotalPaxWeight = 31245.0;
  state.TotalCarryOn = 2112.0;
  state.TotalBaggage = 6180;
  EXPECT_EQ(EntryLine(state), "station_load.0=39537.000, 0.000, 0.000, 0.000");
}

}  // namespace
}  // namespace balvestra
