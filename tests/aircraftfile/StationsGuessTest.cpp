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
  SeatCounts seats;
  std::vector<std::string> block;
};

void PrintTo(const GuessCase& row, std::ostream* out) { *out << row.rule; }

std::string Joined(const std::vector<std::string>& lines, std::string_view newline) {
  std::string text;
  for (const std::string& line : lines) text += line + std::string(newline);
  return text;
}

class StationsGuessTest : public ::testing::TestWithParam<GuessCase> {};

TEST_P(StationsGuessTest, PrintsTheBlockToPaste) {
  const GuessCase& row = GetParam();
  const AircraftFile file = ParseAircraftFile(row.bytes);
  std::string message;
  EXPECT_EQ(StationsBlock(file, row.seats, message), Joined(row.block, "\n"));
  EXPECT_EQ(message, "");
  EXPECT_EQ(BlockText(GuessStations(file, row.seats), "\r\n"), Joined(row.block, "\r\n"));
}

const std::vector<std::string> kFsxBlock = {
    "; station_load.0: left out (pilot)",
    "; station_load.1: left out (crew)",
    "Station1=station_load.2 = 0.0, 30.0, 0.0, 0.0 | Business 12",
    "Station2=station_load.3 = 0.0, 5.0, 0.0, 0.0 | Coach 75",
    "Station3=station_load.4 = 0.0, -25.0, 0.0, 0.0 | Coach 75",
    "Station4=station_load.5 = 0.0, 18.0, 0.0, -4.0 | Baggage 42.5 max 4650",
    "Station5=station_load.6 = 0.0, -30.0, 0.0, -4.0 | Baggage 57.5 max 6300",
};

const std::vector<std::string> kMsfsBlock = {
    "; station_load.0: left out (pilot)",
    "; station_load.1: left out (co-pilot)",
    "Station1=Station_Load.2 = 0, 20.5, 0.0, 3.0, TT:MENU.PAYLOAD.BUSINESS, 0 ; rows 1-3 | "
    "Business 12",
    "Station2=station_load.3   =   0.000 ,  5.0, 0.0, 3.0, Forward economy, 0 | Coach 34",
    "Station3=station_load.4 = 0, -12.0, 0.0, 3.0, Aft economy, 0 // rows 14-26 | Coach 33",
    "; station_load.5: left out (attendant)",
    "Station4=station_load.6 = 0, 18.0, 0.0, -3.0, Forward hold (max 2000 lbs), 0 | Baggage 50 "
    "max 2000",
    "Station5=station_load.7 = 0, -20.0, 0.0, -3.0, Aft hold, 0 | Baggage 50",
};

std::string FsxWithout(std::string_view line) { return Replaced(samples::kFsx, line, ""); }

INSTANTIATE_TEST_SUITE_P(
    Files, StationsGuessTest,
    ::testing::Values(
        GuessCase{"FSX form: names from station_name.N, baggage by the holds' limits",
                  std::string(samples::kFsx),
                  {0, 12, 150},
                  kFsxBlock},
        GuessCase{"MSFS form: names and type codes in the line, a hold without a limit",
                  std::string(samples::kMsfs),
                  {0, 12, 67},
                  kMsfsBlock},
        GuessCase{"CR LF and a byte-order mark change nothing",
                  samples::WithBom(samples::WithCrLf(samples::kMsfs)),
                  {0, 12, 67},
                  kMsfsBlock},
        GuessCase{"a Windows-1252 name is shown as UTF-8",
                  Replaced(samples::kMsfs, "Aft hold", "Aft cargo \x96 bulk"),
                  {0, 12, 67},
                  {kMsfsBlock[0], kMsfsBlock[1], kMsfsBlock[2], kMsfsBlock[3], kMsfsBlock[4],
                   kMsfsBlock[5], kMsfsBlock[6],
                   "Station5=station_load.7 = 0, -20.0, 0.0, -3.0, Aft cargo \xE2\x80\x93 bulk, "
                   "0 | Baggage 50"}},
        GuessCase{"a class without a station of its own sits with the nearest class",
                  std::string(samples::kFsx),
                  {8, 12, 150},
                  {kFsxBlock[0], kFsxBlock[1],
                   "Station1=station_load.2 = 0.0, 30.0, 0.0, 0.0 | First 8+Business 12",
                   kFsxBlock[3], kFsxBlock[4], kFsxBlock[5], kFsxBlock[6]}},
        GuessCase{
            "a station of a class without seats takes the nearest class with seats",
            std::string(samples::kFsx),
            {0, 0, 151},
            {kFsxBlock[0], kFsxBlock[1], "Station1=station_load.2 = 0.0, 30.0, 0.0, 0.0 | Coach 51",
             "Station2=station_load.3 = 0.0, 5.0, 0.0, 0.0 | Coach 50",
             "Station3=station_load.4 = 0.0, -25.0, 0.0, 0.0 | Coach 50", kFsxBlock[5],
             kFsxBlock[6]}},
        GuessCase{"fewer seats than stations: a station with no seat is left out",
                  std::string(samples::kFsx),
                  {0, 1, 1},
                  {kFsxBlock[0], kFsxBlock[1],
                   "Station1=station_load.2 = 0.0, 30.0, 0.0, 0.0 | Business 1",
                   "Station2=station_load.3 = 0.0, 5.0, 0.0, 0.0 | Coach 1",
                   "; station_load.4: left out (no seats left for it)",
                   "Station3=station_load.5 = 0.0, 18.0, 0.0, -4.0 | Baggage 42.5 max 4650",
                   "Station4=station_load.6 = 0.0, -30.0, 0.0, -4.0 | Baggage 57.5 max 6300"}},
        GuessCase{"an aircraft without seats",
                  std::string(samples::kFsx),
                  {0, 0, 0},
                  {kFsxBlock[0], kFsxBlock[1],
                   "; station_load.2: left out (a cabin, but the aircraft has no seats)",
                   "; station_load.3: left out (a cabin, but the aircraft has no seats)",
                   "; station_load.4: left out (a cabin, but the aircraft has no seats)",
                   "Station1=station_load.5 = 0.0, 18.0, 0.0, -4.0 | Baggage 42.5 max 4650",
                   "Station2=station_load.6 = 0.0, -30.0, 0.0, -4.0 | Baggage 57.5 max 6300"}},
        GuessCase{"a station listed twice is left out with a word why",
                  Replaced(samples::kFsx, "station_load.4 = 0.0, -25.0, 0.0, 0.0\n",
                           "station_load.4 = 0.0, -25.0, 0.0, 0.0\n"
                           "station_load.3 = 0.0, 6.0, 0.0, 0.0\n"),
                  {0, 12, 150},
                  {kFsxBlock[0], kFsxBlock[1], kFsxBlock[2],
                   "; station_load.3: left out (the file lists it 2 times)",
                   "Station2=station_load.4 = 0.0, -25.0, 0.0, 0.0 | Coach 150",
                   "Station3=station_load.5 = 0.0, 18.0, 0.0, -4.0 | Baggage 42.5 max 4650",
                   "Station4=station_load.6 = 0.0, -30.0, 0.0, -4.0 | Baggage 57.5 max 6300"}},
        GuessCase{
            "unknown and missing names, an unreadable line; no hold",
            Replaced(Replaced(FsxWithout("station_name.6 = \"Aft Cargo (max: "
                                         "6300lb/2857kg)\"\n"),
                              "\"Forward Cargo (max: 4650lb/2110kg)\"", "Galley"),
                     "station_load.0 = 170.0, 48.0, -1.5, 2.0", "station_load.0 = 170.0, 48.0"),
            {0, 12, 150},
            {"; station_load.0: left out (its line cannot be read: it has fewer than four "
             "fields after \"=\")",
             kFsxBlock[1], kFsxBlock[2], kFsxBlock[3], kFsxBlock[4],
             "; station_load.5: left out (unknown)", "; station_load.6: left out (no name)",
             "; no station is named for baggage: give Baggage 100 to a hold by hand"}},
        GuessCase{"no cabin station at all",
                  "[WEIGHT_AND_BALANCE]\nstation_load.0 = 170, 1, 0, 0, Pilot, 1\n"
                  "station_load.1 = 0, 1, 0, 0, Hold A, 0\nstation_load.2 = 0, 1, 0, 0, Hold B, 0\n"
                  "station_load.3 = 0, 1, 0, 0, Hold C, 0\n",
                  {4, 0, 20},
                  {"; station_load.0: left out (pilot)",
                   "Station1=station_load.1 = 0, 1, 0, 0, Hold A, 0 | Baggage 33.4",
                   "Station2=station_load.2 = 0, 1, 0, 0, Hold B, 0 | Baggage 33.3",
                   "Station3=station_load.3 = 0, 1, 0, 0, Hold C, 0 | Baggage 33.3",
                   "; no station is named for passengers: give the First 4+Coach 20 seats to "
                   "stations by hand"}}));

TEST(StationsGuessTest, SaysWhyThereIsNoBlock) {
  AircraftFile noSection =
      ParseAircraftFile(Replaced(samples::kFsx, "[WEIGHT_AND_BALANCE]", "[W]"));
  noSection.path = "/sim/Twin/aircraft.cfg";
  AircraftFile noStations = ParseAircraftFile(
      "[VERSION]\nmajor=1\n[Weight_And_Balance]\n"
      "empty_weight = 1200\n;station_load.0 = 1,2,3,4\n");
  noStations.path = "/sim/Cub/aircraft.cfg";
  std::string message;
  EXPECT_EQ(StationsBlock(noSection, {0, 12, 150}, message), "");
  EXPECT_EQ(message,
            "\"/sim/Twin/aircraft.cfg\" has no [WEIGHT_AND_BALANCE] section, so it names no "
            "stations. Choose the aircraft.cfg (FSX, Prepar3D) or flight_model.cfg (Microsoft "
            "Flight Simulator) in the aircraft's folder.");
  EXPECT_EQ(StationsBlock(noStations, {0, 12, 150}, message), "");
  EXPECT_EQ(message,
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
    const SeatCounts seats = {static_cast<int>(random() % 3) * static_cast<int>(random() % 20),
                              static_cast<int>(random() % 3) * static_cast<int>(random() % 40),
                              static_cast<int>(random() % 400)};
    const StationsGuess guess = GuessStations(ParseAircraftFile(text), seats);
    ASSERT_TRUE(guess.ok);
    int first = 0, business = 0, coach = 0, tenths = 0;
    for (const PlannedStation& station : guess.stations) {
      first += station.first;
      business += station.business;
      coach += station.coach;
      tenths += station.baggageTenths;
      EXPECT_TRUE(station.baggage || station.first + station.business + station.coach > 0);
    }
    SCOPED_TRACE(text + "seats " + std::to_string(seats.first) + "/" +
                 std::to_string(seats.business) + "/" + std::to_string(seats.coach));
    if (anyCabin) {
      EXPECT_EQ(first, seats.first);
      EXPECT_EQ(business, seats.business);
      EXPECT_EQ(coach, seats.coach);
    }
    EXPECT_EQ(tenths, anyHold ? 1000 : 0);
  }
}

}  // namespace
}  // namespace balvestra
