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
    form.cboAircraft.SetText(text);
    return ChooseAircraft(*state, context, form.cboAircraft, form.txtPasNum);
  }

  // Seats and txtPasNum as a previous choice left them.
  void SetEarlierChoice() {
    state->FirstSeats = std::string("1");
    state->BusinessSeats = std::string("2");
    state->CoachSeats = std::string("3");
    form.txtPasNum.SetText("6");
  }

  void ExpectEarlierChoiceKept() {
    EXPECT_EQ(state->FirstSeats, LooseValue(std::string("1")));
    EXPECT_EQ(state->BusinessSeats, LooseValue(std::string("2")));
    EXPECT_EQ(state->CoachSeats, LooseValue(std::string("3")));
    EXPECT_EQ(form.txtPasNum.Text(), "6");
  }
};

TEST_F(ChooseAircraftTest, StoresTheSeatTextsAndShowsTheirSum) {
  WriteConfig("[Misc]\nNumOfAircraft=1\n[1]\nName=Jumbo\nFirst=12\nBusiness=30\nCoach= 108 \n");

  EXPECT_EQ(Choose("Jumbo"), ChooseOutcome::Matched);

  EXPECT_EQ(state->AircraftName, "Jumbo");
  EXPECT_EQ(state->FirstSeats, LooseValue(std::string("12")));
  EXPECT_EQ(state->BusinessSeats, LooseValue(std::string("30")));
  EXPECT_EQ(state->CoachSeats, LooseValue(std::string("108")));
  EXPECT_EQ(form.txtPasNum.Text(), "150");
  EXPECT_THAT(form.messages.Shown(), IsEmpty());
}

TEST_F(ChooseAircraftTest, SeatCountsReadAsTheirLeadingValue) {
  WriteConfig("[Misc]\nNumOfAircraft=1\n[1]\nName=Odd\nFirst=12 seats\nBusiness=abc\nCoach=1.5\n");
  EXPECT_EQ(Choose("Odd"), ChooseOutcome::Matched);
  EXPECT_EQ(state->BusinessSeats, LooseValue(std::string("abc")));
  EXPECT_EQ(form.txtPasNum.Text(), "13.5");
}

TEST_F(ChooseAircraftTest, MissingFirstKeyReadsAsNoFirstSeats) {
  WriteConfig("[Misc]\nNumOfAircraft=1\n[1]\nName=A320\nBusiness=12\nCoach=138\n");

  EXPECT_EQ(Choose("A320"), ChooseOutcome::Matched);

  EXPECT_EQ(state->FirstSeats.AsText(), CutPath());
  EXPECT_EQ(form.txtPasNum.Text(), "150");
}

// Section 1 "B737-800", section 2 "B737", section 3 "Caf\u00e9 Express".
struct MatchCase {
  const char* chosen;
  ChooseOutcome outcome;
  const char* passengers;  // txtPasNum afterwards; "6" is the earlier choice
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
  EXPECT_EQ(form.txtPasNum.Text(), GetParam().passengers) << GetParam().chosen;
  EXPECT_EQ(state->AircraftName, GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(Names, ChooseMatchTest,
                         ::testing::Values(MatchCase{"B737-800", ChooseOutcome::Matched, "160"},
                                           MatchCase{"B737", ChooseOutcome::Matched, "128"},
                                           MatchCase{"B73", ChooseOutcome::Matched, "160"},
                                           MatchCase{"B737-8", ChooseOutcome::Matched, "160"},
                                           // The prefix is measured in characters, not bytes.
                                           MatchCase{"Caf\xC3\xA9", ChooseOutcome::Matched, "3"},
                                           MatchCase{"", ChooseOutcome::Matched, "160"},
                                           MatchCase{"b737", ChooseOutcome::NoMatch, "6"},
                                           MatchCase{"B737-8000", ChooseOutcome::NoMatch, "6"},
                                           MatchCase{"A320", ChooseOutcome::NoMatch, "6"}));

TEST_F(ChooseAircraftTest, NoMatchKeepsTheEarlierSeats) {
  WriteConfig("[Misc]\nNumOfAircraft=1\n[1]\nName=A320\nFirst=0\nBusiness=12\nCoach=138\n");
  SetEarlierChoice();
  EXPECT_EQ(Choose("Concorde"), ChooseOutcome::NoMatch);
  ExpectEarlierChoiceKept();
  EXPECT_THAT(form.messages.Shown(), IsEmpty());
}

TEST_F(ChooseAircraftTest, ListedMissingSectionGivesNoSeats) {
  WriteConfig("[Misc]\nNumOfAircraft=3\n[1]\nName=A320\nFirst=0\nBusiness=12\nCoach=138\n");
  ListAircraft(*state, context, form.cboAircraft);
  ASSERT_EQ(form.cboAircraft.EntryCount(), 3);
  form.cboAircraft.Pick(2);

  EXPECT_EQ(ChooseAircraft(*state, context, form.cboAircraft, form.txtPasNum),
            ChooseOutcome::Matched);

  EXPECT_EQ(state->AircraftName, CutPath());
  EXPECT_EQ(state->CoachSeats.AsText(), CutPath());
  EXPECT_EQ(form.txtPasNum.Text(), "0");
}

TEST_F(ChooseAircraftTest, EditSeenByTheNextChoiceButNotByTheList) {
  WriteConfig("[Misc]\nNumOfAircraft=1\n[1]\nName=A320\nFirst=0\nBusiness=12\nCoach=138\n");
  ListAircraft(*state, context, form.cboAircraft);
  ASSERT_EQ(Choose("A320"), ChooseOutcome::Matched);
  ASSERT_EQ(form.txtPasNum.Text(), "150");

  WriteConfig(
      "[Misc]\nNumOfAircraft=2\n[1]\nName=A320\nFirst=0\nBusiness=20\nCoach=160\n"
      "[2]\nName=A321\nFirst=0\nBusiness=16\nCoach=169\n");
  std::filesystem::last_write_time(
      configFile, std::filesystem::last_write_time(configFile) + std::chrono::seconds(5));

  EXPECT_EQ(Choose("A320"), ChooseOutcome::Matched);
  EXPECT_EQ(form.txtPasNum.Text(), "180");
  EXPECT_EQ(Choose("A321"), ChooseOutcome::Matched);
  EXPECT_EQ(form.txtPasNum.Text(), "185");
  EXPECT_EQ(form.cboAircraft.EntryCount(), 1);
}

TEST_F(ChooseAircraftTest, FileDeletedAfterListingShowsTheMessageAndKeepsTheSeats) {
  WriteConfig("[Misc]\nNumOfAircraft=1\n[1]\nName=A320\nFirst=0\nBusiness=12\nCoach=138\n");
  ListAircraft(*state, context, form.cboAircraft);
  std::filesystem::remove(configFile);
  SetEarlierChoice();

  EXPECT_EQ(Choose("A320"), ChooseOutcome::ConfigError);

  ExpectEarlierChoiceKept();
  ASSERT_EQ(form.messages.Shown().size(), 1u);
  EXPECT_EQ(form.messages.Shown()[0].title, "Balvestra");
  EXPECT_THAT(form.messages.Shown()[0].text, HasSubstr(PathText() + " is missing"));
  EXPECT_FALSE(form.program.Ended());
}

TEST_F(ChooseAircraftTest, BrokenCountShowsTheMessageAndKeepsTheSeats) {
  WriteConfig("[Misc]\nNumOfAircraft=many\n[1]\nName=A320\nFirst=0\nBusiness=12\nCoach=138\n");
  SetEarlierChoice();
  EXPECT_EQ(Choose("A320"), ChooseOutcome::ConfigError);
  ExpectEarlierChoiceKept();
  ASSERT_EQ(form.messages.Shown().size(), 1u);
  EXPECT_THAT(form.messages.Shown()[0].text, HasSubstr("\"many\""));
}

TEST_F(ChooseAircraftTest, EmptySeatValueEndsTheProgram) {
  WriteConfig("[Misc]\nNumOfAircraft=1\n[1]\nName=A320\nFirst=0\nBusiness=\nCoach=138\n");
  form.txtPasNum.SetText("6");

  EXPECT_EQ(Choose("A320"), ChooseOutcome::Ended);

  EXPECT_TRUE(form.program.Ended());
  ASSERT_EQ(form.messages.Shown().size(), 1u);
  EXPECT_EQ(form.messages.Shown()[0].text, "Error loading data from Configs.ini");
  EXPECT_EQ(form.txtPasNum.Text(), "6");
}

TEST_F(ChooseAircraftTest, SearchesAtMostTheListedSections) {
  WriteConfig(
      "[Misc]\nNumOfAircraft=1000000000\n[1]\nName=A320\nFirst=0\nBusiness=12\nCoach=138\n"
      "[10000]\nName=Last\nFirst=0\nBusiness=0\nCoach=10\n"
      "[10001]\nName=Beyond\nFirst=0\nBusiness=0\nCoach=20\n");

  EXPECT_EQ(Choose("Last"), ChooseOutcome::Matched);
  EXPECT_EQ(form.txtPasNum.Text(), "10");
  EXPECT_EQ(Choose("Beyond"), ChooseOutcome::NoMatch);
  EXPECT_EQ(form.txtPasNum.Text(), "10");
  EXPECT_FALSE(form.program.Ended());
}

}  // namespace
}  // namespace balvestra
