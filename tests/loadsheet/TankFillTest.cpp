#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "loadsheet/TankFill.h"

namespace balvestra {
namespace {

using ::testing::ElementsAre;

const std::vector<PlanTank> kTanks = {
    {"Tank1", "Inner", -3.0, 100}, {"Tank2", "Outer", -6.0, 200}, {"Tank3", "Centre", 1.0, 50}};

TEST(TankFillTest, FillsInOrderAndBurnsInTheReverseOrder) {
  const struct {
    double fuel;
    double trip;
    std::vector<double> takeoff;
    std::vector<double> landing;
    double notLoaded;
    double notBurnt;
  } cases[] = {
      // The first tank fills before the second gets any; the trip empties the
      // last tank with fuel first.
      {250, 170, {100, 150, 0}, {80, 0, 0}, 0, 0},
      {350, 60, {100, 200, 50}, {100, 190, 0}, 0, 0},
      {0, 0, {0, 0, 0}, {0, 0, 0}, 0, 0},
      // More than the tanks hold: full, the rest not loaded.
      {400, 0, {100, 200, 50}, {100, 200, 50}, 50, 0},
      // A trip longer than the fuel: every tank empty, the rest not burnt.
      {120, 200, {100, 20, 0}, {0, 0, 0}, 0, 80},
      // Negative amounts count as none.
      {-5, -5, {0, 0, 0}, {0, 0, 0}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.fuel << " lbs, trip " << c.trip);
    const TankFill fill = FillTanks(kTanks, c.fuel, c.trip);
    EXPECT_EQ(fill.takeoff, c.takeoff);
    EXPECT_EQ(fill.landing, c.landing);
    EXPECT_EQ(fill.notLoaded, c.notLoaded);
    EXPECT_EQ(fill.notBurnt, c.notBurnt);
    EXPECT_EQ(fill.loaded + fill.notLoaded, std::max(c.fuel, 0.0));
    EXPECT_EQ(fill.burnt + fill.notBurnt, std::max(c.trip, 0.0));
  }
}

TEST(TankFillTest, WithoutTanksNothingIsLoaded) {
  const TankFill fill = FillTanks({}, 1000, 400);
  EXPECT_TRUE(fill.takeoff.empty());
  EXPECT_EQ(fill.loaded, 0);
  EXPECT_EQ(fill.notLoaded, 1000);
  EXPECT_EQ(fill.notBurnt, 400);
}

}  // namespace
}  // namespace balvestra
