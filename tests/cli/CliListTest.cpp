#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CliProcess.h"
#include "ConfigFixture.h"

#ifndef BALVESTRA_VERSION_TEXT
#error "BALVESTRA_VERSION_TEXT must hold the project version"
#endif

namespace balvestra::cli {
namespace {

using nlohmann::json;
using testsupport::ConfigText;
using testsupport::Lines;
using testsupport::ProcessResult;
using testsupport::RunCli;
using testsupport::TempFolder;

TEST(CliListTest, ListsEverySectionInOrderWithItsOwnSeats) {
  TempFolder folder;
  const std::string config = folder
                                 .Write("Configs.ini",
                                        "[Misc]\nNumOfAircraft=5\n"
                                        "[1]\nName=Boeing 777-300ER\nFirst=8\nBusiness=42\n"
                                        "Coach=246\n"
                                        "[2]\nName=Twin Otter\nBusiness=0\nCoach=  19  \n"
                                        "[3]\nName=Twin Otter\nFirst=2\nBusiness=12abc\nCoach=x\n"
                                        "[4]\nName=Half\nFirst=0.5\nBusiness=1\nCoach=1\n")
                                 .string();
  const ProcessResult result = RunCli({"--config", config, "--list"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  // Section 5 is missing: its name is the file's path (cut to 50 characters)
  // and a missing seat key reads as that path, a count of 0.
  const std::string missingName = config.substr(0, 50);
  EXPECT_EQ(Lines(result.out), (std::vector<std::string>{
                                   "Boeing 777-300ER\t8\t42\t246\t296",
                                   "Twin Otter\t0\t0\t19\t19",
                                   "Twin Otter\t2\t12\t0\t14",
                                   "Half\t0.5\t1\t1\t2.5",
                                   missingName + "\t0\t0\t0\t0",
                               }));
}

TEST(CliListTest, CsvAndJsonGiveTheSeatsAndWhetherThereIsAPlan) {
  TempFolder folder;
  const std::string config =
      folder
          .Write("Configs.ini",
                 "[Misc]\nNumOfAircraft=3\n"
                 "[1]\nName=Planned, \"Twin\"\nFirst=0\nBusiness=0\nCoach=4\n"
                 "Station1=station_load.1 = 0, 1.0, 0.0, 0.0 | Coach 4\n"
                 "Station2=station_load.2 = 0, -1.0, 0.0, 0.0 | Baggage 100\n"
                 "[2]\nName=Broken Plan\nFirst=0\nBusiness=0\nCoach=4\n"
                 "Station1=station_load.1 = 0, 1.0, 0.0, 0.0 | Coach 3\n"
                 "[3]\nName=Half\nFirst=0.5\nBusiness=1\nCoach=1\n")
          .string();
  const ProcessResult csv = RunCli({"--config", config, "--list", "--format", "csv"});
  ASSERT_EQ(csv.exitCode, 0) << csv.err;
  EXPECT_EQ(csv.out,
            "name,first,business,coach,max,plan\n"
            "\"Planned, \"\"Twin\"\"\",0,0,4,4,true\n"
            "Broken Plan,0,0,4,4,false\n"
            "Half,0.5,1,1,2.5,false\n");
  const ProcessResult document = RunCli({"--config", config, "--list", "--format", "json"});
  ASSERT_EQ(document.exitCode, 0) << document.err;
  EXPECT_EQ(document.err, "") << "a plan's problems are told when it is loaded";
  const json listed = json::parse(document.out).at("aircraft");
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[0], json::parse(R"({"name": "Planned, \"Twin\"", "plan": true, "max": 4,
                                       "seats": {"first": 0, "business": 0, "coach": 4}})"));
  EXPECT_EQ(listed[1].at("plan"), false);
  EXPECT_EQ(listed[2].at("max"), 2.5);
  EXPECT_EQ(RunCli({"--config", config, "--list", "--format", "text"}).out,
            RunCli({"--config", config, "--list"}).out);
}

TEST(CliListTest, NoAircraftListsNothing) {
  TempFolder folder;
  const std::string config = folder.Write("Configs.ini", "[Misc]\nNumOfAircraft=0\n").string();
  const ProcessResult result = RunCli({"--config", config, "--list"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(RunCli({"--config", config, "--aircraft", "Anything"}).exitCode, 2);
}

// Without --config the program reads the Configs.ini beside itself, wherever
// it is started from.
TEST(CliListTest, DefaultConfigIsTheOneBesideTheProgram) {
  const ProcessResult shipped = RunCli({"--config", BALVESTRA_SHIPPED_CONFIG, "--list"});
  ASSERT_EQ(shipped.exitCode, 0) << shipped.err;
  ASSERT_EQ(Lines(shipped.out).size(), 11u);
  EXPECT_EQ(Lines(shipped.out).at(0), "Airbus A320\t0\t12\t138\t150");
  EXPECT_EQ(Lines(shipped.out).at(10), "Example Jet (station plan)\t0\t12\t138\t150");

  TempFolder elsewhere;
  elsewhere.Write("Configs.ini", ConfigText({{"Decoy", "1", "1", "1"}}));
  const ProcessResult beside = RunCli({"--list"}, elsewhere.Path());
  ASSERT_EQ(beside.exitCode, 0) << beside.err;
  EXPECT_EQ(beside.out, shipped.out);
}

TEST(CliListTest, ExactNameWinsOverAnEarlierPrefix) {
  TempFolder folder;
  const std::string config =
      folder
          .Write("Configs.ini",
                 ConfigText({{"B737-800", "12", "30", "108"}, {"B737", "0", "10", "100"}}))
          .string();
  struct Case {
    std::string chosen;
    std::string seats;
  };
  for (const Case& c : std::vector<Case>{
           {"B737", R"({"first":0,"business":10,"coach":100})"},
           {"B737-800", R"({"first":12,"business":30,"coach":108})"},
       }) {
    SCOPED_TRACE(c.chosen);
    const ProcessResult result =
        RunCli({"--config", config, "--aircraft", c.chosen, "--pax", "1", "--format", "json"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const json document = json::parse(result.out);
    EXPECT_EQ(document.at("seats"), json::parse(c.seats));
    EXPECT_EQ(document.at("aircraft"), c.chosen);
  }
  EXPECT_EQ(RunCli({"--config", config, "--aircraft", "b737"}).exitCode, 2) << "case counts";
}

TEST(CliListTest, HelpAndVersion) {
  const ProcessResult help = RunCli({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.err, "");
  for (const char* option :
       {"--config", "--list", "--aircraft", "--profile", "--pax", "--seed", "--station", "--format",
        "--version", "text|csv|json|cfg", "--units", "lbs|kg", "--apply", "--stations-from"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }

  const ProcessResult version = RunCli({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, std::string("balvestra-cli ") + BALVESTRA_VERSION_TEXT + "\n");
  EXPECT_EQ(version.err, "");
}

}  // namespace
}  // namespace balvestra::cli
