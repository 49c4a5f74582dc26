#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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
  EXPECT_NEAR(s[2].radius / s[0].radius, std::sqrt(390.0 / 200.0), 1e-9);
  // The largest disc is the plan's heaviest full station: 72 Coach seats at
  // 250 lbs.
  EXPECT_DOUBLE_EQ(view.scalePounds, 72 * 250.0);
  EXPECT_NEAR(s[2].radius, view.maxRadius * std::sqrt(390.0 / 18000), 1e-9);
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

// A disc's size follows its weight on the plan's scale, not the load's: a
// station keeps its size when another grows, and one beyond the scale takes
// the largest disc.
TEST(SideViewScaleTest, OneScaleWhateverTheLoad) {
  const LoadSheet light = ExampleSheet();
  LoadSheet heavy = light;
  heavy.stations[2].weight = 15000;
  heavy.stations[4].weight = 40000;
  const SideView before = LayOutSideView(light, 900, 320, 14);
  const SideView after = LayOutSideView(heavy, 900, 320, 14);
  EXPECT_EQ(before.scalePounds, after.scalePounds);
  for (const std::size_t same : {0u, 1u, 3u}) {
    EXPECT_EQ(before.stations[same].radius, after.stations[same].radius);
  }
  EXPECT_GT(after.stations[2].radius, before.stations[2].radius);
  EXPECT_DOUBLE_EQ(after.stations[4].radius, after.maxRadius);
  // The legend's disc stands for a round weight on the same scale, small
  // enough for its row: 0.8 lines across against the largest disc's radius
  // of 52.74 (6 % of the drawing's inner width, 900 - 2 * 10.5), so 18,000 *
  // (5.6 / 52.74)^2 = 203 lbs at most: 200 lbs.
  ASSERT_DOUBLE_EQ(after.maxRadius, 879 * 0.06);
  const auto scale = std::find_if(after.legend.begin(), after.legend.end(),
                                  [](const SideViewLegendItem& item) {
                                    return item.kind == SideLegendKind::kScale;
                                  });
  ASSERT_NE(scale, after.legend.end());
  EXPECT_EQ(scale->text, "= 200 lbs");
  EXPECT_NEAR(scale->radius, after.maxRadius * std::sqrt(200.0 / 18000), 1e-9);
}

TEST(SideViewScaleTest, TheLegendsWeightIsRoundInItsUnit) {
  EXPECT_DOUBLE_EQ(LegendPounds(18000, WeightUnit::Pounds), 10000);
  EXPECT_DOUBLE_EQ(LegendPounds(4650, WeightUnit::Pounds), 2000);
  EXPECT_DOUBLE_EQ(LegendPounds(5000, WeightUnit::Pounds), 5000);
  EXPECT_DOUBLE_EQ(LegendPounds(999, WeightUnit::Pounds), 500);
  // 18,000 lbs are 8,164.7 kg: 5,000 kg.
  EXPECT_NEAR(LegendPounds(18000, WeightUnit::Kilograms), 5000 / 0.45359237, 1e-6);
  EXPECT_EQ(LegendPounds(0.5, WeightUnit::Pounds), 0);
}

// Every label in a box of its own, inside the drawing and clear of every
// other label and of the legend, also where the limits lie close together
// on a narrow drawing (once "15%40%" ran into one another) and where many
// stations crowd one row.
TEST(SideViewLabelsTest, NoLabelOverlapsAnother) {
  struct Row {
    const char* what;
    std::string limits;
    int crowd;  // stations added between the arms 10 and 12
    double width;
    double height;
  };
  const std::vector<Row> rows = {
      {"the window's smallest", "15, 40", 0, 320, 170},
      {"limits close together", "15, 18", 0, 420, 200},
      {"a crowded row", "15, 40", 30, 600, 260},
      {"a crowded row, wide", "25, 26", 30, 1500, 700},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SectionKeys keys = ExampleJetKeys();
    keys["MAC"] = "13.9, 2.0";
    keys["CGLimits"] = row.limits;
    for (int i = 0; i < row.crowd; ++i) {
      keys["Station" + std::to_string(6 + i)] = "station_load." + std::to_string(7 + i) +
                                                " = 100, " + std::to_string(10 + i * 0.07) +
                                                ", 0.0, 3.0 | Fixed";
    }
    const PlanReading reading = ReadStationPlan("Example Jet", kExampleJetSeats, LookupIn(keys));
    ASSERT_TRUE(reading.problems.empty()) << reading.problems.front();
    ScriptedRandom draws{0.0, 0.0, 0.99, 0.5};
    const LoadSheet sheet = ComputeLoadSheet(
        reading,
        {"Vacation", {{SeatClass::Coach, 150, 10, 30}}, "station_load.0=0.000, 0.000, 0.000, 0.000"},
        draws);
    const SideView view = LayOutSideView(sheet, row.width, row.height, 14);
    ASSERT_GT(view.fuselage.width, 0);
    std::vector<SideViewRect> boxes;
    for (const SideViewLabel& label : view.labels) boxes.push_back(label.box);
    for (const SideViewLegendItem& item : view.legend) {
      boxes.push_back(item.swatch);
      boxes.push_back(item.textBox);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_GE(boxes[i].left, 0) << i;
      EXPECT_LE(boxes[i].Right(), row.width) << i;
      EXPECT_GE(boxes[i].top, 0) << i;
      EXPECT_LE(boxes[i].Bottom(), row.height) << i;
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << i << " and " << j;
      }
    }
    // Station labels stay out of the fuselage and the MAC band.
    ASSERT_TRUE(view.mac);
    for (const SideViewLabel& label : view.labels) {
      EXPECT_FALSE(label.box.Overlaps(view.fuselage));
      EXPECT_FALSE(label.box.Overlaps(*view.mac));
    }
    // Both limits and the CG keep their labels, the heaviest stations too.
    const auto count = [&view](SideLabelKind kind) {
      return std::count_if(view.labels.begin(), view.labels.end(),
                           [kind](const SideViewLabel& label) { return label.kind == kind; });
    };
    EXPECT_EQ(count(SideLabelKind::kForwardLimit), 1);
    EXPECT_EQ(count(SideLabelKind::kAftLimit), 1);
    EXPECT_EQ(count(SideLabelKind::kCg), 1);
    EXPECT_GE(count(SideLabelKind::kStation), 2);
  }
}

TEST(SideViewLabelsTest, ALabelSitsAtItsDiscWhenThereIsRoom) {
  const SideView view = LayOutSideView(ExampleSheet(), 1500, 700, 14);
  ASSERT_EQ(view.labels.size(), 5u + 3u);
  for (const SideViewLabel& label : view.labels) {
    if (label.kind != SideLabelKind::kStation) continue;
    const SideViewStation& disc = view.stations[label.station];
    EXPECT_NEAR(label.box.left + label.box.width / 2, disc.x, 1e-9);
    EXPECT_EQ(label.lines.size(), 2u);
  }
  EXPECT_EQ(view.labels.front().lines, (std::vector<std::string>{"2", "200"}));
  EXPECT_EQ(view.legend.size(), 5u);
}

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
