#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "ConfigFileFixture.h"
#include "config/Catalogue.h"

namespace balvestra {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

class ChooseAircraftTest : public fixtures::ConfigFileTest {
 protected:
  ChooseOutcome Choose(const std::string& text) {
    choice = ChooseAircraft(*state, reader, text);
    return choice.outcome;
  }

  // Seats as a previous choice left them.
  void SetEarlierChoice() {
    state->FirstSeats = std::string("1");
    state->BusinessSeats = std::string("2");
    state->CoachSeats = std::string("3");
  }

  // The seats stay, and there is no new maximum for the window to show.
  void ExpectEarlierChoiceKept() {
    EXPECT_EQ(state->FirstSeats, LooseValue(std::string("1")));
    EXPECT_EQ(state->BusinessSeats, LooseValue(std::string("2")));
    EXPECT_EQ(state->CoachSeats, LooseValue(std::string("3")));
    EXPECT_NE(choice.outcome, ChooseOutcome::Matched);
    EXPECT_EQ(choice.maximum, "");
  }

  AircraftChoice choice;
};

TEST_F(ChooseAircraftTest, StoresTheSeatTextsAndShowsTheirSum) {
  WriteConfig("[Misc]\nNumOfAircraft=1\n[1]\nName=Jumbo\nFirst=12\nBusiness=30\nCoach= 108 \n");

  EXPECT_EQ(Choose("Jumbo"), ChooseOutcome::Matched);

  EXPECT_EQ(state->AircraftName, "Jumbo");
  EXPECT_EQ(state->FirstSeats, LooseValue(std::string("12")));
  EXPECT_EQ(state->BusinessSeats, LooseValue(std::string("30")));
  EXPECT_EQ(state->CoachSeats, LooseValue(std::string("108")));
  EXPECT_EQ(choice.maximum, "150");
  EXPECT_THAT(choice.messages, IsEmpty());
}

TEST_F(ChooseAircraftTest, SeatCountsReadAsTheirLeadingValue) {
  WriteConfig("[Misc]\nNumOfAircraft=1\n[1]\nName=Odd\nFirst=12 seats\nBusiness=abc\nCoach=1.5\n");
  EXPECT_EQ(Choose("Odd"), ChooseOutcome::Matched);
  EXPECT_EQ(state->BusinessSeats, LooseValue(std::string("abc")));
  EXPECT_EQ(choice.maximum, "13.5");
}

TEST_F(ChooseAircraftTest, MissingFirstKeyReadsAsNoFirstSeats) {
  WriteConfig("[Misc]\nNumOfAircraft=1\n[1]\nName=A320\nBusiness=12\nCoach=138\n");

  EXPECT_EQ(Choose("A320"), ChooseOutcome::Matched);

  EXPECT_EQ(state->FirstSeats.AsText(), CutPath());
  EXPECT_EQ(choice.maximum, "150");
}

// Section 1 "B737-800", section 2 "B737", section 3 "Caf\u00e9 Express".
struct MatchCase {
  const char* chosen;
  ChooseOutcome outcome;
  const char* passengers;  // the new maximum when matched
  const char* section;     // where the rest of its keys are read, when matched
};

void PrintTo(const MatchCase& row, std::ostream* out) { *out << '"' << row.chosen << '"'; }

class ChooseMatchTest : public ChooseAircraftTest,
                        public ::testing::WithParamInterface<MatchCase> {};

TEST_P(ChooseMatchTest, ExactNameWinsOverTheFirstPrefix) {
  WriteConfig(
      "[Misc]\nNumOfAircraft=3\n"
      "[1]\nName=B737-800\nFirst=0\nBusiness=16\nCoach=144\n"
      "[2]\nName=B737\nFirst=0\nBusiness=8\nCoach=120\n"
      "[3]\nName=Caf\xC3\xA9 Express\nFirst=1\nBusiness=1\nCoach=1\n");
  SetEarlierChoice();

  EXPECT_EQ(Choose(GetParam().chosen), GetParam().outcome) << GetParam().chosen;
  const std::string maximum =
      GetParam().outcome == ChooseOutcome::Matched ? GetParam().passengers : "";
  EXPECT_EQ(choice.maximum, maximum) << GetParam().chosen;
  EXPECT_EQ(choice.section, GetParam().section) << GetParam().chosen;
  EXPECT_EQ(state->AircraftName, GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ChooseMatchTest,
    ::testing::Values(MatchCase{"B737-800", ChooseOutcome::Matched, "160", "1"},
                      MatchCase{"B737", ChooseOutcome::Matched, "128", "2"},
                      MatchCase{"B73", ChooseOutcome::Matched, "160", "1"},
                      MatchCase{"B737-8", ChooseOutcome::Matched, "160", "1"},
                      // The prefix is measured in characters, not bytes.
                      MatchCase{"Caf\xC3\xA9", ChooseOutcome::Matched, "3", "3"},
                      MatchCase{"", ChooseOutcome::Matched, "160", "1"},
                      MatchCase{"b737", ChooseOutcome::NoMatch, "6", ""},
                      MatchCase{"B737-8000", ChooseOutcome::NoMatch, "6", ""},
                      MatchCase{"A320", ChooseOutcome::NoMatch, "6", ""}));

TEST_F(ChooseAircraftTest, AnAircraftNoLongerThereClearsTheSeatsAndSaysSo) {
  WriteConfig("[Misc]\nNumOfAircraft=1\n[1]\nName=A320\nFirst=0\nBusiness=12\nCoach=138\n");
  SetEarlierChoice();

  EXPECT_EQ(Choose("Concorde"), ChooseOutcome::NoMatch);

  EXPECT_EQ(state->AircraftName, "Concorde");
  for (const SeatClass seatClass : kSeatClasses) EXPECT_TRUE(state->SeatText(seatClass).IsEmpty());
  EXPECT_EQ(choice.maximum, "");
  ASSERT_EQ(choice.messages.size(), 1u);
  EXPECT_EQ(choice.messages[0], "\"Concorde\" is no longer an aircraft type of " + PathText() +
                                    ": it was renamed or removed after the list was filled.\r\n"
                                    "Its seats are cleared; pick another aircraft, or start "
                                    "Balvestra again to list them anew.");
}

TEST_F(ChooseAircraftTest, RenamedAfterListingIsNoLongerThere) {
  WriteConfig(
      "[Misc]\nNumOfAircraft=2\n[1]\nName=A320\nFirst=0\nBusiness=12\nCoach=138\n"
      "[2]\nName=B737\nFirst=0\nBusiness=8\nCoach=120\n");
  const AircraftListing listing = ListAircraft(reader);
  ASSERT_EQ(Choose("B737"), ChooseOutcome::Matched);
  WriteConfig(
      "[Misc]\nNumOfAircraft=2\n[1]\nName=A320\nFirst=0\nBusiness=12\nCoach=138\n"
      "[2]\nName=B737 MAX\nFirst=0\nBusiness=8\nCoach=150\n");
  std::filesystem::last_write_time(
      configFile, std::filesystem::last_write_time(configFile) + std::chrono::seconds(5));

  // The list still shows "B737"; choosing it finds "B737 MAX" by its beginning.
  EXPECT_EQ(Choose(listing.names[1]), ChooseOutcome::Matched);
  EXPECT_EQ(choice.maximum, "158");
  EXPECT_EQ(Choose("A3200"), ChooseOutcome::NoMatch);
  EXPECT_TRUE(state->CoachSeats.IsEmpty());
}

struct OddSeatsCase {
  const char* seats;    // First, Business and Coach lines
  std::string reading;  // "" when nothing is odd
};

void PrintTo(const OddSeatsCase& row, std::ostream* out) { *out << row.seats; }

class OddSeatsTest : public ChooseAircraftTest,
                     public ::testing::WithParamInterface<OddSeatsCase> {};

// Counts that are not whole numbers of 0 or more are used as the leading-value
// rule reads them, and the choice says so once.
TEST_P(OddSeatsTest, AreReadAsAlwaysAndNamed) {
  WriteConfig("[Misc]\nNumOfAircraft=1\n[1]\nName=Odd Jet\n" + std::string(GetParam().seats));
  EXPECT_EQ(Choose("Odd"), ChooseOutcome::Matched);
  if (GetParam().reading.empty()) {
    EXPECT_THAT(choice.messages, IsEmpty());
    return;
  }
  ASSERT_EQ(choice.messages.size(), 1u);
  EXPECT_EQ(choice.messages[0],
            "Some seat counts of \"Odd Jet\" in " + PathText() +
                " are not whole numbers of 0 or more, and are read as: " + GetParam().reading +
                ".\r\nWrite whole numbers of seats, such as 12.");
}

INSTANTIATE_TEST_SUITE_P(
    Seats, OddSeatsTest,
    ::testing::Values(OddSeatsCase{"First=0\nBusiness=12\nCoach=138\n", ""},
                      OddSeatsCase{"Business=12\nCoach=138\n", ""},  // a missing key is no seats
                      OddSeatsCase{"First=007\nBusiness=12\nCoach=138\n", ""},
                      OddSeatsCase{"First=-1\nBusiness=2.5\nCoach=138\n",
                                   "First \"-1\" as -1, Business \"2.5\" as 2.5"},
                      OddSeatsCase{"First=0\nBusiness=0x40\nCoach=1,000\n",
                                   "Business \"0x40\" as 0, Coach \"1,000\" as 1"},
                      OddSeatsCase{"First=0\nBusiness=12 seats\nCoach=+5\n",
                                   "Business \"12 seats\" as 12, Coach \"+5\" as 5"}));

TEST_F(ChooseAircraftTest, ListedMissingSectionGivesNoSeats) {
  WriteConfig("[Misc]\nNumOfAircraft=3\n[1]\nName=A320\nFirst=0\nBusiness=12\nCoach=138\n");
  const AircraftListing listing = ListAircraft(reader);
  ASSERT_EQ(listing.names.size(), 3u);

  EXPECT_EQ(Choose(listing.names[2]), ChooseOutcome::Matched);

  EXPECT_EQ(state->AircraftName, CutPath());
  EXPECT_EQ(state->CoachSeats.AsText(), CutPath());
  EXPECT_EQ(choice.maximum, "0");
}

TEST_F(ChooseAircraftTest, EditSeenByTheNextChoiceButNotByTheList) {
  WriteConfig("[Misc]\nNumOfAircraft=1\n[1]\nName=A320\nFirst=0\nBusiness=12\nCoach=138\n");
  const AircraftListing listing = ListAircraft(reader);
  ASSERT_EQ(Choose("A320"), ChooseOutcome::Matched);
  ASSERT_EQ(choice.maximum, "150");

  WriteConfig(
      "[Misc]\nNumOfAircraft=2\n[1]\nName=A320\nFirst=0\nBusiness=20\nCoach=160\n"
      "[2]\nName=A321\nFirst=0\nBusiness=16\nCoach=169\n");
  std::filesystem::last_write_time(
      configFile, std::filesystem::last_write_time(configFile) + std::chrono::seconds(5));

  EXPECT_EQ(Choose("A320"), ChooseOutcome::Matched);
  EXPECT_EQ(choice.maximum, "180");
  EXPECT_EQ(Choose("A321"), ChooseOutcome::Matched);
  EXPECT_EQ(choice.maximum, "185");
  EXPECT_EQ(listing.names.size(), 1u);
}

TEST_F(ChooseAircraftTest, FileDeletedAfterListingShowsTheMessageAndKeepsTheSeats) {
  WriteConfig("[Misc]\nNumOfAircraft=1\n[1]\nName=A320\nFirst=0\nBusiness=12\nCoach=138\n");
  ListAircraft(reader);
  std::filesystem::remove(configFile);
  SetEarlierChoice();

  EXPECT_EQ(Choose("A320"), ChooseOutcome::ConfigError);

  ExpectEarlierChoiceKept();
  ASSERT_EQ(choice.messages.size(), 1u);
  EXPECT_THAT(choice.messages[0], HasSubstr(PathText() + " is missing"));
}

TEST_F(ChooseAircraftTest, BrokenCountShowsTheMessageAndKeepsTheSeats) {
  WriteConfig("[Misc]\nNumOfAircraft=many\n[1]\nName=A320\nFirst=0\nBusiness=12\nCoach=138\n");
  SetEarlierChoice();
  EXPECT_EQ(Choose("A320"), ChooseOutcome::ConfigError);
  ExpectEarlierChoiceKept();
  ASSERT_EQ(choice.messages.size(), 1u);
  EXPECT_THAT(choice.messages[0], HasSubstr("\"many\""));
}

TEST_F(ChooseAircraftTest, EmptySeatValueEndsTheProgram) {
  WriteConfig("[Misc]\nNumOfAircraft=1\n[1]\nName=A320\nFirst=0\nBusiness=\nCoach=138\n");

  EXPECT_EQ(Choose("A320"), ChooseOutcome::Ended);

  EXPECT_THAT(choice.messages, IsEmpty());
  ASSERT_TRUE(choice.emptyValue);
  EXPECT_EQ(choice.emptyValue->section, "1");
  EXPECT_EQ(choice.emptyValue->key, "Business");
  EXPECT_EQ(choice.maximum, "");
}

TEST_F(ChooseAircraftTest, SearchesAtMostTheListedSections) {
  WriteConfig(
      "[Misc]\nNumOfAircraft=1000000000\n[1]\nName=A320\nFirst=0\nBusiness=12\nCoach=138\n"
      "[10000]\nName=Last\nFirst=0\nBusiness=0\nCoach=10\n"
      "[10001]\nName=Beyond\nFirst=0\nBusiness=0\nCoach=20\n");

  EXPECT_EQ(Choose("Last"), ChooseOutcome::Matched);
  EXPECT_EQ(choice.maximum, "10");
  EXPECT_EQ(Choose("Beyond"), ChooseOutcome::NoMatch);
  EXPECT_EQ(choice.maximum, "");
  EXPECT_TRUE(state->CoachSeats.IsEmpty());
}

}  // namespace
}  // namespace balvestra
