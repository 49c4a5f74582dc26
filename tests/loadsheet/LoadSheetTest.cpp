#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "PlanFixture.h"
#include "ScriptedRandom.h"
#include "loadsheet/LoadSheet.h"
#include "loadsheet/SheetText.h"

namespace balvestra {
namespace {

using testsupport::ExampleJetKeys;
using testsupport::kExampleJetSeats;
using testsupport::LookupIn;
using testsupport::ScriptedRandom;
using testsupport::SectionKeys;

constexpr const char* kSingleLine = "station_load.0=895.000, 0.000, 0.000, 0.000";

// Four passengers, 895 lbs in all, 145 of them checked baggage.
SheetLoad FourPassengers() {
  return {"Vacation",
          {{SeatClass::Business, 180, 20, 40},
           {SeatClass::Coach, 150, 10, 30},
           {SeatClass::Coach, 200, 15, 25},
           {SeatClass::Coach, 170, 5, 50}},
          kSingleLine};
}

// Business: the only Business station. Coach: of 138 free seats seat 0
// (Station2); of 137 seat 135 (past Station2's 65 free: Station3); of 136
// seat 68 (Station3).
ScriptedRandom FourSeatDraws() { return {0.0, 0.0, 0.99, 0.5}; }

class LoadSheetTest : public ::testing::Test {
 protected:
  LoadSheet Compute(const SectionKeys& keys) {
    reading = ReadStationPlan("Example Jet", kExampleJetSeats, LookupIn(keys));
    EXPECT_TRUE(reading.problems.empty()) << reading.problems.front();
    ScriptedRandom draws = FourSeatDraws();
    return ComputeLoadSheet(reading, FourPassengers(), draws);
  }

  PlanReading reading;
};

// Crew that keeps its weight counts in the ZFW and CG; freight goes to the
// holds by their max; the pasted lines keep the crew's weight.
TEST_F(LoadSheetTest, CountsFixedStationsAndSharesTheCargoByTheHoldsMax) {
  SectionKeys keys = ExampleJetKeys();
  keys["Station4"] = "station_load.5 = 0, 18.0, 0.0, -3.0, Forward hold, 0 | Baggage 40 max 3000";
  keys["Station5"] = "station_load.6 = 0, -25.0, 0.0, -3.0, Aft hold, 0 | Baggage 60 max 1000";
  keys["Station6"] = "station_load.0 = 170.0, 40.0, -1.5, 3.0, Pilot, 1 | Fixed";
  keys["Station7"] = "station_load.1 = 190, 40.0, 1.5, 3.0, Co-pilot, 2 | Crew";
  reading = ReadStationPlan("Example Jet", kExampleJetSeats, LookupIn(keys));
  ASSERT_TRUE(reading.problems.empty()) << reading.problems.front();
  SheetLoad load = FourPassengers();
  load.cargo = 1001;
  ScriptedRandom draws = FourSeatDraws();
  const LoadSheet sheet = ComputeLoadSheet(reading, load, draws);
  ASSERT_EQ(sheet.stations.size(), 7u);
  // The holds: 40% and 60% of 145 lbs of bags, and 3/4 and 1/4 of 1,001 lbs of cargo.
  EXPECT_EQ(sheet.stations[3].weight, 58 + 751);
  EXPECT_EQ(sheet.stations[4].weight, 87 + 250);
  EXPECT_TRUE(sheet.stations[5].fixed);
  EXPECT_EQ(sheet.stations[5].weight, 170);
  EXPECT_EQ(sheet.stations[6].weight, 190);
  EXPECT_EQ(sheet.stations[5].line, "station_load.0 = 170.0, 40.0, -1.5, 3.0, Pilot, 1");
  EXPECT_EQ(sheet.stations[6].carries, "Fixed");
  EXPECT_EQ(sheet.cargo, 1001);
  EXPECT_EQ(sheet.totalPayload, 895 + 1001);
  // ZFW = 93,000 + 895 + 1,001 + 170 + 190 = 95,256 lbs.
  // Moment = -139,500 + 4,100 - 8,580 + 809 x 18 + 337 x -25 + 360 x 40
  //        = -139,500 + 4,100 - 8,580 + 14,562 - 8,425 + 14,400 = -123,443.
  EXPECT_EQ(sheet.zfw, 95256);
  ASSERT_TRUE(sheet.cgArm);
  EXPECT_NEAR(*sheet.cgArm, -123443.0 / 95256.0, 1e-9);
  EXPECT_EQ(CargoLine(sheet, WeightUnit::Pounds), "Cargo: 1,001 lbs");
  EXPECT_THAT(SheetTextBlock(sheet, WeightUnit::Pounds),
              ::testing::HasSubstr("\nCargo: 1,001 lbs\nDry Operating Weight: 93,360 lbs\n"
                                   "DOW CG: -1.34 ft, 58.6% MAC\nZero Fuel Weight: 95,256 lbs\n"));
}

TEST_F(LoadSheetTest, ShowsTheNameAStationKNameKeyGives) {
  SectionKeys keys = ExampleJetKeys();
  keys["Station4"] = "station_load.5 = 0, 18.0, 0.0, -3.0 | Baggage 40 max 4650";
  keys["Station4Name"] = "Forward Cargo";
  keys["Station5"] = "station_load.6 = 0, -25.0, 0.0, -3.0, \"Aft hold\", 6 | Baggage 60";
  const LoadSheet sheet = Compute(keys);
  ASSERT_EQ(sheet.stations.size(), 5u);
  EXPECT_EQ(StationTitle(sheet.stations[3]), "station_load.5 (Forward Cargo)");
  EXPECT_EQ(StationTitle(sheet.stations[4]), "station_load.6 (Aft hold)");
  EXPECT_EQ(StationTitle(sheet.stations[2]), "station_load.4 (Aft economy)");
}

TEST_F(LoadSheetTest, WithoutAHoldTheBagsStayWithTheirPassengers) {
  SectionKeys keys = ExampleJetKeys();
  keys.erase("Station4");
  keys.erase("Station5");
  const LoadSheet sheet = Compute(keys);
  ASSERT_EQ(sheet.stations.size(), 3u);
  EXPECT_EQ(sheet.stations[0].weight, 180 + 20 + 40);
  EXPECT_EQ(sheet.stations[1].weight, 150 + 10 + 30);
  EXPECT_EQ(sheet.stations[2].weight, 215 + 175 + 25 + 50);
  EXPECT_EQ(sheet.zfw, 93895);

  // Cargo without a station for it is told, not lost in silence.
  SheetLoad load = FourPassengers();
  load.cargo = 500;
  ScriptedRandom draws = FourSeatDraws();
  const LoadSheet withCargo = ComputeLoadSheet(reading, load, draws);
  EXPECT_THAT(withCargo.problems,
              ::testing::ElementsAre("Example Jet: no station of the plan takes cargo (Cargo or "
                                     "Baggage), so the 500 lbs of cargo are not loaded."));
  EXPECT_EQ(withCargo.zfw, 93895);
}

TEST_F(LoadSheetTest, AFreighterLoadsItsCargoEvenlyWithoutMax) {
  const SectionKeys keys = {
      {"Station1", "station_load.0 = 170, 30, 0, 0, Pilot, 1 | Fixed"},
      {"Station2", "station_load.1 = 0, 10, 0, 0, Main deck | Cargo"},
      {"Station3", "station_load.2 = 0, -10, 0, 0, Lower deck | Cargo"},
      {"EmptyWeight", "50000"},
      {"EmptyArm", "0"},
  };
  reading = ReadStationPlan("Freighter", {0, 0, 0}, LookupIn(keys));
  ASSERT_TRUE(reading.problems.empty()) << reading.problems.front();
  SheetLoad load{"Cargo", {}, kSingleLine, 20001};
  ScriptedRandom draws;
  const LoadSheet sheet = ComputeLoadSheet(reading, load, draws);
  ASSERT_EQ(sheet.stations.size(), 3u);
  EXPECT_EQ(sheet.stations[1].weight, 10001);
  EXPECT_EQ(sheet.stations[2].weight, 10000);
  EXPECT_EQ(sheet.zfw, 50000 + 170 + 20001);
  EXPECT_NEAR(*sheet.cgArm, (170 * 30 + 10001 * 10 - 10000 * 10) / 70171.0, 1e-9);
}

TEST_F(LoadSheetTest, SpreadsTheLoadAndComputesZfwAndCgByHand) {
  SectionKeys keys = ExampleJetKeys();
  keys["MAC"] = "13.9, 2.0";
  const LoadSheet sheet = Compute(keys);
  EXPECT_EQ(sheet.aircraft, "Example Jet");
  EXPECT_EQ(sheet.profile, "Vacation");
  EXPECT_TRUE(sheet.planned);
  ASSERT_EQ(sheet.stations.size(), 5u);

  // Cabin: body weight + carry-on. Holds: 40% and 60% of 145 lbs.
  const std::vector<int> passengers = {1, 1, 2, 0, 0};
  const std::vector<double> weights = {180 + 20, 150 + 10, 215 + 175, 58, 87};
  for (std::size_t i = 0; i < weights.size(); ++i) {
    EXPECT_EQ(sheet.stations[i].passengers, passengers[i]) << i;
    EXPECT_EQ(sheet.stations[i].weight, weights[i]) << i;
  }
  EXPECT_EQ(sheet.totalPayload, 895);

  // ZFW = 93,000 + 895 = 93,895 lbs.
  // Moment = 93,000 x -1.5 + 200 x 20.5 + 160 x 0 + 390 x -22 + 58 x 18 + 87 x -25
  //        = -139,500 + 4,100 + 0 - 8,580 + 1,044 - 2,175 = -145,111 lb ft.
  // CG = -145,111 / 93,895 = -1.54546 ft; %MAC = (2.0 + 1.54546) / 13.9 x 100 = 25.507.
  EXPECT_EQ(sheet.zfw, 93895);
  ASSERT_TRUE(sheet.cgArm);
  EXPECT_NEAR(*sheet.cgArm, -1.545460, 1e-6);
  ASSERT_TRUE(sheet.cgMac);
  EXPECT_NEAR(*sheet.cgMac, 25.5069, 1e-4);
  EXPECT_TRUE(sheet.warnings.empty());
  EXPECT_EQ(ZeroFuelWeightLine(sheet, WeightUnit::Pounds), "Zero Fuel Weight: 93,895 lbs");
  EXPECT_EQ(ZfwCgLine(sheet), "ZFW CG: -1.55 ft, 25.5% MAC");

  EXPECT_THAT(
      sheet.pasteLines,
      ::testing::ElementsAre("station_load.2 = 200, 20.5, 0.0, 3.0, TT:MENU.PAYLOAD.BUSINESS, 0",
                             "station_load.3 = 160, 0.0, 0.0, 3.0, Forward economy, 0",
                             "station_load.4 = 390, -22.0, 0.0, 3.0, Aft economy, 0",
                             "station_load.5 = 58, 18.0, 0.0, -3.0, Forward hold, 0",
                             "station_load.6 = 87, -25.0, 0.0, -3.0, Aft hold, 0"));
  EXPECT_EQ(sheet.stations[0].name, "TT:MENU.PAYLOAD.BUSINESS");
  EXPECT_EQ(sheet.stations[3].carries, "Baggage 40%, max 4,650 lbs");
}

TEST_F(LoadSheetTest, WarnsOfEveryLimitPassed) {
  SectionKeys keys = ExampleJetKeys();  // MAC 13.9, 6.8: the CG lies at 60.0% MAC
  keys["Station4"] = "station_load.5 = 0, 18.0, 0.0, -3.0, Forward hold, 0 | Baggage 40 max 50";
  keys["MaxPayload"] = "894";
  keys["MaxZFW"] = "93800";
  const LoadSheet sheet = Compute(keys);
  EXPECT_THAT(WarningTexts(sheet, WeightUnit::Pounds),
              ::testing::ElementsAre(
                  "station_load.5 (Forward hold) carries 58 lbs, more than its maximum of 50 lbs.",
                  "The payload of 895 lbs is more than the maximum of 894 lbs (MaxPayload).",
                  "The zero-fuel weight of 93,895 lbs is more than the maximum of 93,800 lbs "
                  "(MaxZFW).",
                  "The ZFW CG at 60.0% MAC is aft of the aft limit at 40% MAC."));
  EXPECT_TRUE(sheet.WarnsStation(3));
  EXPECT_FALSE(sheet.WarnsStation(4));
  EXPECT_TRUE(sheet.Warns(SheetFigure::Payload));
  EXPECT_TRUE(sheet.Warns(SheetFigure::Zfw));
  EXPECT_TRUE(sheet.Warns(SheetFigure::CgMac));
  EXPECT_FALSE(sheet.Warns(SheetFigure::CgArm));
  // A limit met exactly is no warning; a pound over it is.
  keys["MaxPayload"] = "895";
  EXPECT_FALSE(Compute(keys).Warns(SheetFigure::Payload));
  keys["Station4"] = "station_load.5 = 0, 18.0, 0.0, -3.0, Forward hold, 0 | Baggage 40 max 58";
  EXPECT_FALSE(Compute(keys).WarnsStation(3));
  keys["Station4"] = "station_load.5 = 0, 18.0, 0.0, -3.0, Forward hold, 0 | Baggage 40 max 57";
  EXPECT_TRUE(Compute(keys).WarnsStation(3));
}

TEST_F(LoadSheetTest, WarnsOfACgForwardOfItsLimit) {
  SectionKeys keys = ExampleJetKeys();
  keys["MAC"] = "13.9, -0.5";  // (-0.5 + 1.54546) / 13.9 = 7.5% MAC
  EXPECT_THAT(WarningTexts(Compute(keys), WeightUnit::Pounds),
              ::testing::ElementsAre("The ZFW CG at 7.5% MAC is forward of the forward limit at "
                                     "15% MAC."));
  // A CG that shows as 15.0 is not forward of 15: -1.5454 + 13.9 x 0.14996.
  keys["MAC"] = "13.9, 0.5390";
  const LoadSheet atTheLimit = Compute(keys);
  EXPECT_EQ(ZfwCgLine(atTheLimit), "ZFW CG: -1.55 ft, 15.0% MAC");
  EXPECT_TRUE(atTheLimit.warnings.empty());
}

TEST_F(LoadSheetTest, KeepsEachWeightFieldsDecimalsAndEveryOtherCharacter) {
  SectionKeys keys = ExampleJetKeys();
  keys["Station1"] = "station_load.2 = 0.000, 20.5, 0.0, 3.0 ; Business | Business 12";
  keys["Station2"] = "STATION_LOAD.3\t=\t0.\t,0.0,0.0,3.0 | Coach 66";
  keys["Station5"] = "station_load.6=170.5,-25.0,0.0,-3.0 // aft cargo | Baggage 60";
  const LoadSheet sheet = Compute(keys);
  EXPECT_EQ(sheet.pasteLines[0], "station_load.2 = 200.000, 20.5, 0.0, 3.0 ; Business");
  EXPECT_EQ(sheet.pasteLines[1], "STATION_LOAD.3\t=\t160.\t,0.0,0.0,3.0");
  EXPECT_EQ(sheet.pasteLines[4], "station_load.6=87.0,-25.0,0.0,-3.0 // aft cargo");
  // A comment names a station whose line has no fifth field.
  EXPECT_EQ(sheet.stations[0].name, "Business");
  EXPECT_EQ(sheet.stations[1].name, "");
  EXPECT_EQ(sheet.stations[4].name, "aft cargo");
}

TEST_F(LoadSheetTest, TheSameSeatSeedGivesTheSameFigures) {
  const SectionKeys keys = ExampleJetKeys();
  reading = ReadStationPlan("Example Jet", kExampleJetSeats, LookupIn(keys));
  SheetLoad load{"Random", {}, kSingleLine};
  for (int i = 0; i < 120; ++i) {
    load.passengers.push_back({i < 10 ? SeatClass::Business : SeatClass::Coach,
                               static_cast<double>(120 + i), static_cast<double>(i % 13),
                               static_cast<double>(i % 40)});
  }
  const auto stationWeights = [&](std::uint64_t loadSeed) {
    Mt64RandomSource seatDraws([loadSeed] { return SeatDrawSeed(loadSeed); });
    std::vector<double> weights;
    for (const SheetStation& station : ComputeLoadSheet(reading, load, seatDraws).stations) {
      weights.push_back(station.weight);
    }
    return weights;
  };
  EXPECT_EQ(stationWeights(42), stationWeights(42));
  EXPECT_NE(stationWeights(42), stationWeights(43));
}

TEST(SeatDrawSeedTest, IsTheDocumentedMixThatNeverChanges) {
  // Recorded once: a different mix would move every station figure of a
  // load repeated with --seed.
  EXPECT_EQ(SeatDrawSeed(0), 0x96A718D9314382D6ULL);
  EXPECT_EQ(SeatDrawSeed(42), 0x3682A99CDFA8E873ULL);
  EXPECT_NE(SeatDrawSeed(1), SeatDrawSeed(2));
}

TEST(LoadSheetPlanTest, AnAircraftWithoutAPlanKeepsTheSingleLine) {
  const PlanReading reading{"Airbus A320", std::nullopt, {}};
  ScriptedRandom noDraws;
  const LoadSheet sheet = ComputeLoadSheet(reading, FourPassengers(), noDraws);
  EXPECT_FALSE(sheet.planned);
  EXPECT_TRUE(sheet.stations.empty());
  EXPECT_EQ(sheet.totalPayload, 895);
  EXPECT_FALSE(sheet.zfw);
  EXPECT_THAT(sheet.pasteLines, ::testing::ElementsAre(kSingleLine));
  EXPECT_EQ(noDraws.Drawn(), 0);
}

TEST(LoadSheetPlanTest, APlanWithProblemsKeepsTheSingleLineAndCarriesThem) {
  SectionKeys keys = ExampleJetKeys();
  keys["Station3"] = "station_load.4 = 0, -22.0, 0.0, 3.0 | Coach 64";
  const PlanReading reading = ReadStationPlan("Example Jet", kExampleJetSeats, LookupIn(keys));
  ScriptedRandom noDraws;
  const LoadSheet sheet = ComputeLoadSheet(reading, FourPassengers(), noDraws);
  EXPECT_TRUE(sheet.planned);
  EXPECT_TRUE(sheet.stations.empty());
  EXPECT_THAT(sheet.problems,
              ::testing::ElementsAre("Example Jet, Station3: the seats of Coach add up to 130 over "
                                     "all stations, but the aircraft has 138."));
  EXPECT_THAT(sheet.pasteLines, ::testing::ElementsAre(kSingleLine));
  // The ZFW needs no stations; the CG does.
  EXPECT_EQ(sheet.zfw, 93895);
  EXPECT_FALSE(sheet.cgArm);
  EXPECT_EQ(noDraws.Drawn(), 0);
}

TEST(LoadSheetPlanTest, ALoadBeyondThePlansSeatsKeepsTheSingleLine) {
  const SectionKeys keys = ExampleJetKeys();
  const PlanReading reading = ReadStationPlan("Example Jet", kExampleJetSeats, LookupIn(keys));
  SheetLoad load = FourPassengers();
  load.passengers.assign(13, {SeatClass::Business, 150, 0, 0});
  ScriptedRandom noDraws;
  const LoadSheet sheet = ComputeLoadSheet(reading, load, noDraws);
  EXPECT_TRUE(sheet.stations.empty());
  EXPECT_THAT(sheet.problems,
              ::testing::ElementsAre("Example Jet: 13 passengers of Business board, but the "
                                     "stations have 12 seats of Business; the payload stays in the "
                                     "single station_load line."));
  EXPECT_THAT(sheet.pasteLines, ::testing::ElementsAre(kSingleLine));
  EXPECT_EQ(sheet.totalPayload, 13 * 150);
}

// A hand-edited figure that leaves something out of reach: what is shown,
// and what the sheet says about the rest.
struct GuardCase {
  const char* rule;
  std::vector<std::pair<std::string, std::optional<std::string>>> changes;
  std::string zfwLine;
  std::string cgLine;
  std::vector<std::string> warnings;
};

void PrintTo(const GuardCase& row, std::ostream* out) { *out << row.rule; }

class LoadSheetGuardTest : public LoadSheetTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(LoadSheetGuardTest, ShowsWhatCanBeComputedAndSaysWhatCannot) {
  const GuardCase& row = GetParam();
  SectionKeys keys = ExampleJetKeys();
  keys["MAC"] = "13.9, 2.0";
  for (const auto& [key, value] : row.changes) {
    if (value) {
      keys[key] = *value;
    } else {
      keys.erase(key);
    }
  }
  const LoadSheet sheet = Compute(keys);
  EXPECT_EQ(ZeroFuelWeightLine(sheet, WeightUnit::Pounds), row.zfwLine);
  EXPECT_EQ(ZfwCgLine(sheet), row.cgLine);
  EXPECT_THAT(WarningTexts(sheet, WeightUnit::Pounds), ::testing::ElementsAreArray(row.warnings));
  // The stations are spread whatever the figures, and nothing prints a NaN.
  EXPECT_EQ(sheet.stations.size(), 5u);
  const std::string printed = SheetTextBlock(sheet, WeightUnit::Kilograms);
  for (const char* bad : {"nan", "inf", "n/a"}) {
    EXPECT_EQ(printed.find(bad), std::string::npos) << printed;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LoadSheetGuardTest,
    ::testing::Values(
        GuardCase{"a chord of 0",
                  {{"MAC", "0, 2.0"}},
                  "Zero Fuel Weight: 93,895 lbs",
                  "ZFW CG: -1.55 ft",
                  {"The CG in % MAC cannot be computed: the MAC chord is 0 ft, and it must be more "
                   "than 0."}},
        GuardCase{"a negative chord",
                  {{"MAC", "-13.9, 2.0"}},
                  "Zero Fuel Weight: 93,895 lbs",
                  "ZFW CG: -1.55 ft",
                  {"The CG in % MAC cannot be computed: the MAC chord is -13.9 ft, and it must be "
                   "more than 0."}},
        GuardCase{"no empty weight", {{"EmptyWeight", std::nullopt}}, "", "", {}},
        GuardCase{
            "no empty arm", {{"EmptyArm", std::nullopt}}, "Zero Fuel Weight: 93,895 lbs", "", {}},
        GuardCase{"no MAC",
                  {{"MAC", std::nullopt}},
                  "Zero Fuel Weight: 93,895 lbs",
                  "ZFW CG: -1.55 ft",
                  {}},
        GuardCase{"a zero-fuel weight of 0",
                  {{"EmptyWeight", "-895"}},
                  "Zero Fuel Weight: 0 lbs",
                  "",
                  {"The ZFW CG cannot be computed: the zero-fuel weight is not more than 0."}},
        GuardCase{"figures too large for a moment",
                  {{"EmptyWeight", "10"}, {"EmptyArm", "1e308"}},
                  "Zero Fuel Weight: 905 lbs",
                  "",
                  {"The ZFW CG cannot be computed: the figures are too large."}},
        GuardCase{
            "limits the wrong way round",
            {{"CGLimits", "40, 15"}},
            "Zero Fuel Weight: 93,895 lbs",
            "ZFW CG: -1.55 ft, 25.5% MAC",
            {"The CG limits cannot be checked: the forward limit (40% MAC) is larger than the "
             "aft limit (15% MAC)."}}));

}  // namespace
}  // namespace balvestra
