#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "AircraftSamples.h"
#include "aircraftfile/StationsGuess.h"

namespace balvestra {
namespace {

using samples::Replaced;

struct GuessCase {
  const char* rule;
  std::string bytes;
  PerClass<int> seats;
  std::vector<std::string> stations;  // the block's station lines and their comments
};

void PrintTo(const GuessCase& row, std::ostream* out) { *out << row.rule; }

std::string Joined(const std::vector<std::string>& lines, std::string_view newline) {
  std::string text;
  for (const std::string& line : lines) text += line + std::string(newline);
  return text;
}

// The lines of the block about stations: StationK= lines and the comments on
// a station or on the stations as a whole (the StationKName= lines have a
// test of their own).
std::vector<std::string> StationLines(const std::vector<std::string>& lines) {
  std::vector<std::string> stations;
  for (const std::string& line : lines) {
    const bool name = line.find("Name=") != std::string::npos && line.find("Name=") < 10;
    if ((line.starts_with("Station") && !name) || line.starts_with("; station_load") ||
        line.starts_with("; no station") || line.starts_with("; a station_load")) {
      stations.push_back(line);
    }
  }
  return stations;
}

class StationsGuessTest : public ::testing::TestWithParam<GuessCase> {};

TEST_P(StationsGuessTest, PlansEveryStation) {
  const GuessCase& row = GetParam();
  const Result<StationsGuess> guess = GuessStations(ParseAircraftFile(row.bytes), row.seats);
  ASSERT_TRUE(guess) << guess.message();
  EXPECT_EQ(StationLines(guess->lines), row.stations);
}

const std::vector<std::string> kFsxStations = {
    "Station1=station_load.0 = 170.0, 48.0, -1.5, 2.0 | Fixed",
    "Station2=station_load.1 = 170.0, 48.0, 1.5, 2.0 | Fixed",
    "Station3=station_load.2 = 0.0, 30.0, 0.0, 0.0 | Business 12",
    "Station4=station_load.3 = 0.0, 5.0, 0.0, 0.0 | Coach 75",
    "Station5=station_load.4 = 0.0, -25.0, 0.0, 0.0 | Coach 75",
    "Station6=station_load.5 = 0.0, 18.0, 0.0, -4.0 | Baggage 42.5 max 4650",
    "Station7=station_load.6 = 0.0, -30.0, 0.0, -4.0 | Baggage 57.5 max 6300",
};

const std::vector<std::string> kMsfsStations = {
    "Station1=station_load.0 = \"170, 31.5, -1.6, 2.1, TT:MENU.PAYLOAD.PILOT, 1\" | Fixed",
    "Station2=station_load.1 = \"170, 31.5, 1.6, 2.1, TT:MENU.PAYLOAD.COPILOT, 2\" | Fixed",
    "Station3=Station_Load.2 = 0, 20.5, 0.0, 3.0, TT:MENU.PAYLOAD.BUSINESS, 0 ; rows 1-3 | "
    "Business 12",
    "Station4=station_load.3   =   0.000 ,  5.0, 0.0, 3.0, Forward economy, 0 | Coach 34",
    "Station5=station_load.4 = 0, -12.0, 0.0, 3.0, Aft economy, 0 // rows 14-26 | Coach 33",
    "Station6=station_load.5 = 0, -26.0, 0.0, 3.0, TT:MENU.PAYLOAD.ATTENDANT, 0 | Fixed",
    "Station7=station_load.6 = 0, 18.0, 0.0, -3.0, Forward hold (max 2000 lbs), 0 | Baggage 50 "
    "max 2000",
    "Station8=station_load.7 = 0, -20.0, 0.0, -3.0, Aft hold, 0 | Baggage 50",
};

std::string FsxWithout(std::string_view line) { return Replaced(samples::kFsx, line, ""); }

std::string Section(std::string_view lines) {
  return "[WEIGHT_AND_BALANCE]\n" + std::string(lines);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StationsGuessTest,
    ::testing::Values(
        GuessCase{"FSX form: names from station_name.N, baggage by the holds' limits",
                  std::string(samples::kFsx),
                  {0, 12, 150},
                  kFsxStations},
        GuessCase{"MSFS form: names and type codes in the line, a hold without a limit",
                  std::string(samples::kMsfs),
                  {0, 12, 67},
                  kMsfsStations},
        GuessCase{"CR LF and a byte-order mark change nothing",
                  samples::WithBom(samples::WithCrLf(samples::kMsfs)),
                  {0, 12, 67},
                  kMsfsStations},
        GuessCase{"a Windows-1252 name is shown as UTF-8",
                  Replaced(samples::kMsfs, "Aft hold", "Aft cargo \x96 bulk"),
                  {0, 12, 67},
                  {kMsfsStations[0], kMsfsStations[1], kMsfsStations[2], kMsfsStations[3],
                   kMsfsStations[4], kMsfsStations[5], kMsfsStations[6],
                   "Station8=station_load.7 = 0, -20.0, 0.0, -3.0, Aft cargo \xE2\x80\x93 bulk, "
                   "0 | Baggage 50"}},
        GuessCase{"a class without a station of its own sits with the nearest class",
                  std::string(samples::kFsx),
                  {8, 12, 150},
                  {kFsxStations[0], kFsxStations[1],
                   "Station3=station_load.2 = 0.0, 30.0, 0.0, 0.0 | First 8+Business 12",
                   kFsxStations[3], kFsxStations[4], kFsxStations[5], kFsxStations[6]}},
        GuessCase{"a station of a class without seats takes the nearest class with seats",
                  std::string(samples::kFsx),
                  {0, 0, 151},
                  {kFsxStations[0], kFsxStations[1],
                   "Station3=station_load.2 = 0.0, 30.0, 0.0, 0.0 | Coach 51",
                   "Station4=station_load.3 = 0.0, 5.0, 0.0, 0.0 | Coach 50",
                   "Station5=station_load.4 = 0.0, -25.0, 0.0, 0.0 | Coach 50", kFsxStations[5],
                   kFsxStations[6]}},
        GuessCase{"fewer seats than stations: a station with no seat keeps its weight",
                  std::string(samples::kFsx),
                  {0, 1, 1},
                  {kFsxStations[0], kFsxStations[1],
                   "Station3=station_load.2 = 0.0, 30.0, 0.0, 0.0 | Business 1",
                   "Station4=station_load.3 = 0.0, 5.0, 0.0, 0.0 | Coach 1",
                   "; station_load.4: no seats left for it, so it keeps the weight of its line "
                   "(Fixed)",
                   "Station5=station_load.4 = 0.0, -25.0, 0.0, 0.0 | Fixed",
                   "Station6=station_load.5 = 0.0, 18.0, 0.0, -4.0 | Baggage 42.5 max 4650",
                   "Station7=station_load.6 = 0.0, -30.0, 0.0, -4.0 | Baggage 57.5 max 6300"}},
        GuessCase{"an aircraft without seats: its cabins and holds take the cargo",
                  std::string(samples::kFsx),
                  {0, 0, 0},
                  {kFsxStations[0], kFsxStations[1],
                   "Station3=station_load.2 = 0.0, 30.0, 0.0, 0.0 | Cargo",
                   "Station4=station_load.3 = 0.0, 5.0, 0.0, 0.0 | Cargo",
                   "Station5=station_load.4 = 0.0, -25.0, 0.0, 0.0 | Cargo",
                   "Station6=station_load.5 = 0.0, 18.0, 0.0, -4.0 | Cargo max 4650",
                   "Station7=station_load.6 = 0.0, -30.0, 0.0, -4.0 | Cargo max 6300"}},
        GuessCase{"a station listed twice is left out with a word why",
                  Replaced(samples::kFsx, "station_load.4 = 0.0, -25.0, 0.0, 0.0\n",
                           "station_load.4 = 0.0, -25.0, 0.0, 0.0\n"
                           "station_load.3 = 0.0, 6.0, 0.0, 0.0\n"),
                  {0, 12, 150},
                  {kFsxStations[0], kFsxStations[1], kFsxStations[2],
                   "; station_load.3: left out (the file lists it 2 times)",
                   "Station4=station_load.4 = 0.0, -25.0, 0.0, 0.0 | Coach 150",
                   "Station5=station_load.5 = 0.0, 18.0, 0.0, -4.0 | Baggage 42.5 max 4650",
                   "Station6=station_load.6 = 0.0, -30.0, 0.0, -4.0 | Baggage 57.5 max 6300"}},
        GuessCase{
            "unknown and missing names, an unreadable line; no hold",
            Replaced(Replaced(FsxWithout("station_name.6 = \"Aft Cargo (max: "
                                         "6300lb/2857kg)\"\n"),
                              "\"Forward Cargo (max: 4650lb/2110kg)\"", "Sandbox"),
                     "station_load.0 = 170.0, 48.0, -1.5, 2.0", "station_load.0 = 170.0, 48.0"),
            {0, 12, 150},
            {"; station_load.0: left out (its line cannot be read: it has fewer than four "
             "fields after \"=\")",
             "Station1=station_load.1 = 170.0, 48.0, 1.5, 2.0 | Fixed",
             "Station2=station_load.2 = 0.0, 30.0, 0.0, 0.0 | Business 12",
             "Station3=station_load.3 = 0.0, 5.0, 0.0, 0.0 | Coach 75",
             "Station4=station_load.4 = 0.0, -25.0, 0.0, 0.0 | Coach 75",
             "; station_load.5: its name says nothing known, so it keeps the weight of its line "
             "(Fixed)",
             "Station5=station_load.5 = 0.0, 18.0, 0.0, -4.0 | Fixed",
             "; station_load.6: its name says nothing known, so it keeps the weight of its line "
             "(Fixed)",
             "Station6=station_load.6 = 0.0, -30.0, 0.0, -4.0 | Fixed",
             "; no station is named for baggage: the bags stay with their passengers, or give "
             "Baggage 100 to a hold by hand"}},
        GuessCase{"no cabin station at all",
                  Section("station_load.0 = 170, 1, 0, 0, Pilot, 1\n"
                          "station_load.1 = 0, 1, 0, 0, Hold A, 0\n"
                          "station_load.2 = 0, 1, 0, 0, Hold B, 0\n"),
                  {4, 0, 20},
                  {"; no station is named for passengers: give the First 4+Coach 20 seats to "
                   "stations by hand, or set First=0, Business=0 and Coach=0 for a freighter",
                   "Station1=station_load.0 = 170, 1, 0, 0, Pilot, 1 | Fixed",
                   "Station2=station_load.1 = 0, 1, 0, 0, Hold A, 0 | Cargo",
                   "Station3=station_load.2 = 0, 1, 0, 0, Hold B, 0 | Cargo"}},
        GuessCase{"seats stated in names and comments are the stations' own; the rest is "
                  "shared by the stated max",
                  Section("station_load.0 = 0, 20, 0, 5, ECONOMY ROWS 1-6 (seats: 36 max: "
                          "6670lbs/3024kg), 0\n"
                          "station_load.1 = 0, 2, 0, 5, MAIN DECK MID, 3; 28 PAX\n"
                          "station_load.2 = 0, -10, 0, 5, Economy aft, 0 ; (MAX 2000LBS/907KG)\n"
                          "station_load.3 = 0, -20, 0, 5, Economy tail, 0 ; max: 1000lb/453kg\n"
                          "station_load.4 = 0, 15, 0, 0, FWD BAGGAGE/CONTAINER, 0 ; "
                          "3527bs/1600kg max\n"
                          "station_load.5 = 0, -25, 0, 0, AFT HOLD max 3527bs/1600kg, 0\n"
                          "station_load.6 = 0, -30, 0, 0, BULK, 0 ; max 2110 kg\n"),
                  {0, 0, 100},
                  {"Station1=station_load.0 = 0, 20, 0, 5, ECONOMY ROWS 1-6 (seats: 36 max: "
                   "6670lbs/3024kg), 0 | Coach 36 max 6670",
                   "Station2=station_load.1 = 0, 2, 0, 5, MAIN DECK MID, 3; 28 PAX | Coach 28",
                   "; station_load.2: 24 seats at 185 lbs a passenger weigh more than its max of "
                   "2000 lbs: a full cabin passes it, and the load sheet warns",
                   "Station3=station_load.2 = 0, -10, 0, 5, Economy aft, 0 ; (MAX 2000LBS/907KG) | "
                   "Coach 24 max 2000",
                   "; station_load.3: 12 seats at 185 lbs a passenger weigh more than its max of "
                   "1000 lbs: a full cabin passes it, and the load sheet warns",
                   "Station4=station_load.3 = 0, -20, 0, 5, Economy tail, 0 ; max: 1000lb/453kg | "
                   "Coach 12 max 1000",
                   "Station5=station_load.4 = 0, 15, 0, 0, FWD BAGGAGE/CONTAINER, 0 ; "
                   "3527bs/1600kg max | Baggage 33.4",
                   "; station_load.5: the max \"3527bs\" is in a unit that is not read, so it is "
                   "1600kg in pounds",
                   "Station6=station_load.5 = 0, -25, 0, 0, AFT HOLD max 3527bs/1600kg, 0 | "
                   "Baggage 33.3 max 3527",
                   "Station7=station_load.6 = 0, -30, 0, 0, BULK, 0 ; max 2110 kg | Baggage 33.3 "
                   "max 4651"}},
        GuessCase{"type codes: passengers without a known word, a couch, two decks",
                  Section("station_load.0 = 170, 30, 0, 0, CAPTAIN, 1\n"
                          "station_load.1 = 0, 20, 0, 0, MAIN DECK FWD, 3\n"
                          "station_load.2 = 0, 18, 0, 8, UPPER DECK FWD, 3\n"
                          "station_load.3 = 0, 10, 0, 0, Divan, 4\n"
                          "station_load.4 = 0, 5, 0, 0, Cabin attendant, 3\n"
                          "station_load.5 = 0, -5, 0, 0, Lower lobe, 6\n"),
                  {0, 0, 9},
                  {"Station1=station_load.0 = 170, 30, 0, 0, CAPTAIN, 1 | Fixed",
                   "Station2=station_load.1 = 0, 20, 0, 0, MAIN DECK FWD, 3 | Coach 3",
                   "Station3=station_load.2 = 0, 18, 0, 8, UPPER DECK FWD, 3 | Coach 3",
                   "Station4=station_load.3 = 0, 10, 0, 0, Divan, 4 | Coach 3",
                   "Station5=station_load.4 = 0, 5, 0, 0, Cabin attendant, 3 | Fixed",
                   "Station6=station_load.5 = 0, -5, 0, 0, Lower lobe, 6 | Baggage 100"}},
        GuessCase{"a quoted name; a passenger in the co-pilot's seat; a gunner with the code "
                  "of a passenger",
                  Section("station_load.0 =170, -3.0, -1.2, 2.0, \"Pilot\", 1\n"
                          "station_load.1 =170, -3.0, 1.2, 2.0, \"Front Passenger\", 2\n"
                          "station_load.2 =200, 1.6, -2, -1.1, Gunner Left, 3\n"
                          "station_load.3 =0, -5.6, 1.1, 1.4, \"Rear Passenger\", 3\n"),
                  {0, 0, 2},
                  {"Station1=station_load.0 =170, -3.0, -1.2, 2.0, \"Pilot\", 1 | Fixed",
                   "Station2=station_load.1 =170, -3.0, 1.2, 2.0, \"Front Passenger\", 2 | Coach 1",
                   "Station3=station_load.2 =200, 1.6, -2, -1.1, Gunner Left, 3 | Fixed",
                   "Station4=station_load.3 =0, -5.6, 1.1, 1.4, \"Rear Passenger\", 3 | Coach 1",
                   "; no station is named for baggage: the bags stay with their passengers, or "
                   "give Baggage 100 to a hold by hand"}},
        GuessCase{"words of other languages and abbreviations",
                  Section("station_load.0 = 170, 3, 0, 0, Pilote, 1\n"
                          "station_load.1 = 0, 0, 0, 0, Passager AR\n"
                          "station_load.2 = 0, -1, 0, 0, Pasajeros\n"
                          "station_load.3 = 0, -2, 0, 0, GEPÄCK\n"
                          "station_load.4 = 0, -3, 0, 0, Carga\n"
                          "station_load.5 = 0, -4, 0, 0, CPT 4\n"
                          "station_load.6 = 0, -5, 0, 0, POD\n"
                          "station_load.7 = 0, 2, 0, 0, Pass\n"
                          "station_load.8 = 0, 3, 0, 0, F/O\n"),
                  {0, 0, 3},
                  {"Station1=station_load.0 = 170, 3, 0, 0, Pilote, 1 | Fixed",
                   "Station2=station_load.1 = 0, 0, 0, 0, Passager AR | Coach 1",
                   "Station3=station_load.2 = 0, -1, 0, 0, Pasajeros | Coach 1",
                   "Station4=station_load.3 = 0, -2, 0, 0, GEPÄCK | Baggage 25",
                   "Station5=station_load.4 = 0, -3, 0, 0, Carga | Baggage 25",
                   "Station6=station_load.5 = 0, -4, 0, 0, CPT 4 | Baggage 25",
                   "Station7=station_load.6 = 0, -5, 0, 0, POD | Baggage 25",
                   "Station8=station_load.7 = 0, 2, 0, 0, Pass | Coach 1",
                   "Station9=station_load.8 = 0, 3, 0, 0, F/O | Fixed"}},
        GuessCase{"a cabin whose seats its name states takes no other class's seats",
                  Section("station_load.0 = 0, 5, 0, 0, Economy (seats: 10), 0\n"
                          "station_load.1 = 0, -5, 0, 0, Hold, 0\n"),
                  {4, 0, 10},
                  {"Station1=station_load.0 = 0, 5, 0, 0, Economy (seats: 10), 0 | Coach 10",
                   "Station2=station_load.1 = 0, -5, 0, 0, Hold, 0 | Baggage 100"}},
        // Found by fuzzing: a control character would stand in the block's
        // line, and a tiny limit would get a percent of 0.
        GuessCase{"a line with a control character; a hold with a tiny limit",
                  Section("station_load.0 = 0, 5, 0, 0, Economy\x01, 0\n"
                          "station_load.1 = 0, 4, 0, 0, Economy, 0\n"
                          "station_load.2 = 0, -5, 0, 0, Hold max 1, 0\n"
                          "station_load.3 = 0, -9, 0, 0, Hold max 4000, 0\n"),
                  {0, 0, 10},
                  {"; station_load.0: left out (its line holds a control character)",
                   "Station1=station_load.1 = 0, 4, 0, 0, Economy, 0 | Coach 10",
                   "Station2=station_load.2 = 0, -5, 0, 0, Hold max 1, 0 | Baggage 0.1 max 1",
                   "Station3=station_load.3 = 0, -9, 0, 0, Hold max 4000, 0 | Baggage 99.9 max "
                   "4000"}},
        GuessCase{"a station for passengers and their bags",
                  Section("station_load.0 = 170, 3, 0, 0, Pilot, 1\n"
                          "station_load.1 = 0, 0, 0, 0, Passengers and baggage\n"),
                  {0, 0, 3},
                  {"Station1=station_load.0 = 170, 3, 0, 0, Pilot, 1 | Fixed",
                   "Station2=station_load.1 = 0, 0, 0, 0, Passengers and baggage | "
                   "Coach 3+Baggage 100"}}));

// FSX names stand in station_name.N, not in the line the plan holds: the
// block gives them as StationKName, and the plan reads them for the sheet.
TEST(StationsGuessTest, GivesTheNamesTheLinesDoNotHold) {
  const StationsGuess fsx =
      GuessStations(ParseAircraftFile(std::string(samples::kFsx)), {0, 12, 150}).value();
  std::vector<std::string> names;
  for (const std::string& line : fsx.lines) {
    if (line.find("Name=") != std::string::npos) names.push_back(line);
  }
  EXPECT_EQ(names,
            (std::vector<std::string>{"Station1Name=Pilot", "Station2Name=First Officer",
                                      "Station3Name=Business Class", "Station4Name=Economy Forward",
                                      "Station5Name=Economy Aft",
                                      "Station6Name=Forward Cargo (max: 4650lb/2110kg)",
                                      "Station7Name=Aft Cargo (max: 6300lb/2857kg)"}));
  // Names in the line, or in a comment after it, need no key.
  const StationsGuess msfs =
      GuessStations(ParseAircraftFile(std::string(samples::kMsfs)), {0, 12, 67}).value();
  for (const std::string& line : msfs.lines)
    EXPECT_EQ(line.find("Name="), std::string::npos) << line;
}

TEST(StationsGuessTest, TheSeatLinesFollowTheStationsAndSayWhereTheSectionDiffers) {
  const StationsGuess guess =
      GuessStations(
          ParseAircraftFile(Section("station_load.0 = 0, 5, 0, 0, Economy (seats: 10), 0\n")),
          {4, 0, 10})
          .value();
  EXPECT_EQ(std::vector<std::string>(guess.lines.begin(), guess.lines.begin() + 5),
            (std::vector<std::string>{
                "; The seats of these stations, in place of the section's First=, Business= and "
                "Coach=:",
                "; First: the stations have 0 seats, the section 4", "First=0", "Business=0",
                "Coach=10"}));
}

TEST(StationsGuessTest, PremiumEconomyCountsAsBusinessOrCoachAndSaysSo) {
  const std::string withBusiness = Section(
      "station_load.0 = 0, 9, 0, 0, Business, 0 ; 20 seats\n"
      "station_load.1 = 0, 5, 0, 0, TT:MENU.PAYLOAD.PREMIUM_ECONOMY, 0 ; 30 seats\n"
      "station_load.2 = 0, 0, 0, 0, Economy, 0 ; 200 seats\n");
  const StationsGuess both = GuessStations(ParseAircraftFile(withBusiness), {0, 20, 230}).value();
  ASSERT_EQ(both.stations.size(), 3u);
  EXPECT_EQ(both.stations[1].Carries(), "Coach 30");
  EXPECT_EQ(both.stations[1].CarriesKind(), "premium");
  EXPECT_EQ(both.lines.front(),
            "; premium economy counts as Coach: Balvestra has three classes, and the file has a "
            "Business cabin");
  const std::string withoutBusiness =
      Replaced(Replaced(withBusiness, "Business, 0 ; 20 seats", "First, 0 ; 8 seats"),
               "Economy, 0 ; 200", "Economy, 0 ; 150");
  const StationsGuess premium =
      GuessStations(ParseAircraftFile(withoutBusiness), {8, 30, 150}).value();
  EXPECT_EQ(premium.stations[1].Carries(), "Business 30");
  EXPECT_EQ(premium.lines.front(),
            "; premium economy counts as Business: Balvestra has three classes, and the file "
            "has no Business cabin");
  // Each station keeps its own seats; the class lines follow them.
  EXPECT_EQ(premium.seats->first, 8);
  EXPECT_EQ(premium.seats->business, 30);
  EXPECT_EQ(premium.seats->coach, 150);
}

// The whole block: the seat lines first (with a comment where they differ
// from the section's), the stations, then the aircraft's figures.
TEST(StationsGuessTest, PrintsTheSeatsAndTheFiguresAroundTheStations) {
  const std::string bytes =
      Replaced(std::string(samples::kMsfs), "max_number_of_stations = 50\n",
               "max_number_of_stations = 50\nCG_forward_limit = 0.16\nCG_aft_limit = 0.4\n"
               "; MZFW = 64300 kg/141757 lbs\n; Max Payload = 21800 kg/48060 lbs\n") +
      "[AIRPLANE_GEOMETRY]\nwing_area = 1320\nwing_span = 111.9\nwing_root_chord = 17.5\n"
      "wing_sweep = 25\nwing_pos_apex_lon = 12.5\n";
  std::vector<std::string> block = {
      "; The seats of these stations, in place of the section's First=, Business= and Coach=:",
      "First=0", "Business=12", "; Coach: the stations have 67 seats, the section 70", "Coach=67"};
  // 70 seats of Coach: the stated 40 of one cabin stay, the other takes the rest.
  std::string withSeats = Replaced(bytes, "Forward economy, 0", "Forward economy (40 seats), 0");
  withSeats = Replaced(withSeats, "Aft economy, 0 // rows 14-26", "Aft economy, 0 // 27 PAX");
  block.insert(block.end(),
               {kMsfsStations[0], kMsfsStations[1], kMsfsStations[2],
                "Station4=station_load.3   =   0.000 ,  5.0, 0.0, 3.0, Forward "
                "economy (40 seats), 0 | Coach 40",
                "Station5=station_load.4 = 0, -12.0, 0.0, 3.0, Aft economy, 0 // 27 "
                "PAX | Coach 27",
                kMsfsStations[5], kMsfsStations[6], kMsfsStations[7],
                "; The aircraft's figures from the file:", "EmptyWeight=42000", "EmptyArm=-2.1",
                "; MAC: from the wing of [AIRPLANE_GEOMETRY], an estimate of a straight-tapered "
                "wing: check it against the aircraft's documents, then remove the \";\" to use "
                "it",
                "; MAC=12.72, 1.56", "CGLimits=16, 40", "MaxPayload=48060", "MaxZFW=141757",
                "; max_gross_weight = 79000 lbs, the maximum take-off weight"});
  const StationsGuess guess = GuessStations(ParseAircraftFile(withSeats), {0, 12, 70}).value();
  EXPECT_EQ(BlockText(guess, "\r\n"), Joined(block, "\r\n"));
  EXPECT_EQ(guess.figures.cgForwardLimit, 16);
  EXPECT_EQ(guess.figures.maxZfw, 141757);

  // What the file does not state is left out, with a word on what to add.
  const StationsGuess bare =
      GuessStations(ParseAircraftFile(Section("station_load.0 = 0, 1, 0, 0, Economy, 0\n")),
                    {0, 0, 10})
          .value();
  EXPECT_EQ(std::vector<std::string>(bare.lines.end() - 5, bare.lines.end()),
            (std::vector<std::string>{
                "; The aircraft's figures from the file:",
                "; EmptyWeight: the file states no empty_weight; add EmptyWeight= in lbs from the "
                "aircraft's documents",
                "; EmptyArm: the file states no empty_weight_CG_position; add EmptyArm= in ft",
                "; MAC: the file gives no wing_area, wing_span, wing_root_chord and "
                "wing_pos_apex_lon to compute it from; add MAC=<chord>, <arm of its leading edge> "
                "in ft",
                "; CGLimits: the file states no CG_forward_limit and CG_aft_limit; add "
                "CGLimits=<fwd>, <aft> in % MAC"}));
}

TEST(MeanAerodynamicChordTest, FollowsTheTaperAndTheSweep) {
  // A rectangular wing: the chord itself, at the apex.
  const std::optional<MeanChord> plain = MeanAerodynamicChord(100, 20, 5, 3, 0);
  ASSERT_TRUE(plain);
  EXPECT_DOUBLE_EQ(plain->chord, 5);
  EXPECT_DOUBLE_EQ(plain->leadingEdge, 3);
  // Taper 0.5 (root 10, tip 5, span 40): 2/3 * 10 * 1.75 / 1.5 = 7.78, at
  // 40/6 * 2 / 1.5 = 8.89 ft out, so 8.89 * tan 45 aft of the apex.
  const std::optional<MeanChord> swept = MeanAerodynamicChord(300, 40, 10, 20, 45);
  ASSERT_TRUE(swept);
  EXPECT_NEAR(swept->chord, 7.7778, 1e-4);
  EXPECT_NEAR(swept->leadingEdge, 20 - 8.8889, 1e-4);
  // An area too small for the root chord is no wing.
  EXPECT_FALSE(MeanAerodynamicChord(100, 40, 10, 0, 0));
  EXPECT_FALSE(MeanAerodynamicChord(0, 40, 10, 0, 0));
}

TEST(StationsGuessTest, SaysWhyThereIsNoBlock) {
  AircraftFile noSection =
      ParseAircraftFile(Replaced(samples::kFsx, "[WEIGHT_AND_BALANCE]", "[W]"));
  noSection.path = "/sim/Twin/aircraft.cfg";
  AircraftFile noStations = ParseAircraftFile(
      "[VERSION]\nmajor=1\n[Weight_And_Balance]\n"
      "empty_weight = 1200\n;station_load.0 = 1,2,3,4\n");
  noStations.path = "/sim/Cub/aircraft.cfg";
  const Result<std::string> sectionless = StationsBlock(noSection, {0, 12, 150});
  ASSERT_FALSE(sectionless);
  EXPECT_EQ(sectionless.message(),
            "\"/sim/Twin/aircraft.cfg\" has no [WEIGHT_AND_BALANCE] section, so it names no "
            "stations. Choose the aircraft.cfg (FSX, Prepar3D) or flight_model.cfg (Microsoft "
            "Flight Simulator) in the aircraft's folder.");
  const Result<std::string> stationless = StationsBlock(noStations, {0, 12, 150});
  ASSERT_FALSE(stationless);
  EXPECT_EQ(stationless.message(),
            "The [WEIGHT_AND_BALANCE] section of \"/sim/Cub/aircraft.cfg\" has no station_load "
            "lines, so there are no stations to plan.");
}

// Whatever the seats and however many stations of each kind, every seat and
// every tenth of a percent is placed exactly once.
TEST(StationsGuessTest, SeatsAndPercentsAlwaysAddUp) {
  const std::vector<std::string> cabins = {"First", "Business", "Economy", "Row 3"};
  const std::vector<std::string> holds = {"Hold (max 1234)", "Cargo", "Bulk (max 777 kg)"};
  std::mt19937 random(20240611);
  for (int round = 0; round < 300; ++round) {
    std::string text = "[WEIGHT_AND_BALANCE]\n";
    bool anyCabin = false;
    bool anyHold = false;
    const int stations = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < stations; ++i) {
      const bool cabin = random() % 2 == 0;
      const std::vector<std::string>& names = cabin ? cabins : holds;
      (cabin ? anyCabin : anyHold) = true;
      text += "station_load." + std::to_string(i) + " = 0, " + std::to_string(i) + ", 0, 0, " +
              names[random() % names.size()] + ", 0\n";
    }
    const PerClass<int> seats = {static_cast<int>(random() % 3) * static_cast<int>(random() % 20),
                                 static_cast<int>(random() % 3) * static_cast<int>(random() % 40),
                                 static_cast<int>(random() % 400)};
    const Result<StationsGuess> guessed = GuessStations(ParseAircraftFile(text), seats);
    ASSERT_TRUE(guessed) << guessed.message();
    const StationsGuess& guess = *guessed;
    int first = 0, business = 0, coach = 0, tenths = 0;
    for (const PlannedStation& station : guess.stations) {
      first += station.seats.first;
      business += station.seats.business;
      coach += station.seats.coach;
      tenths += station.baggageTenths;
      EXPECT_TRUE(station.baggage || station.cargo || station.fixed || station.Seats() > 0);
      EXPECT_FALSE(station.fixed && (station.baggage || station.Seats() > 0));
    }
    SCOPED_TRACE(text + "seats " + std::to_string(seats.first) + "/" +
                 std::to_string(seats.business) + "/" + std::to_string(seats.coach));
    if (anyCabin) {
      EXPECT_EQ(first, seats.first);
      EXPECT_EQ(business, seats.business);
      EXPECT_EQ(coach, seats.coach);
    }
    const bool seated = first + business + coach > 0;
    EXPECT_EQ(tenths, anyHold && seated ? 1000 : 0);
    // Every station of the file is in the plan.
    EXPECT_EQ(guess.stations.size(), static_cast<std::size_t>(stations));
  }
}

}  // namespace
}  // namespace balvestra
