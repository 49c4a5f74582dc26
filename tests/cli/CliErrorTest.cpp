#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CliProcess.h"
#include "ConfigFixture.h"
#include "app/RunCaptions.h"
#include "config/ConfigMessages.h"

namespace balvestra::cli {
namespace {

using testsupport::ConfigText;
using testsupport::Lines;
using testsupport::ProcessResult;
using testsupport::RunCli;
using testsupport::TempFolder;

// A message of the window as the command line prints it: lines end in LF.
std::string WithoutCarriageReturns(std::string_view message) {
  std::string text;
  for (char c : message) {
    if (c != '\r') text += c;
  }
  return text;
}

class CliErrorTest : public ::testing::Test {
 protected:
  CliErrorTest()
      : config_(folder_.Write("Configs.ini", ConfigText({{"Test Jet", "4", "16", "80"},
                                                         {"Tiny Prop", "1", "1", "1"},
                                                         {"Glider", "0", "0", "0"},
                                                         {"Odd Seats", "0", "0", "2.5"}}))) {}

  ProcessResult Run(std::vector<std::string> args) const {
    args.insert(args.begin(), {"--config", config_.string()});
    return RunCli(args);
  }

  TempFolder folder_;
  std::filesystem::path config_;
};

TEST_F(CliErrorTest, UsageErrorsExitWithTwoAndNameTheirCause) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;  // part of what stderr must say
  };
  const std::vector<Case> cases{
      {{"--bogus"}, "--bogus"},
      {{"--aircraft", "Test Jet", "stray"}, "stray"},
      {{}, "--list or --aircraft"},
      {{"--list", "--aircraft", "Test Jet"}, "--list or --aircraft, not both"},
      {{"--list", "--seed", "1"}, "--seed needs --aircraft"},
      {{"--list", "--config", ""}, "--config"},
      {{"--aircraft"}, "--aircraft"},
      {{"--aircraft", ""}, "--aircraft"},
      {{"--aircraft", "Test Jet", "--seed", "abc"}, "--seed: \"abc\""},
      {{"--aircraft", "Test Jet", "--seed=-1"}, "--seed: \"-1\""},
      {{"--aircraft", "Test Jet", "--seed", "18446744073709551616"}, "--seed"},
      {{"--aircraft", "Test Jet", "--seed", "1.5"}, "--seed"},
      {{"--aircraft", "Test Jet", "--seed", "1", "--seed", "2"}, "--seed"},
      {{"--aircraft", "Test Jet", "--station", "1000"}, "--station: \"1000\""},
      {{"--aircraft", "Test Jet", "--station=-1"}, "--station"},
      {{"--aircraft", "Test Jet", "--station", "x"}, "--station"},
      {{"--aircraft", "Test Jet", "--format", "xml"}, "--format: \"xml\""},
      {{"--aircraft", "Test Jet", "--format", "JSON"}, "--format"},
      {{"--aircraft", "Test Jet", "--units", "pounds"}, "--units: \"pounds\" is not lbs or kg"},
      {{"--aircraft", "Test Jet", "--units", "KG"}, "--units"},
      {{"--list", "--units", "kg"}, "--units needs --aircraft"},
      {{"--list", "--strict"}, "--strict needs --aircraft"},
      {{"--list", "--format", "cfg"}, "--format cfg cannot go with --list"},
      {{"--aircraft", "Nowhere Air"}, "Nowhere Air"},
      {{"--aircraft", "Test Jet", "--profile", "randomly"}, "--profile: \"randomly\""},
      {{"--aircraft", "Test Jet", "--profile", "LOADTYPE"}, "--profile"},
      {{"--aircraft", "Test Jet", "--pax", "abc"}, "--pax: \"abc\""},
      {{"--aircraft", "Test Jet", "--pax", "1,5x"}, "--pax"},
      {{"--aircraft", "Test Jet", "--pax", "1,000"}, "--pax"},
      {{"--aircraft", "Test Jet", "--pax", ""}, "--pax"},
      {{"--aircraft", "Test Jet", "--trip-fuel", "100"}, "--trip-fuel needs --fuel"},
      {{"--list", "--fuel", "100"}, "--fuel needs --aircraft"},
      {{"--aircraft", "Test Jet", "--fuel", "12x"},
       "--fuel: \"12x\" is not an amount of fuel from 0 to 2000000 lbs, such as 12000 or 5443kg"},
      {{"--aircraft", "Test Jet", "--fuel", "-5"}, "--fuel: \"-5\""},
      {{"--aircraft", "Test Jet", "--fuel", "kg"}, "--fuel: \"kg\""},
      {{"--aircraft", "Test Jet", "--fuel", "5 KG"}, "--fuel"},
      {{"--aircraft", "Test Jet", "--fuel", "1000000kg"}, "--fuel"},
      {{"--aircraft", "Test Jet", "--fuel", "1", "--trip-fuel", "1e400"}, "--trip-fuel"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& arg : c.args) line += " '" + arg + "'";
    SCOPED_TRACE(line);
    const ProcessResult result = Run(c.args);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("--help"), std::string::npos) << result.err;
  }
}

TEST_F(CliErrorTest, BoundaryValuesAreAccepted) {
  const ProcessResult result = Run({"--aircraft", "Test Jet", "--seed", "18446744073709551615",
                                    "--station", "999", "--pax", " 3 ", "--format", "json"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const nlohmann::json document = nlohmann::json::parse(result.out);
  EXPECT_EQ(document.at("seed").get<std::uint64_t>(), 18446744073709551615u);
  EXPECT_EQ(document.at("station_load").get<std::string>().rfind("station_load.999=", 0), 0u);
  EXPECT_EQ(document.at("passengers").size(), 3u);
  EXPECT_EQ(Run({"--aircraft", "Test Jet", "--seed", "0", "--station", "0"}).exitCode, 0);
}

// The window's first message when the aircraft is full, then advice in the
// CLI's own terms: the window's speaks of its box.
void ExpectTooManyPassengers(const ProcessResult& result, const std::string& advice) {
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, std::string(kTooManyPassengers) + "\n" + advice + "\n");
  EXPECT_EQ(result.err.find("Specific # of PAX"), std::string::npos);
}

TEST_F(CliErrorTest, FullAircraftFailsWithAdviceOnTheCommandLine) {
  const std::string tooManyPax =
      "Give --pax a count no larger than the aircraft's 3 seats (--list shows them).";
  SCOPED_TRACE("more passengers typed than seats");
  ExpectTooManyPassengers(Run({"--aircraft", "Tiny Prop", "--pax", "5", "--seed", "1"}),
                          tooManyPax);
  SCOPED_TRACE("far beyond a load's 1000 slots, on an aircraft that fills up");
  ExpectTooManyPassengers(Run({"--aircraft", "Tiny Prop", "--pax", "5000", "--format", "json"}),
                          tooManyPax);
  SCOPED_TRACE("no seats at all: the Random profile still asks for one passenger");
  ExpectTooManyPassengers(Run({"--aircraft", "Glider", "--format", "csv"}),
                          "The Random profile asked for more passengers than the aircraft's 0 "
                          "seats; check its seats in the configuration file (--list shows them).");
}

TEST_F(CliErrorTest, ANegativePassengerCountIsTheSameUsageErrorInEveryFormat) {
  const std::string expected =
      "balvestra-cli: --pax: \"-3\" is less than 0\nRun with --help for more information.\n";
  for (const char* format : {"text", "csv", "json", "cfg"}) {
    SCOPED_TRACE(format);
    for (const std::vector<std::string>& pax :
         {std::vector<std::string>{"--pax", "-3"}, std::vector<std::string>{"--pax=-3"}}) {
      std::vector<std::string> args{"--aircraft", "Test Jet", "--format", format};
      args.insert(args.end(), pax.begin(), pax.end());
      const ProcessResult result = Run(args);
      EXPECT_EQ(result.exitCode, 2);
      EXPECT_EQ(result.out, "");
      EXPECT_EQ(result.err, expected);
    }
  }
  EXPECT_EQ(Run({"--aircraft", "Test Jet", "--pax", "-0", "--seed", "1"}).exitCode, 0);
}

TEST_F(CliErrorTest, LoadBeyondThousandPassengersFails) {
  // 2.5 Coach seats never fill up, so only the slot limit can stop this load.
  const ProcessResult result = Run({"--aircraft", "Odd Seats", "--pax", "1001", "--seed", "3"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  const std::string warning = "Warning: Some seat counts of \"Odd Seats\" in " + config_.string() +
                              " are not whole numbers of 0 or more, and are read as: Coach "
                              "\"2.5\" as 2.5.\nWrite whole numbers of seats, such as 12.\n";
  EXPECT_EQ(result.err, warning + WithoutCarriageReturns(kAtMostThousandPassengers) + "\n");

  const ProcessResult thousand =
      Run({"--aircraft", "Odd Seats", "--pax", "1000", "--seed", "3", "--format", "csv"});
  ASSERT_EQ(thousand.exitCode, 0) << thousand.err;
  EXPECT_EQ(Lines(thousand.out).size(), 1001u);
}

TEST(CliConfigErrorTest, BrokenConfigurationFailsWithTheWindowsMessage) {
  TempFolder folder;
  const std::string missing = (folder.Path() / "Configs.ini").string();
  const std::string emptyName =
      folder.Write("EmptyName.ini", "[Misc]\nNumOfAircraft=2\n[1]\nName=Jet\n[2]\nName=\n")
          .string();
  const std::string badCount =
      folder.Write("BadCount.ini", "[Misc]\nNumOfAircraft=lots\n[1]\nName=Jet\n").string();
  const std::string emptySeat = folder
                                    .Write("EmptySeat.ini",
                                           "[Misc]\nNumOfAircraft=1\n[1]\nName=Jet\nFirst=\n"
                                           "Business=2\nCoach=3\n")
                                    .string();
  struct Case {
    std::string config;
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<Case> cases{
      {missing, {"--list"}, AircraftCountMessage(AircraftCountProblem::FileMissing, missing, "")},
      {missing,
       {"--aircraft", "Jet"},
       AircraftCountMessage(AircraftCountProblem::FileMissing, missing, "")},
      {badCount,
       {"--aircraft", "Jet"},
       AircraftCountMessage(AircraftCountProblem::NotANumber, badCount, "lots")},
      // The window's "Error loading data from Configs.ini", naming the file,
      // the section and the key.
      {emptyName,
       {"--list"},
       "Error loading data from " + emptyName + ": Name in [2] has no value."},
      {emptyName,
       {"--aircraft", "Jet"},
       "Error loading data from " + emptyName + ": Name in [2] has no value."},
      {emptySeat,
       {"--list"},
       "Error loading data from " + emptySeat + ": First in [1] has no value."},
      {emptySeat,
       {"--aircraft", "Jet"},
       "Error loading data from " + emptySeat + ": First in [1] has no value."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config + " " + c.args.at(0));
    std::vector<std::string> args{"--config", c.config};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ProcessResult result = RunCli(args);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, WithoutCarriageReturns(c.message) + "\n");
  }
}

}  // namespace
}  // namespace balvestra::cli
