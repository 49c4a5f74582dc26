#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

#include "core/LoadState.h"
#include "generation/LoadProfile.h"
#include "generation/RandomSource.h"
#include "generation/SeatAssignment.h"

// The real generator with fixed seeds: deterministic, and long enough that a
// wrong rule shows in the observed ranges and shares.

namespace balvestra {
namespace {

Mt64RandomSource FixedSeed(std::uint64_t seed) {
  return Mt64RandomSource([seed] { return seed; });
}

TEST(SeatOddsTest, FirstBusinessCoachComeOneThreeSixteenInTwenty) {
  Mt64RandomSource random = FixedSeed(2024);
  LoadState state;
  state.FirstSeats = "30000";
  state.BusinessSeats = "30000";
  state.CoachSeats = "30000";
  constexpr int kSeatings = 200000;
  std::array<int, 4> byClass{};
  for (int i = 0; i < kSeatings; ++i) {
    const std::optional<SeatClass> code = SeatPassenger(state, random);
    ASSERT_TRUE(code.has_value());
    ++byClass[static_cast<std::size_t>(*code)];
    // Keep every class far from full so the odds are the undisturbed ones.
    state.FirstOccupied = state.BusinessOccupied = state.CoachOccupied = 0;
  }
  EXPECT_NEAR(byClass[1], kSeatings * 1 / 20, 600);
  EXPECT_NEAR(byClass[2], kSeatings * 3 / 20, 1200);
  EXPECT_NEAR(byClass[3], kSeatings * 16 / 20, 1500);
}

TEST(SeatOddsTest, AFullClassSharesGoToTheOthersInProportion) {
  Mt64RandomSource random = FixedSeed(7);
  LoadState state;
  state.FirstSeats = "0";
  state.BusinessSeats = "30000";
  state.CoachSeats = "30000";
  constexpr int kSeatings = 100000;
  int business = 0;
  for (int i = 0; i < kSeatings; ++i) {
    if (SeatPassenger(state, random) == SeatClass::Business) ++business;
    state.BusinessOccupied = state.CoachOccupied = 0;
  }
  EXPECT_EQ(state.FirstOccupied, 0);
  EXPECT_NEAR(business, kSeatings * 3 / 19, 800);
}

struct Range {
  double low = std::numeric_limits<double>::max();
  double high = std::numeric_limits<double>::lowest();

  void Add(double value) {
    low = std::min(low, value);
    high = std::max(high, value);
  }
};

struct ExpectedRanges {
  LoadProfile profile;
  double bodyLow, bodyHigh, carryLow, carryHigh, bagLow, bagHigh;
  double countLow, countHigh;  // for 100 seats
};

// Every value stays within its rule's range and, over this many draws, both
// ends of it come up.
TEST(WeightRangeTest, EveryProfileStaysWithinAndReachesItsRanges) {
  const ExpectedRanges profiles[] = {
      {LoadProfile::Random, 110, 219, 0, 12, 5, 84, 1, 100},
      {LoadProfile::Weekend, 100, 229, 0, 19, 5, 84, 60, 99},
      {LoadProfile::Vacation, 90, 229, 10, 49, 20, 104, 90, 99},
      {LoadProfile::Business, 150, 199, 0, 32, 0, 39, 90, 99},
  };
  Mt64RandomSource random = FixedSeed(31337);
  for (const ExpectedRanges& expected : profiles) {
    Range body, carry, bag, count;
    for (int i = 0; i < 50000; ++i) {
      const DrawnPassenger passenger = DrawPassenger(expected.profile, random);
      EXPECT_EQ(passenger.weight, static_cast<float>(passenger.weight));
      body.Add(passenger.weight);
      carry.Add(passenger.carryOn);
      bag.Add(passenger.baggage);
      count.Add(PassengerCount(expected.profile, 100, random));
    }
    const auto name = ProfileName(expected.profile);
    EXPECT_EQ(body.low, expected.bodyLow) << name;
    EXPECT_EQ(body.high, expected.bodyHigh) << name;
    EXPECT_EQ(carry.low, expected.carryLow) << name;
    EXPECT_EQ(carry.high, expected.carryHigh) << name;
    EXPECT_EQ(bag.low, expected.bagLow) << name;
    EXPECT_EQ(bag.high, expected.bagHigh) << name;
    EXPECT_EQ(count.low, expected.countLow) << name;
    EXPECT_EQ(count.high, expected.countHigh) << name;
  }
}

TEST(WeightRangeTest, WeekendTravellersGoingHomeCarryLittle) {
  Mt64RandomSource random = FixedSeed(55);
  int goingHome = 0;
  int heavyBags = 0;
  for (int i = 0; i < 50000; ++i) {
    const DrawnPassenger passenger = DrawPassenger(LoadProfile::Weekend, random);
    // Carry-on below 4 lbs only happens to travellers going home.
    if (passenger.carryOn < 4) {
      ++goingHome;
      EXPECT_LT(passenger.baggage, 20);
    }
    if (passenger.baggage >= 20) ++heavyBags;
  }
  // About half go home; 4 in 9 of them carry under 4 lbs: about 2 in 9 of all.
  EXPECT_NEAR(goingHome, 50000 * 2 / 9, 700);
  // Only weekend trips (half) bring bags of 20 lbs or more, 65 in 80 of them.
  EXPECT_NEAR(heavyBags, 50000 * 65 / 160, 700);
}

}  // namespace
}  // namespace balvestra
