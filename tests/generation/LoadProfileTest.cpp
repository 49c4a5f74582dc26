#include <gtest/gtest.h>

#include "ScriptedRandom.h"
#include "generation/LoadProfile.h"

namespace balvestra {
namespace {

using testsupport::kAlmostOne;
using testsupport::ScriptedRandom;

TEST(LoadProfileTest, OnlyTheFourExactNamesAreProfiles) {
  for (const LoadProfile profile :
       {LoadProfile::Random, LoadProfile::Weekend, LoadProfile::Vacation, LoadProfile::Business}) {
    EXPECT_EQ(ProfileFromName(ProfileName(profile)), profile);
  }
  EXPECT_EQ(ProfileFromName("Vacation"), LoadProfile::Vacation);
  for (const char* name : {"LOADTYPE", "", "random", "Random ", " Weekend", "BUSINESS"}) {
    EXPECT_EQ(ProfileFromName(name), std::nullopt) << '"' << name << '"';
  }
}

struct CountCase {
  LoadProfile profile;
  double maxPassengers;
  double draw;
  double count;
};

class PassengerCountTest : public ::testing::TestWithParam<CountCase> {};

// One draw per count; a second draw would run past the script.
TEST_P(PassengerCountTest, FollowsTheProfileRuleAtTheDrawBounds) {
  const CountCase& c = GetParam();
  ScriptedRandom random{c.draw};
  EXPECT_EQ(PassengerCount(c.profile, c.maxPassengers, random), c.count);
  EXPECT_EQ(random.Remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Profiles, PassengerCountTest,
                         ::testing::Values(CountCase{LoadProfile::Random, 100, 0.0, 1},
                                           CountCase{LoadProfile::Random, 100, kAlmostOne, 100},
                                           CountCase{LoadProfile::Random, 100, 0.98, 99},
                                           CountCase{LoadProfile::Random, 100, 0.99, 100},
                                           CountCase{LoadProfile::Random, 0, kAlmostOne, 1},
                                           CountCase{LoadProfile::Random, 1, kAlmostOne, 1},
                                           CountCase{LoadProfile::Weekend, 100, 0.0, 60},
                                           CountCase{LoadProfile::Weekend, 100, kAlmostOne, 99},
                                           CountCase{LoadProfile::Weekend, 1, 0.0, 0},
                                           CountCase{LoadProfile::Weekend, 1, kAlmostOne, 0},
                                           CountCase{LoadProfile::Weekend, 5, kAlmostOne, 4},
                                           CountCase{LoadProfile::Vacation, 100, 0.0, 90},
                                           CountCase{LoadProfile::Vacation, 100, kAlmostOne, 99},
                                           CountCase{LoadProfile::Business, 100, 0.0, 90},
                                           CountCase{LoadProfile::Business, 100, kAlmostOne, 99},
                                           CountCase{LoadProfile::Business, 5, 0.0, 4},
                                           CountCase{LoadProfile::Business, 5, kAlmostOne, 4}));

struct WeightCase {
  LoadProfile profile;
  // Only Weekend draws the traveller kind, between body weight and carry-on.
  std::optional<double> kindDraw;
  double draw;
  double body;
  double carryOn;
  std::int32_t baggage;
};

class WeightRuleTest : public ::testing::TestWithParam<WeightCase> {};

TEST_P(WeightRuleTest, ReachesBothEndsOfItsRange) {
  const WeightCase& c = GetParam();
  ScriptedRandom random{c.draw};
  if (c.kindDraw) random.Add(*c.kindDraw);
  random.Add({c.draw, c.draw});

  const DrawnPassenger passenger = DrawPassenger(c.profile, random);

  EXPECT_EQ(passenger.weight, c.body);
  EXPECT_EQ(passenger.carryOn, c.carryOn);
  EXPECT_EQ(passenger.baggage, c.baggage);
  EXPECT_EQ(random.Remaining(), 0u);
}

constexpr std::optional<double> kNoKind;
const std::optional<double> kTrip = 0.0;
const std::optional<double> kGoingHome = kAlmostOne;

INSTANTIATE_TEST_SUITE_P(
    Profiles, WeightRuleTest,
    ::testing::Values(WeightCase{LoadProfile::Random, kNoKind, 0.0, 110, 0, 5},
                      WeightCase{LoadProfile::Random, kNoKind, kAlmostOne, 219, 12, 84},
                      WeightCase{LoadProfile::Weekend, kTrip, 0.0, 100, 4, 5},
                      WeightCase{LoadProfile::Weekend, kTrip, kAlmostOne, 229, 19, 84},
                      WeightCase{LoadProfile::Weekend, kGoingHome, 0.0, 100, 0, 5},
                      WeightCase{LoadProfile::Weekend, kGoingHome, kAlmostOne, 229, 8, 19},
                      WeightCase{LoadProfile::Weekend, 0.5, kAlmostOne, 229, 8, 19},
                      WeightCase{LoadProfile::Vacation, kNoKind, 0.0, 90, 10, 20},
                      WeightCase{LoadProfile::Vacation, kNoKind, kAlmostOne, 229, 49, 104},
                      WeightCase{LoadProfile::Business, kNoKind, 0.0, 150, 0, 0},
                      WeightCase{LoadProfile::Business, kNoKind, kAlmostOne, 199, 32, 39}));

TEST(WeekendTravellerTest, KindIsDrawnAfterTheBodyWeight) {
  // Body 0 -> 100 lbs, kind almost 1 -> going home, carry-on 0.5 -> Int(4.5),
  // baggage 0.25 -> Int(3.75) + 5. Any other order gives other weights.
  ScriptedRandom random{0.0, kAlmostOne, 0.5, 0.25};
  const DrawnPassenger passenger = DrawPassenger(LoadProfile::Weekend, random);
  EXPECT_EQ(passenger.weight, 100);
  EXPECT_EQ(passenger.carryOn, 4);
  EXPECT_EQ(passenger.baggage, 8);
}

TEST(WeekendTravellerTest, KindIsDrawnAnewForEveryPassenger) {
  ScriptedRandom random{0.0, 0.0, kAlmostOne, kAlmostOne, 0.0, kAlmostOne, kAlmostOne, kAlmostOne};
  EXPECT_EQ(DrawPassenger(LoadProfile::Weekend, random).baggage, 84);  // weekend trip
  EXPECT_EQ(DrawPassenger(LoadProfile::Weekend, random).baggage, 19);  // going home
}

}  // namespace
}  // namespace balvestra
