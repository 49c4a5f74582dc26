#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "FuelledTwinFixture.h"
#include "PlanFixture.h"
#include "ScriptedRandom.h"
#include "loadsheet/Envelope.h"
#include "loadsheet/SheetText.h"

namespace balvestra {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testsupport::LookupIn;
using testsupport::ScriptedRandom;
using testsupport::SectionKeys;

// The envelope of How To Use: narrower at the bottom, forward limit bent.
constexpr const char* kEnvelope = "15/90000, 12/120000, 30/170000, 40/170000, 40/90000";

std::vector<EnvelopeCorner> Corners(const char* text) {
  const Result<std::vector<EnvelopeCorner>> corners = ParseEnvelope(text);
  EXPECT_TRUE(corners) << (corners ? "" : corners.message());
  return corners ? *corners : std::vector<EnvelopeCorner>{};
}

TEST(EnvelopeTest, ReadsTheCornersInOrder) {
  EXPECT_THAT(
      Corners(kEnvelope),
      ElementsAre(EnvelopeCorner{15, 90000}, EnvelopeCorner{12, 120000}, EnvelopeCorner{30, 170000},
                  EnvelopeCorner{40, 170000}, EnvelopeCorner{40, 90000}));
  EXPECT_THAT(
      Corners(" 1.5/2e3 ,-4/2000,0/9"),
      ElementsAre(EnvelopeCorner{1.5, 2000}, EnvelopeCorner{-4, 2000}, EnvelopeCorner{0, 9}));
}

TEST(EnvelopeTest, RefusesABrokenOutlineNamingTheFault) {
  struct Case {
    const char* text;
    const char* fault;
  };
  const Case cases[] = {
      {"", "\"\" is not a corner"},
      {"15/90000, 12/120000", "at least three corners, and it has 2"},
      {"15/90000, 12-120000, 30/170000", "\"12-120000\" is not a corner"},
      {"15/90000, 12/abc, 30/170000", "\"12/abc\" is not a corner"},
      {"15/90000, 12/120000, 30/170000,", "\"\" is not a corner"},
      {"15/90000, 12/0, 30/170000", "the corner 12/0 has a weight of 0 lbs"},
      {"15/90000, 15/90000, 30/170000", "the corner 15/90000 comes twice in a row"},
      // A bow tie: the second and the fourth edge cross.
      {"10/100, 20/200, 20/100, 10/200",
       "the edge 10/100 to 20/200 meets the edge 20/100 to 10/200"},
      // All on one line: the outline folds back over itself.
      {"10/100, 20/200, 30/300", "meets the edge"},
  };
  for (const Case& c : cases) {
    const Result<std::vector<EnvelopeCorner>> corners = ParseEnvelope(c.text);
    ASSERT_FALSE(corners) << c.text;
    EXPECT_THAT(corners.message(), HasSubstr(c.fault)) << c.text;
  }
  std::string many;
  for (int i = 0; i <= static_cast<int>(kMaxEnvelopeCorners); ++i) {
    many.append(i ? "," : "")
        .append(std::to_string(i))
        .append("/")
        .append(std::to_string(1 + i * i));
  }
  const Result<std::vector<EnvelopeCorner>> corners = ParseEnvelope(many);
  ASSERT_FALSE(corners);
  EXPECT_THAT(corners.message(), HasSubstr("at most 200 corners, and it has 201"));
}

TEST(EnvelopeTest, InsideOnTheEdgeOrOutside) {
  const std::vector<EnvelopeCorner> outline = Corners(kEnvelope);
  // A concave one: a U with its notch from 20 to 30 % MAC above 50,000 lbs.
  const std::vector<EnvelopeCorner> u =
      Corners("10/0.5, 10/100000, 20/100000, 20/50000, 30/50000, 30/100000, 40/100000, 40/0.5");
  struct Case {
    const std::vector<EnvelopeCorner>* outline;
    double mac;
    double weight;
    bool inside;
  };
  const Case cases[] = {
      {&outline, 25, 130000, true},
      {&outline, 15, 90000, true},     // a corner
      {&outline, 40, 130000, true},    // on the aft edge
      {&outline, 35, 170000, true},    // on the top edge
      {&outline, 13.5, 105000, true},  // on the bent forward edge, halfway
      {&outline, 13.4, 105000, false},
      {&outline, 40.1, 130000, false},
      {&outline, 35, 170001, false},
      {&outline, 12, 90000, false},     // forward of the lowest corner, level with it
      {&outline, 11.9, 120000, false},  // just outside the corner at 12/120000
      {&outline, 41, 89999, false},
      {&u, 15, 80000, true},
      {&u, 25, 80000, false},  // in the notch
      {&u, 25, 50000, true},   // on the notch's floor
      {&u, 25, 40000, true},
      {&u, 35, 99999, true},
      {&u, 20, 75000, true},  // on the notch's side
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InsideOutline(*c.outline, c.mac, c.weight), c.inside) << c.mac << "/" << c.weight;
  }
}

// ZFW 10,000 lbs at 48.0% MAC, TOW 13,000 lbs at 42.3%, LW 11,500 lbs at
// 47.1% (the fixture's figures).
SectionKeys Keys() { return testsupport::FuelledTwinKeys(); }

LoadSheet Sheet(const SectionKeys& keys) { return testsupport::FuelledTwinSheet(keys, 3000, 1500); }

TEST(EnvelopeTest, TheSheetsPointsJoinedInOrderWithTheLimits) {
  SectionKeys keys = Keys();
  // Narrow at the top: the TOW at 42.3% lies forward of it.
  keys["Envelope"] = "40/9000, 40/12000, 45/14000, 60/14000, 60/9000";
  const LoadSheet sheet = Sheet(keys);
  const std::optional<Envelope> envelope = SheetEnvelope(sheet);
  ASSERT_TRUE(envelope);
  EXPECT_TRUE(envelope->polygon);
  EXPECT_EQ(envelope->outline.size(), 5u);
  ASSERT_EQ(envelope->limits.size(), 3u);
  EXPECT_EQ(envelope->limits[0].label, "MZFW");
  EXPECT_EQ(envelope->limits[2].weight, 12500);
  ASSERT_EQ(envelope->points.size(), 3u);
  EXPECT_EQ(envelope->points[0].label, "ZFW");
  EXPECT_EQ(envelope->points[1].label, "TOW");
  EXPECT_EQ(envelope->points[2].label, "LW");
  EXPECT_EQ(envelope->points[1].weight, 13000);
  EXPECT_NEAR(envelope->points[1].mac, 42.3, 0.05);
  EXPECT_TRUE(envelope->points[0].inside);
  EXPECT_FALSE(envelope->points[1].inside);
  EXPECT_TRUE(envelope->points[2].inside);
  const std::string text = SheetTextBlock(sheet, WeightUnit::Pounds);
  EXPECT_THAT(text, HasSubstr("Warning: The TOW of 13,000 lbs at 42.3% MAC is outside the envelope "
                              "(Envelope).\n"));
  EXPECT_THAT(text, ::testing::Not(HasSubstr("The ZFW of")));
  EXPECT_THAT(text, ::testing::Not(HasSubstr("The LW of")));
  const EnvelopeRange range = RangeOf(*envelope);
  EXPECT_EQ(range.macLow, 40);
  EXPECT_EQ(range.macHigh, 60);
  EXPECT_EQ(range.weightLow, 9000);
  EXPECT_EQ(range.weightHigh, 14000);
}

TEST(EnvelopeTest, CgLimitsGiveARectangleFromTheDowThatWarnsNothingMore) {
  const LoadSheet sheet = Sheet(Keys());
  const std::optional<Envelope> envelope = SheetEnvelope(sheet);
  ASSERT_TRUE(envelope);
  EXPECT_FALSE(envelope->polygon);
  EXPECT_THAT(envelope->outline, ElementsAre(EnvelopeCorner{40, 9000}, EnvelopeCorner{40, 14000},
                                             EnvelopeCorner{60, 14000}, EnvelopeCorner{60, 9000}));
  for (const EnvelopePoint& point : envelope->points) EXPECT_TRUE(point.inside) << point.label;
  for (const SheetWarning& warning : sheet.warnings) {
    EXPECT_NE(warning.kind, SheetWarningKind::OutsideEnvelope);
  }

  SectionKeys noTop = Keys();
  noTop.erase("MTOW");
  EXPECT_EQ(SheetEnvelope(Sheet(noTop))->outline[1], (EnvelopeCorner{40, 11000}));
  noTop.erase("MaxZFW");
  EXPECT_FALSE(SheetEnvelope(Sheet(noTop)));
  SectionKeys noLimits = Keys();
  noLimits.erase("CGLimits");
  EXPECT_FALSE(SheetEnvelope(Sheet(noLimits)));
}

TEST(EnvelopeTest, AxesInWholeStepsOfOneTwoOrFive) {
  struct Case {
    double low, high;
    int most;
    double from, to, step;
  };
  const Case cases[] = {
      {12, 40, 8, 10, 40, 5},
      {90000, 174200, 6, 80000, 180000, 20000},
      {42184.09, 66360.56, 6, 40000, 70000, 5000},
      {-3, 3, 4, -4, 4, 2},
      {25, 25, 4, 24, 26, 0.5},  // one value: widened around it
      {0.2, 0.9, 10, 0.2, 0.9, 0.1},
  };
  for (const Case& c : cases) {
    const AxisScale axis = NiceAxis(c.low, c.high, c.most);
    EXPECT_NEAR(axis.low, c.from, 1e-9) << c.low << ".." << c.high;
    EXPECT_NEAR(axis.high, c.to, 1e-9) << c.low << ".." << c.high;
    EXPECT_NEAR(axis.step, c.step, 1e-9) << c.low << ".." << c.high;
    EXPECT_LE((axis.high - axis.low) / axis.step, c.most + 1e-9);
  }
}

TEST(EnvelopeTest, ABrokenEnvelopeIsAProblemOfThePlan) {
  SectionKeys keys = Keys();
  keys["Envelope"] = "40/9000, 60/14000";
  const PlanReading reading = ReadStationPlan("Twin", {0, 0, 10}, LookupIn(keys));
  EXPECT_THAT(reading.problems,
              ElementsAre("Twin, Envelope: an envelope needs at least three corners, and it has "
                          "2."));
}

}  // namespace
}  // namespace balvestra
