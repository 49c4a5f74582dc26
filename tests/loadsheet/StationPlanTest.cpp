#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "PlanFixture.h"
#include "loadsheet/StationCarries.h"
#include "loadsheet/StationPlan.h"

namespace balvestra {
namespace {

using testsupport::ExampleJetKeys;
using testsupport::kExampleJetSeats;
using testsupport::LookupIn;
using testsupport::SectionKeys;

// "index carries" per station, joined by "; ".
std::string Summary(const StationPlan& plan) {
  std::string text;
  for (const PlanStation& station : plan.stations) {
    if (!text.empty()) text += "; ";
    text += std::to_string(station.line.index) + " " + CarriesText(station.carries);
  }
  return text;
}

constexpr const char* kExampleSummary =
    "2 Business 12; 3 Coach 66; 4 Coach 72; 5 Baggage 40%, max 4,650 lbs; 6 Baggage 60%";

// One change to the example plan: a key set to a value, or removed.
using Change = std::pair<std::string, std::optional<std::string>>;

struct PlanCase {
  PlanCase(const char* ruleName, std::vector<Change> lineChanges,
           std::vector<std::string> expectedProblems, std::string expectedSummary = "",
           PerClass<double> aircraftSeats = kExampleJetSeats)
      : rule(ruleName),
        changes(std::move(lineChanges)),
        problems(std::move(expectedProblems)),
        summary(std::move(expectedSummary)),
        seats(aircraftSeats) {}

  const char* rule;
  std::vector<Change> changes;
  std::vector<std::string> problems;
  std::string summary;  // of the stations read; "" when there are problems
  PerClass<double> seats;
};

void PrintTo(const PlanCase& row, std::ostream* out) { *out << row.rule; }

class StationPlanTest : public ::testing::TestWithParam<PlanCase> {
 protected:
  static PlanReading Read(const PlanCase& row) {
    SectionKeys keys = ExampleJetKeys();
    for (const auto& [key, value] : row.changes) {
      if (value) {
        keys[key] = *value;
      } else {
        keys.erase(key);
      }
    }
    return ReadStationPlan("Example Jet", row.seats, LookupIn(keys));
  }
};

TEST_P(StationPlanTest, ReadsThePlanOrSaysWhatIsWrong) {
  const PlanCase& row = GetParam();
  const PlanReading reading = Read(row);
  ASSERT_TRUE(reading.plan);
  EXPECT_THAT(reading.problems, ::testing::ElementsAreArray(row.problems));
  EXPECT_EQ(Summary(*reading.plan), row.summary);
}

const std::string kNoBar =
    "Example Jet, Station2: a \"|\" must stand between the station line and what the station "
    "carries, e.g. \"station_load.3 = 0, 0.0, 0.0, 3.0 | Coach 66\".";
const std::string kUnknownEnd =
    " is not something a station carries; write First, Business or Coach with its seats, "
    "Baggage with its percent, Cargo, or Fixed.";

INSTANTIATE_TEST_SUITE_P(
    Rows, StationPlanTest,
    ::testing::Values(
        // Plans that read.
        PlanCase{"the example plan", {}, {}, kExampleSummary},
        // Each word reaches its own class, and the sheet lists them in the one order.
        PlanCase{"three classes at one station, written in another order",
                 {{"Station2", "station_load.3 = 0, 0, 0, 3 | Coach 60 + First 2 + Business 4"}},
                 {},
                 "2 Business 12; 3 First 2 + Business 4 + Coach 60; 4 Coach 72; 5 Baggage 40%, "
                 "max 4,650 lbs; 6 Baggage 60%",
                 PerClass<double>{2, 16, 132}},
        PlanCase{"words in any case, blanks anywhere",
                 {{"Station2", "station_load.3=0,0,0,3|  coach   66 "},
                  {"Station4", "station_load.5 = 0, 18, 0, -3 |BAGGAGE 40 MAX 4650 LBS"}},
                 {},
                 "2 Business 12; 3 Coach 66; 4 Coach 72; 5 Baggage 40%, max 4,650 lbs; 6 Baggage "
                 "60%"},
        PlanCase{"classes joined by +, touching or not",
                 {{"Station1", "station_load.2 = 0, 20.5, 0, 3 | Coach 6 + Business 12"},
                  {"Station2", "station_load.3 = 0, 0, 0, 3 | Coach 60+Business 0"}},
                 {},
                 "2 Business 12 + Coach 6; 3 Coach 60; 4 Coach 72; 5 Baggage 40%, max 4,650 lbs; "
                 "6 Baggage 60%"},
        PlanCase{"percents with decimals and a % sign",
                 {{"Station4", "station_load.5 = 0, 18, 0, -3 | Baggage 33.3%"},
                  {"Station5", "station_load.6 = 0, -25, 0, -3 | Baggage 33.3 %"},
                  {"Station6", "station_load.7 = 0, -30, 0, -3 | Baggage 33.4"}},
                 {},
                 "2 Business 12; 3 Coach 66; 4 Coach 72; 5 Baggage 33.3%; 6 Baggage 33.3%; 7 "
                 "Baggage 33.4%"},
        PlanCase{"figures without stations",
                 {{"Station1", std::nullopt},
                  {"Station2", std::nullopt},
                  {"Station3", std::nullopt},
                  {"Station4", std::nullopt},
                  {"Station5", std::nullopt}},
                 {"Example Jet: the section gives the aircraft's figures but no Station1, "
                  "Station2, ... lines, so the payload stays in the single station_load line; "
                  "read the stations from the aircraft's file and paste them into the section."},
                 ""},
        PlanCase{"crew that keeps its weight, a hold for freight, a cabin with its bags",
                 {{"Station6", "station_load.0 = 170, 40, -1.5, 3, Pilot, 1 | Fixed"},
                  {"Station7", "station_load.1 = 170, 40, 1.5, 3 | crew"},
                  {"Station8", "station_load.7 = 0, -30, 0, -3 | Cargo max 9000"},
                  {"Station4", "station_load.5 = 0, 18, 0, -3 | Baggage 40 + Cargo"}},
                 {},
                 "2 Business 12; 3 Coach 66; 4 Coach 72; 5 Baggage 40% + Cargo; 6 Baggage 60%; "
                 "0 Fixed; 1 Fixed; 7 Cargo, max 9,000 lbs"},
        PlanCase{"a max at the end of seats",
                 {{"Station3", "station_load.4 = 0, -22, 0, 3 | Coach 72 max 15000"}},
                 {},
                 "2 Business 12; 3 Coach 66; 4 Coach 72, max 15,000 lbs; 5 Baggage 40%, max 4,650 "
                 "lbs; 6 Baggage 60%"},

        // A station that cannot be read.
        PlanCase{"no bar", {{"Station2", "station_load.3 = 0, 0.0, 0.0, 3.0 Coach 66"}}, {kNoBar}},
        PlanCase{"a station line StationLine refuses",
                 {{"Station2", "station_load.3 = 0, 0.0, 0.0 | Coach 66"}},
                 {"Example Jet, Station2: the station line cannot be read: it has fewer than four "
                  "fields after \"=\"."}},
        PlanCase{"nothing after the bar",
                 {{"Station2", "station_load.3 = 0, 0, 0, 3 |  "}},
                 {"Example Jet, Station2: nothing after \"|\" says what the station carries; write "
                  "e.g. \"Coach 66\" or \"Baggage 40\"."}},
        PlanCase{"an unknown class",
                 {{"Station2", "station_load.3 = 0, 0, 0, 3 | Economy 66"}},
                 {"Example Jet, Station2: \"Economy\"" + kUnknownEnd}},
        PlanCase{"a word after the seats",
                 {{"Station2", "station_load.3 = 0, 0, 0, 3 | Coach 66 seats"}},
                 {"Example Jet, Station2: \"seats\"" + kUnknownEnd}},
        PlanCase{"a class without its seats",
                 {{"Station2", "station_load.3 = 0, 0, 0, 3 | Coach + Business 4"}},
                 {"Example Jet, Station2: \"Coach\" needs its number of seats after it, e.g. "
                  "\"Coach 66\"."}},
        PlanCase{"baggage without its percent",
                 {{"Station5", "station_load.6 = 0, -25, 0, -3 | Baggage"}},
                 {"Example Jet, Station5: \"Baggage\" needs its percent of the checked baggage "
                  "after it, e.g. \"Baggage 40\"."}},
        PlanCase{"seats with a fraction",
                 {{"Station2", "station_load.3 = 0, 0, 0, 3 | Coach 65.5"}},
                 {"Example Jet, Station2: the seats of Coach must be a whole number from 0 to "
                  "1000000, not \"65.5\"."}},
        PlanCase{"negative seats",
                 {{"Station2", "station_load.3 = 0, 0, 0, 3 | Coach -1"}},
                 {"Example Jet, Station2: the seats of Coach must be a whole number from 0 to "
                  "1000000, not \"-1\"."}},
        PlanCase{"seats with a thousands separator",
                 {{"Station2", "station_load.3 = 0, 0, 0, 3 | Coach 1,000"}},
                 {"Example Jet, Station2: the seats of Coach must be a whole number from 0 to "
                  "1000000, not \"1,000\"."}},
        PlanCase{"a percent of 0",
                 {{"Station5", "station_load.6 = 0, -25, 0, -3 | Baggage 0"}},
                 {"Example Jet, Station5: the baggage percent must be a number more than 0 and at "
                  "most 100, not \"0\"."}},
        PlanCase{"a percent over 100",
                 {{"Station5", "station_load.6 = 0, -25, 0, -3 | Baggage 140%"}},
                 {"Example Jet, Station5: the baggage percent must be a number more than 0 and at "
                  "most 100, not \"140%\"."}},
        PlanCase{"baggage and seats at one station",
                 {{"Station3", "station_load.4 = 0, -22, 0, 3 | Coach 72 + Baggage 10"},
                  {"Station5", "station_load.6 = 0, -25, 0, -3 | Baggage 50"}},
                 {},
                 "2 Business 12; 3 Coach 66; 4 Coach 72 + Baggage 10%; 5 Baggage 40%, max 4,650 "
                 "lbs; 6 Baggage 50%"},
        PlanCase{"a class named twice",
                 {{"Station2", "station_load.3 = 0, 0, 0, 3 | Coach 60 + coach 6"}},
                 {"Example Jet, Station2: Coach is named twice; write it once."}},
        PlanCase{
            "a + with nothing after it",
            {{"Station2", "station_load.3 = 0, 0, 0, 3 | Coach 66 +"}},
            {"Example Jet, Station2: \"+\" must be followed by a class and its seats, e.g. \"+ "
             "Coach 60\"."}},
        PlanCase{"max without its pounds",
                 {{"Station4", "station_load.5 = 0, 18, 0, -3 | Baggage 40 max"}},
                 {"Example Jet, Station4: \"max\" needs a weight in pounds after it, e.g. \"max "
                  "4650\"."}},
        PlanCase{"a max of 0",
                 {{"Station4", "station_load.5 = 0, 18, 0, -3 | Baggage 40 max 0"}},
                 {"Example Jet, Station4: the maximum after \"max\" must be a number of pounds "
                  "more than 0, not \"0\"."}},
        PlanCase{"a max in kilograms",
                 {{"Station4", "station_load.5 = 0, 18, 0, -3 | Baggage 40 max 2100 kg"}},
                 {"Example Jet, Station4: the maximum after \"max\" is in pounds; write e.g. "
                  "\"max 4650\" or \"max 4650 lbs\"."}},
        PlanCase{"max before a +",
                 {{"Station2", "station_load.3 = 0, 0, 0, 3 | Coach 60 max 9000 + Coach 6"}},
                 {"Example Jet, Station2: \"max 9000\" must stand at the end of what the station "
                  "carries."}},
        PlanCase{"max before the seats",
                 {{"Station2", "station_load.3 = 0, 0, 0, 3 | max 9000 Coach 66"}},
                 {"Example Jet, Station2: \"max\" must follow what the station carries, e.g. "
                  "\"Baggage 40 max 4650\"."}},
        PlanCase{"a duplicate station index",
                 {{"Station3", "station_load.3 = 0, -22, 0, 3 | Coach 72"}},
                 {"Example Jet, Station3: station_load.3 is already the line of Station2; each "
                  "station needs an index of its own."}},
        PlanCase{"a station after a gap",
                 {{"Station7", "station_load.9 = 0, 9, 0, 3 | Coach 1"}},
                 {"Example Jet, Station7: the stations are read from Station1 on without gaps, and "
                  "there is no Station6."}},
        PlanCase{"stations numbered from 0",
                 {{"Station0", "station_load.1 = 0, 9, 0, 3 | Coach 1"},
                  {"Station1", std::nullopt},
                  {"Station2", std::nullopt},
                  {"Station3", std::nullopt},
                  {"Station4", std::nullopt},
                  {"Station5", std::nullopt}},
                 {"Example Jet, Station0: the stations are read from Station1 on without gaps, and "
                  "there is no Station1."}},

        // Sums over all stations.
        PlanCase{"Coach seats short of the aircraft's",
                 {{"Station3", "station_load.4 = 0, -22, 0, 3 | Coach 64"}},
                 {"Example Jet, Station3: the seats of Coach add up to 130 over all stations, but "
                  "the aircraft has 138."}},
        PlanCase{"a class no station carries",
                 {},
                 {"Example Jet, Station5: the seats of First add up to 0 over all stations, but "
                  "the aircraft has 4."},
                 "",
                 {4, 12, 138}},
        PlanCase{"a fractional seat count in the aircraft",
                 {},
                 {"Example Jet, Station1: the seats of Business add up to 12 over all stations, "
                  "but the aircraft has 12.5."},
                 "",
                 {0, 12.5, 138}},
        PlanCase{"baggage percents short of 100",
                 {{"Station5", "station_load.6 = 0, -25, 0, -3 | Baggage 50"}},
                 {"Example Jet, Station5: the baggage percents add up to 90 over all stations, but "
                  "they must add up to 100."}},
        // Without a hold the bags stay with their passengers.
        PlanCase{"no hold at all",
                 {{"Station4", std::nullopt}, {"Station5", std::nullopt}},
                 {},
                 "2 Business 12; 3 Coach 66; 4 Coach 72"},
        PlanCase{"Fixed with anything else",
                 {{"Station5", "station_load.6 = 0, -25, 0, -3 | Fixed + Baggage 60"}},
                 {"Example Jet, Station5: \"Fixed\" stands alone: a station that keeps the weight "
                  "of its line carries nothing else."}},

        // The aircraft's figures.
        PlanCase{"an empty weight with a separator",
                 {{"EmptyWeight", "93,000"}},
                 {"Example Jet, EmptyWeight: \"93,000\" is not a number; write it with digits "
                  "only, e.g. EmptyWeight=93000."}},
        PlanCase{"an empty value",
                 {{"MaxZFW", ""}},
                 {"Example Jet, MaxZFW: \"\" is not a number; write it with digits only, e.g. "
                  "MaxZFW=137500."}},
        PlanCase{"a MAC of one number",
                 {{"MAC", "13.9"}},
                 {"Example Jet, MAC: \"13.9\" is not two numbers; write the chord and the "
                  "longitudinal arm of its leading edge in feet, e.g. MAC=13.9, 6.8."}},
        PlanCase{"CG limits without a comma",
                 {{"CGLimits", "15 40"}},
                 {"Example Jet, CGLimits: \"15 40\" is not two numbers; write the forward and the "
                  "aft limit in % MAC, e.g. CGLimits=15, 40."}},

        // Every problem is told, in key order.
        PlanCase{"several problems",
                 {{"Station2", "station_load.3 = 0, 0.0, 0.0, 3.0 Coach 66"},
                  {"Station4", "station_load.5 = 0, 18, 0, -3 | Baggage 40 max"},
                  {"EmptyArm", "aft"}},
                 {kNoBar,
                  "Example Jet, Station4: \"max\" needs a weight in pounds after it, e.g. \"max "
                  "4650\".",
                  "Example Jet, EmptyArm: \"aft\" is not a number; write it with digits only, e.g. "
                  "EmptyArm=-1.5."}}));

TEST(StationPlanReadTest, AllFaultsOfAPlanMakeOneMessage) {
  PlanReading reading;
  reading.aircraft = "Example Jet";
  EXPECT_EQ(PlanProblemsText(reading), "");
  reading.problems = {"Example Jet, Station2: one."};
  EXPECT_EQ(PlanProblemsText(reading), "Example Jet, Station2: one.");
  reading.problems.push_back("Example Jet, Station5: two.");
  EXPECT_EQ(PlanProblemsText(reading),
            "The station plan of Example Jet in Configs.ini has 2 faults; the payload stays in the "
            "single station_load line until they are put right:\n"
            "Example Jet, Station2: one.\nExample Jet, Station5: two.");
}

TEST(StationPlanReadTest, ReadsTheLinesAndTheFigures) {
  const SectionKeys keys = ExampleJetKeys();
  const PlanReading reading = ReadStationPlan("Example Jet", kExampleJetSeats, LookupIn(keys));
  ASSERT_TRUE(reading.plan);
  ASSERT_EQ(reading.plan->stations.size(), 5u);
  const PlanStation& business = reading.plan->stations[0];
  EXPECT_EQ(business.key, "Station1");
  EXPECT_EQ(business.line.text, "station_load.2 = 0, 20.5, 0.0, 3.0, TT:MENU.PAYLOAD.BUSINESS, 0");
  EXPECT_EQ(business.line.longitudinal, 20.5);
  EXPECT_EQ(reading.plan->stations[3].carries.maxPounds, 4650);
  EXPECT_EQ(reading.plan->stations[4].carries.baggagePercent, 60);

  const AircraftFigures& figures = reading.plan->figures;
  EXPECT_EQ(figures.emptyWeight, 93000);
  EXPECT_EQ(figures.emptyArm, -1.5);
  EXPECT_EQ(figures.macChord, 13.9);
  EXPECT_EQ(figures.macLeadingEdge, 6.8);
  EXPECT_EQ(figures.cgForwardLimit, 15);
  EXPECT_EQ(figures.cgAftLimit, 40);
  EXPECT_EQ(figures.maxPayload, 44000);
  EXPECT_EQ(figures.maxZfw, 137500);
}

TEST(StationPlanReadTest, AnAircraftWithoutAnyKeyHasNoPlan) {
  const SectionKeys keys = {{"Name", "Airbus A320"}, {"Coach", "138"}};
  const PlanReading reading = ReadStationPlan("Airbus A320", {0, 12, 138}, LookupIn(keys));
  EXPECT_EQ(reading.aircraft, "Airbus A320");
  EXPECT_FALSE(reading.plan);
  EXPECT_TRUE(reading.problems.empty());
}

TEST(StationPlanReadTest, AProblemKeepsTheFiguresThatRead) {
  SectionKeys keys = ExampleJetKeys();
  keys["Station1"] = "station_load.2 = 0, 20.5 | Business 12";
  keys["MaxPayload"] = "lots";
  const PlanReading reading = ReadStationPlan("Example Jet", kExampleJetSeats, LookupIn(keys));
  ASSERT_TRUE(reading.plan);
  EXPECT_EQ(reading.problems.size(), 2u);
  EXPECT_TRUE(reading.plan->stations.empty());
  EXPECT_EQ(reading.plan->figures.emptyWeight, 93000);
  EXPECT_FALSE(reading.plan->figures.maxPayload);
}

TEST(StationPlanReadTest, ReadsAStationLineOfAThousandCharacters) {
  SectionKeys keys = ExampleJetKeys();
  const std::string longName(1000, 'x');
  keys["Station2"] = "station_load.3 = 0, 0.0, 0.0, 3.0, " + longName + ", 0 | Coach 66";
  const PlanReading reading = ReadStationPlan("Example Jet", kExampleJetSeats, LookupIn(keys));
  ASSERT_TRUE(reading.problems.empty()) << reading.problems.front();
  EXPECT_EQ(reading.plan->stations[1].line.name, longName);
}

}  // namespace
}  // namespace balvestra
