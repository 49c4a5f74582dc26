// Boarding over time: the steps' station weights, aft cabin first and the
// holds rising with the passengers, and deboarding back to the fixed weights.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sim/Boarding.h"

namespace balvestra::sim {
namespace {

using ::testing::ElementsAre;

SheetStation Station(int index, double weight, double arm, bool hold, std::string planLine) {
  SheetStation station;
  station.index = index;
  station.weight = weight;
  station.longitudinal = arm;
  station.hold = hold;
  station.planLine = std::move(planLine);
  return station;
}

// A forward and an aft cabin of 300 lbs each (the forward one has 20 lbs of
// its own, a crew seat), and a hold of 100 lbs.
LoadSheet Sheet() {
  LoadSheet sheet;
  sheet.stations = {Station(1, 320, 10, false, "station_load.1 = 20, 10, 0, 0"),
                    Station(2, 300, -5, false, "station_load.2 = 0.0, -5, 0, 0"),
                    Station(3, 100, -10, true, "station_load.3 = 0, -10, 0, 0")};
  return sheet;
}

std::vector<double> Weights(const SimLoad& load) {
  std::vector<double> weights;
  for (const SimStationLoad& station : load.stations) weights.push_back(station.weight);
  return weights;
}

TEST(BoardingTest, TheAftCabinFillsFirstAndTheBagsRiseWithThePassengers) {
  const LoadSheet sheet = Sheet();
  EXPECT_THAT(Weights(BoardingStep(sheet, 1, 4, false)), ElementsAre(20, 150, 25));
  EXPECT_THAT(Weights(BoardingStep(sheet, 2, 4, false)), ElementsAre(20, 300, 50));
  EXPECT_THAT(Weights(BoardingStep(sheet, 3, 4, false)), ElementsAre(170, 300, 75));
  EXPECT_THAT(Weights(BoardingStep(sheet, 4, 4, false)), ElementsAre(320, 300, 100));
}

TEST(BoardingTest, DeboardingEndsAtEachStationsFixedWeight) {
  const LoadSheet sheet = Sheet();
  EXPECT_THAT(Weights(BoardingStep(sheet, 1, 4, true)), ElementsAre(170, 300, 75));
  EXPECT_THAT(Weights(BoardingStep(sheet, 4, 4, true)), ElementsAre(20, 0, 0));
}

TEST(BoardingTest, StepsComeEveryTenSecondsOrSoAndAtLeastTwo) {
  const LoadSheet sheet = Sheet();
  const BoardingPlan fiveMinutes = PlanBoarding(sheet, 5, false);
  EXPECT_EQ(fiveMinutes.steps.size(), 30u);
  EXPECT_EQ(fiveMinutes.interval.count(), 10000);
  EXPECT_THAT(Weights(fiveMinutes.steps.back()), ElementsAre(320, 300, 100));
  const BoardingPlan atOnce = PlanBoarding(sheet, 0, false);
  EXPECT_EQ(atOnce.steps.size(), 2u);
  EXPECT_EQ(atOnce.interval.count(), 0);
  EXPECT_EQ(PlanBoarding(sheet, 1e9, false).steps.size(), 720u);
  EXPECT_EQ(PlanBoarding(sheet, -3, false).steps.size(), 2u);
  // Never less aboard than the step before.
  double before = 0;
  for (const SimLoad& step : fiveMinutes.steps) {
    const std::vector<double> weights = Weights(step);
    const double total = weights[0] + weights[1] + weights[2];
    EXPECT_GE(total, before);
    before = total;
  }
}

}  // namespace
}  // namespace balvestra::sim
