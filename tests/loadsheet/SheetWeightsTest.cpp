#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "FuelledTwinFixture.h"
#include "PlanFixture.h"
#include "ScriptedRandom.h"
#include "loadsheet/LoadSheet.h"
#include "loadsheet/SheetText.h"

namespace balvestra {
namespace {

using ::testing::ElementsAre;
using testsupport::ExampleJetKeys;
using testsupport::kExampleJetSeats;
using testsupport::LookupIn;
using testsupport::ScriptedRandom;
using testsupport::SectionKeys;

SectionKeys Keys() { return testsupport::FuelledTwinKeys(); }

LoadSheet Sheet(const SectionKeys& keys, std::optional<double> fuel,
                std::optional<double> trip = std::nullopt) {
  return testsupport::FuelledTwinSheet(keys, fuel, trip);
}

std::vector<std::string> Lines(const LoadSheet& sheet) {
  return WeightLines(sheet, WeightUnit::Pounds);
}

TEST(SheetWeightsTest, WithoutFuelTheSheetEndsAtTheZeroFuelWeight) {
  const LoadSheet sheet = Sheet(Keys(), std::nullopt);
  EXPECT_EQ(sheet.dow, 9000);
  EXPECT_EQ(sheet.zfw, 10000);
  EXPECT_FALSE(sheet.fuel);
  EXPECT_FALSE(sheet.tow);
  EXPECT_FALSE(sheet.lw);
  ASSERT_EQ(sheet.tanks.size(), 2u);
  EXPECT_EQ(sheet.tanks[1].name, "Centre");
  // ZFW CG: 9,000 x -2.0 / 10,000 = -1.8 ft, (3.0 + 1.8) / 10 = 48% MAC.
  EXPECT_THAT(Lines(sheet),
              ElementsAre("Dry Operating Weight: 9,000 lbs", "DOW CG: -2.00 ft, 50.0% MAC",
                          "Zero Fuel Weight: 10,000 lbs", "ZFW CG: -1.80 ft, 48.0% MAC",
                          "Limits: MZFW 11,000 lbs, MTOW 14,000 lbs, MLW 12,500 lbs, CG 40% to "
                          "60% MAC"));
}

TEST(SheetWeightsTest, TakeOffAndLandingWeightsWithTheirCg) {
  // 3,000 lbs: the wings take 2,000, the centre 1,000; the trip of 1,500
  // empties the centre and takes 500 from the wings.
  const LoadSheet sheet = Sheet(Keys(), 3000, 1500);
  EXPECT_EQ(sheet.fuel, 3000);
  EXPECT_EQ(sheet.tripFuel, 1500);
  EXPECT_EQ(sheet.tow, 13000);
  EXPECT_EQ(sheet.lw, 11500);
  // TOW CG: (-18,000 - 2,000 + 4,000) / 13,000 = -1.2308 ft, 42.3% MAC.
  // LW CG: (-18,000 - 1,500) / 11,500 = -1.6957 ft, 47.0% MAC.
  EXPECT_THAT(Lines(sheet),
              ElementsAre("Dry Operating Weight: 9,000 lbs", "DOW CG: -2.00 ft, 50.0% MAC",
                          "Zero Fuel Weight: 10,000 lbs", "ZFW CG: -1.80 ft, 48.0% MAC",
                          "Take Off Fuel: 3,000 lbs (Wings 2,000 lbs, Centre 1,000 lbs)",
                          "Take Off Weight: 13,000 lbs", "TOW CG: -1.23 ft, 42.3% MAC",
                          "Trip Fuel: 1,500 lbs", "Landing Weight: 11,500 lbs",
                          "LW CG: -1.70 ft, 47.0% MAC",
                          "Limits: MZFW 11,000 lbs, MTOW 14,000 lbs, MLW 12,500 lbs, CG 40% to "
                          "60% MAC"));
  EXPECT_TRUE(sheet.warnings.empty());
  EXPECT_EQ(WeightLines(sheet, WeightUnit::Kilograms)[4],
            "Take Off Fuel: 1,360.78 kg (Wings 907.18 kg, Centre 453.59 kg)");
}

TEST(SheetWeightsTest, WarnsOfEveryLimitPassed) {
  SectionKeys keys = Keys();
  keys["MTOW"] = "12000";
  keys["MLW"] = "9500";
  keys["CGLimits"] = "45, 48";
  // 6,000 lbs: 1,000 more than the tanks hold; a trip of 5,500 is more
  // than the 5,000 on board. TOW 15,000 at (-18,000 - 2,000 + 12,000) /
  // 15,000 = -0.53 ft, 35.3% MAC; LW 10,000 at -1.8 ft, 48.0% MAC.
  const LoadSheet sheet = Sheet(keys, 6000, 5500);
  EXPECT_EQ(sheet.fuel, 5000);
  EXPECT_EQ(sheet.tripFuel, 5000);
  EXPECT_EQ(sheet.lw, 10000);
  EXPECT_THAT(WarningTexts(sheet, WeightUnit::Pounds),
              ElementsAre("The fuel of 6,000 lbs is more than the tanks hold (5,000 lbs): 1,000 "
                          "lbs are not loaded.",
                          "The trip fuel of 5,500 lbs is more than the fuel on board (5,000 lbs).",
                          "The take-off weight of 15,000 lbs is more than the maximum of 12,000 "
                          "lbs (MTOW).",
                          "The landing weight of 10,000 lbs is more than the maximum of 9,500 lbs "
                          "(MLW).",
                          "The TOW CG at 35.3% MAC is forward of the forward limit at 45% MAC."));
  EXPECT_TRUE(sheet.Warns(SheetFigure::TowCg));
  EXPECT_FALSE(sheet.Warns(SheetFigure::LwCg)) << "48.0% is on the aft limit, not aft of it";
}

TEST(SheetWeightsTest, WithoutTanksTheFuelWeighsButItsCgIsUnknown) {
  SectionKeys keys = Keys();
  keys.erase("Tank1");
  keys.erase("Tank2");
  const LoadSheet sheet = Sheet(keys, 3000, 1000);
  EXPECT_EQ(sheet.tow, 13000);
  EXPECT_EQ(sheet.lw, 12000);
  EXPECT_FALSE(sheet.towCgArm);
  EXPECT_FALSE(sheet.lwCgArm);
  EXPECT_THAT(WarningTexts(sheet, WeightUnit::Pounds),
              ElementsAre("The take-off and landing CG cannot be computed: the aircraft has no "
                          "tanks in Configs.ini (Tank1=NAME, ARM, CAPACITY_LBS)."));
  EXPECT_EQ(FuelLine(sheet, WeightUnit::Pounds), "Take Off Fuel: 3,000 lbs");
}

TEST(SheetWeightsTest, TanksAreReadInFillingOrderOrTheProblemIsTold) {
  const struct {
    const char* value;
    const char* problem;
  } cases[] = {
      {"Left, wing, -2.5, 1200", ""},
      {"-2.5, 1200",
       "Twin, Tank1: \"-2.5, 1200\" is not a name, an arm and a capacity; write the "
       "tank's name, its longitudinal arm in feet and its usable fuel in lbs, e.g. "
       "Tank1=Left wing, -2.5, 12000."},
      {"Main, aft, 1200", "is not a name, an arm and a capacity"},
      {"Main, 1.0, 0", "Twin, Tank1: the tank holds 0 lbs, and a tank must hold more than 0."},
  };
  for (const auto& c : cases) {
    SectionKeys keys = Keys();
    keys["Tank1"] = c.value;
    const PlanReading reading = ReadStationPlan("Twin", {0, 0, 10}, LookupIn(keys));
    ASSERT_TRUE(reading.plan);
    if (*c.problem == '\0') {
      EXPECT_TRUE(reading.problems.empty()) << c.value;
      ASSERT_EQ(reading.plan->tanks.size(), 2u);
      EXPECT_EQ(reading.plan->tanks[0].name, "Left, wing");
      EXPECT_EQ(reading.plan->tanks[0].arm, -2.5);
      EXPECT_EQ(reading.plan->tanks[0].capacity, 1200);
      continue;
    }
    ASSERT_EQ(reading.problems.size(), 1u) << c.value;
    EXPECT_THAT(reading.problems[0], ::testing::HasSubstr(c.problem));
    EXPECT_TRUE(reading.plan->tanks.empty());
    EXPECT_TRUE(reading.plan->stations.empty());
  }

  SectionKeys gap = Keys();
  gap.erase("Tank1");
  const PlanReading reading = ReadStationPlan("Twin", {0, 0, 10}, LookupIn(gap));
  EXPECT_THAT(reading.problems,
              ElementsAre("Twin, Tank2: the tanks are read from Tank1 on without gaps, and there "
                          "is no Tank1."));
  EXPECT_EQ(ReadStationPlan("Twin", {0, 0, 10}, LookupIn(Keys())).plan->figures.mtow, 14000);
}

}  // namespace
}  // namespace balvestra
