#include <gtest/gtest.h>

#include "PlanFixture.h"
#include "ScriptedRandom.h"
#include "loadsheet/LoadSheet.h"
#include "loadsheet/SideView.h"

namespace balvestra {
namespace {

using testsupport::ExampleJetKeys;
using testsupport::kExampleJetSeats;
using testsupport::LookupIn;
using testsupport::ScriptedRandom;
using testsupport::SectionKeys;

// The hand-computed sheet: stations at arms 20.5, 0, -22 (cabin, 3 ft up)
// and 18, -25 (holds, 3 ft down) weighing 200, 160, 390, 58 and 87 lbs; MAC
// from 2.0 to -11.9 ft, CG -1.55 ft (25.5% MAC), limits 15% and 40%.
LoadSheet ExampleSheet() {
  SectionKeys keys = ExampleJetKeys();
  keys["MAC"] = "13.9, 2.0";
  const PlanReading reading = ReadStationPlan("Example Jet", kExampleJetSeats, LookupIn(keys));
  ScriptedRandom draws{0.0, 0.0, 0.99, 0.5};
  return ComputeLoadSheet(reading,
                          {"Vacation",
                           {{SeatClass::Business, 180, 20, 40},
                            {SeatClass::Coach, 150, 10, 30},
                            {SeatClass::Coach, 200, 15, 25},
                            {SeatClass::Coach, 170, 5, 50}},
                           "station_load.0=895.000, 0.000, 0.000, 0.000"},
                          draws);
}

class SideViewTest : public ::testing::TestWithParam<std::pair<double, double>> {};

TEST_P(SideViewTest, PutsEveryPartAtItsArmForwardToTheLeft) {
  const auto [width, height] = GetParam();
  const LoadSheet sheet = ExampleSheet();
  const SideView view = LayOutSideView(sheet, width, height, 14);
  ASSERT_EQ(view.stations.size(), 5u);
  const auto& s = view.stations;  // by plan position: arms 20.5, 0, -22, 18, -25

  EXPECT_LT(s[0].x, s[3].x);
  EXPECT_LT(s[3].x, s[1].x);
  EXPECT_LT(s[1].x, s[2].x);
  EXPECT_LT(s[2].x, s[4].x);
  // Equal arms apart, equal distances apart: 20.5 to 18 against 0 to -2.5.
  const double pixelsPerFoot = (s[4].x - s[0].x) / 45.5;
  EXPECT_NEAR(s[3].x - s[0].x, 2.5 * pixelsPerFoot, 1e-9);

  // The disc's area follows the weight: 390 lbs against 87.
  EXPECT_GT(s[2].radius, s[0].radius);
  EXPECT_GT(s[0].radius, s[1].radius);
  EXPECT_NEAR(s[2].radius / s[4].radius, std::sqrt(390.0 / 87.0), 1e-9);
  // The cabin above the holds, each labelled on its own side.
  EXPECT_LT(s[0].y, s[3].y);
  EXPECT_EQ(s[0].y, s[1].y);
  EXPECT_TRUE(s[0].labelsAbove);
  EXPECT_FALSE(s[3].labelsAbove);

  for (const SideViewStation& station : s) {
    EXPECT_GE(station.x - station.radius, 0);
    EXPECT_LE(station.x + station.radius, width);
    EXPECT_GE(station.y - station.radius, view.fuselage.top);
    EXPECT_LE(station.y + station.radius, view.fuselage.Bottom());
  }
  EXPECT_GE(view.fuselage.top, 2 * 14);
  EXPECT_GE(view.fuselage.left, 0);
  EXPECT_LE(view.fuselage.Right(), width);

  // MAC band from the leading edge (forward) to the trailing edge, the
  // limits and the CG on it where their % MAC puts them.
  ASSERT_TRUE(view.mac && view.forwardLimitX && view.aftLimitX && view.cgX);
  // Two lines of labels between fuselage and band, and below the band.
  EXPECT_GE(view.mac->top, view.fuselage.Bottom() + 2 * 14);
  EXPECT_LE(view.mac->Bottom() + 2 * 14, height);
  const double macLength = view.mac->width;
  EXPECT_NEAR(macLength, 13.9 * pixelsPerFoot, 1e-9);
  EXPECT_NEAR(*view.forwardLimitX - view.mac->left, 0.15 * macLength, 1e-9);
  EXPECT_NEAR(*view.aftLimitX - view.mac->left, 0.40 * macLength, 1e-9);
  EXPECT_NEAR(*view.cgX - view.mac->left, *sheet.cgMac / 100 * macLength, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SideViewTest,
                         ::testing::Values(std::pair(600.0, 260.0), std::pair(1500.0, 700.0)));

TEST(SideViewSizeTest, ADrawingTooSmallGetsAnEmptyView) {
  const SideView view = LayOutSideView(ExampleSheet(), 40, 30, 14);
  EXPECT_TRUE(view.stations.empty());
  EXPECT_FALSE(view.mac);
  EXPECT_FALSE(view.cgX);
}

TEST(SideViewSizeTest, ASheetWithoutStationsOrFiguresHasOnlyTheFuselage) {
  const LoadSheet sheet;
  const SideView view = LayOutSideView(sheet, 600, 260, 14);
  EXPECT_TRUE(view.stations.empty());
  EXPECT_FALSE(view.mac);
  EXPECT_GT(view.fuselage.width, 0);
}

TEST(SideViewSizeTest, OneStationSitsInTheMiddle) {
  LoadSheet sheet;
  sheet.stations.push_back({});
  sheet.stations.back().longitudinal = 5;
  sheet.stations.back().weight = 100;
  const SideView view = LayOutSideView(sheet, 600, 260, 14);
  ASSERT_EQ(view.stations.size(), 1u);
  EXPECT_NEAR(view.stations[0].x, 300, 1e-9);
}

}  // namespace
}  // namespace balvestra
