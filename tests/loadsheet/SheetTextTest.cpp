#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PlanFixture.h"
#include "ScriptedRandom.h"
#include "loadsheet/LoadSheet.h"
#include "loadsheet/SheetNumbers.h"
#include "loadsheet/SheetText.h"

namespace balvestra {
namespace {

using testsupport::ExampleJetKeys;
using testsupport::kExampleJetSeats;
using testsupport::LookupIn;
using testsupport::ScriptedRandom;
using testsupport::SectionKeys;

TEST(SheetNumbersTest, WritesFiguresAsTheSheetShowsThem) {
  EXPECT_EQ(GroupedPounds(0), "0");
  EXPECT_EQ(GroupedPounds(999), "999");
  EXPECT_EQ(GroupedPounds(137500), "137,500");
  EXPECT_EQ(GroupedPounds(1234567), "1,234,567");
  EXPECT_EQ(GroupedPounds(-1250), "-1,250");
  EXPECT_EQ(GroupedPounds(-0.2), "0");
  EXPECT_EQ(GroupedKilograms(0), "0.00");
  EXPECT_EQ(GroupedKilograms(1000), "453.59");
  EXPECT_EQ(GroupedKilograms(137500), "62,368.95");
  EXPECT_EQ(WeightFigure(2205, WeightUnit::Pounds), "2,205 lbs");
  EXPECT_EQ(WeightFigure(2205, WeightUnit::Kilograms), "1,000.17 kg");
  EXPECT_EQ(InUnit(2205, WeightUnit::Kilograms), 1000.17);
  EXPECT_EQ(InUnit(2205, WeightUnit::Pounds), 2205);
  EXPECT_EQ(ArmText(-1.545), "-1.54");  // the double just below -1.545
  EXPECT_EQ(ArmText(-0.001), "0.00");
  EXPECT_EQ(MacText(25.5069), "25.5");
  EXPECT_EQ(FigureText(15), "15");
  EXPECT_EQ(FigureText(33.3 + 33.3 + 33.3), "99.9");
  EXPECT_EQ(FigureText(-2.5), "-2.5");
  EXPECT_EQ(GroupedPounds(NAN), kNoFigure);
  EXPECT_EQ(ArmText(INFINITY), kNoFigure);
}

class SheetTextTest : public ::testing::Test {
 protected:
  LoadSheet Sheet(const SectionKeys& keys) {
    reading_ = ReadStationPlan("Example Jet", kExampleJetSeats, LookupIn(keys));
    ScriptedRandom draws{0.0, 0.0, 0.99, 0.5};
    return ComputeLoadSheet(reading_,
                            {"Vacation",
                             {{SeatClass::Business, 180, 20, 40},
                              {SeatClass::Coach, 150, 10, 30},
                              {SeatClass::Coach, 200, 15, 25},
                              {SeatClass::Coach, 170, 5, 50}},
                             "station_load.0=895.000, 0.000, 0.000, 0.000"},
                            draws);
  }

 private:
  PlanReading reading_;
};

TEST_F(SheetTextTest, PrintsTheStationLinesFiguresAndWarnings) {
  SectionKeys keys = ExampleJetKeys();
  keys["MaxPayload"] = "800";
  const LoadSheet sheet = Sheet(keys);
  EXPECT_EQ(SheetTextBlock(sheet, WeightUnit::Pounds),
            "\n"
            "station_load.2 = 200, 20.5, 0.0, 3.0, TT:MENU.PAYLOAD.BUSINESS, 0\n"
            "station_load.3 = 160, 0.0, 0.0, 3.0, Forward economy, 0\n"
            "station_load.4 = 390, -22.0, 0.0, 3.0, Aft economy, 0\n"
            "station_load.5 = 58, 18.0, 0.0, -3.0, Forward hold, 0\n"
            "station_load.6 = 87, -25.0, 0.0, -3.0, Aft hold, 0\n"
            "\n"
            "Dry Operating Weight: 93,000 lbs\n"
            "DOW CG: -1.50 ft, 59.7% MAC\n"
            "Zero Fuel Weight: 93,895 lbs\n"
            "ZFW CG: -1.55 ft, 60.0% MAC\n"
            "Limits: MZFW 137,500 lbs, CG 15% to 40% MAC\n"
            "Warning: The payload of 895 lbs is more than the maximum of 800 lbs (MaxPayload).\n"
            "Warning: The ZFW CG at 60.0% MAC is aft of the aft limit at 40% MAC.\n");
  // Kilograms for the figures; the lines to paste stay in pounds.
  const std::string kilograms = SheetTextBlock(sheet, WeightUnit::Kilograms);
  EXPECT_NE(kilograms.find("station_load.4 = 390, -22.0"), std::string::npos);
  EXPECT_NE(kilograms.find("Zero Fuel Weight: 42,590.06 kg\n"), std::string::npos);
  EXPECT_NE(kilograms.find("Warning: The payload of 405.97 kg is more than the maximum of "
                           "362.87 kg (MaxPayload).\n"),
            std::string::npos);
  EXPECT_EQ(PasteText(sheet),
            "station_load.2 = 200, 20.5, 0.0, 3.0, TT:MENU.PAYLOAD.BUSINESS, 0\n"
            "station_load.3 = 160, 0.0, 0.0, 3.0, Forward economy, 0\n"
            "station_load.4 = 390, -22.0, 0.0, 3.0, Aft economy, 0\n"
            "station_load.5 = 58, 18.0, 0.0, -3.0, Forward hold, 0\n"
            "station_load.6 = 87, -25.0, 0.0, -3.0, Aft hold, 0\n");
}

TEST_F(SheetTextTest, APlanWithProblemsPrintsThemAsWarnings) {
  SectionKeys keys = ExampleJetKeys();
  keys["Station5"] = "station_load.6 = 0, -25.0, 0.0, -3.0 | Baggage 50";
  const LoadSheet sheet = Sheet(keys);
  EXPECT_EQ(SheetTextBlock(sheet, WeightUnit::Pounds),
            "\n"
            "Dry Operating Weight: 93,000 lbs\n"
            "DOW CG: -1.50 ft, 59.7% MAC\n"
            "Zero Fuel Weight: 93,895 lbs\n"
            "Limits: MZFW 137,500 lbs, CG 15% to 40% MAC\n"
            "Warning: Example Jet, Station5: the baggage percents add up to 90 over all stations, "
            "but they must add up to 100.\n");
  EXPECT_EQ(PasteText(sheet), "station_load.0=895.000, 0.000, 0.000, 0.000\n");
}

TEST_F(SheetTextTest, AnAircraftWithoutAPlanPrintsNothingMore) {
  const LoadSheet sheet = Sheet({{"Name", "Example Jet"}});
  EXPECT_EQ(SheetTextBlock(sheet, WeightUnit::Pounds), "");
  EXPECT_EQ(PasteText(sheet), "station_load.0=895.000, 0.000, 0.000, 0.000\n");
  EXPECT_EQ(ZeroFuelWeightLine(sheet, WeightUnit::Pounds), "");
  EXPECT_EQ(ZfwCgLine(sheet), "");
  EXPECT_EQ(CgLimitsText(sheet.figures), "");
}

TEST_F(SheetTextTest, TitlesAStationByItsIndexAndName) {
  SectionKeys keys = ExampleJetKeys();
  keys["Station2"] = "station_load.3 = 0, 0.0, 0.0, 3.0 | Coach 66";
  const LoadSheet sheet = Sheet(keys);
  EXPECT_EQ(StationTitle(sheet.stations[0]), "station_load.2 (TT:MENU.PAYLOAD.BUSINESS)");
  EXPECT_EQ(StationTitle(sheet.stations[1]), "station_load.3");
  EXPECT_EQ(CgLimitsText(sheet.figures), "15% to 40% MAC");
}

}  // namespace
}  // namespace balvestra
