#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CliProcess.h"
#include "ConfigFixture.h"

namespace balvestra::cli {
namespace {

using nlohmann::json;
using testsupport::ConfigText;
using testsupport::ProcessResult;
using testsupport::RunCli;
using testsupport::TempFolder;

// A script picks nothing from a list: --aircraft must name one listed type,
// and whatever it accepts is shown by the aircraft's own name.
class CliAircraftPickTest : public ::testing::Test {
 protected:
  CliAircraftPickTest()
      : config_(
            folder_.Write("Configs.ini", ConfigText({{"Boeing 737-800", "12", "30", "108"},
                                                     {"Boeing 777-300ER", "8", "42", "246"},
                                                     {"Airbus A320", "0", "12", "138"},
                                                     {std::string(50, 'L'), "0", "0", "10"}}))) {}

  ProcessResult Load(const std::string& aircraft) const {
    return RunCli({"--config", config_.string(), "--aircraft", aircraft, "--pax", "1", "--seed",
                   "1", "--format", "json"});
  }

  TempFolder folder_;
  std::filesystem::path config_;
};

TEST_F(CliAircraftPickTest, AcceptsTheListedNameOrAUniqueBeginningAndShowsTheListedName) {
  struct Case {
    std::string asked;
    std::string shown;
  };
  for (const Case& c : std::vector<Case>{{"Boeing 737-800", "Boeing 737-800"},
                                         {"Boeing 73", "Boeing 737-800"},
                                         {"Airbus", "Airbus A320"},
                                         // Names are read with at most 50 characters.
                                         {std::string(60, 'L'), std::string(50, 'L')}}) {
    SCOPED_TRACE(c.asked);
    const ProcessResult result = Load(c.asked);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const json document = json::parse(result.out);
    EXPECT_EQ(document.at("aircraft"), c.shown);
  }
  const ProcessResult text =
      RunCli({"--config", config_.string(), "--aircraft", "Airbus", "--pax", "1", "--seed", "1"});
  EXPECT_NE(text.out.find("\n\nAirbus A320\n\nAvailable Seats:\n"), std::string::npos) << text.out;
}

TEST_F(CliAircraftPickTest, RefusesWhatNamesNoneOrSeveralWithTheClosestNames) {
  struct Case {
    std::string asked;
    std::string reason;
  };
  const std::string file = config_.string();
  for (const Case& c : std::vector<Case>{
           {"Boeing 737 ",
            "--aircraft: no aircraft type \"Boeing 737 \" in " + file +
                "; the closest: \"Boeing 737-800\", \"Boeing 777-300ER\", \"Airbus A320\""},
           {"B",
            "--aircraft: \"B\" is the beginning of 2 aircraft types: \"Boeing 737-800\", "
            "\"Boeing 777-300ER\"; give the whole name"},
           {"airbus a320", "--aircraft: no aircraft type \"airbus a320\" in " + file +
                               "; the closest: \"Airbus A320\", \"Boeing 737-800\", "
                               "\"Boeing 777-300ER\""},
           {std::string(51, 'X'), "--aircraft: no aircraft type \"" + std::string(51, 'X') +
                                      "\" in " + file +
                                      " (names are read with at most 50 characters); the "
                                      "closest: "}}) {
    SCOPED_TRACE(c.asked);
    const ProcessResult result = Load(c.asked);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err.rfind("balvestra-cli: " + c.reason, 0), 0u) << result.err;
  }
}

TEST(CliConfigPathTest, ARelativeConfigIsReadFromTheWorkingFolderAndNeverBecomesData) {
  TempFolder folder;
  folder.Write("737.ini", "[Misc]\nNumOfAircraft=1\n[1]\nName=Jet\nCoach=3\n");
  // A missing key reads as the file's path: the absolute one, not "737.ini".
  const ProcessResult listed = RunCli({"--config", "737.ini", "--list"}, folder.Path());
  ASSERT_EQ(listed.exitCode, 0) << listed.err;
  EXPECT_EQ(listed.out, "Jet\t0\t0\t3\t3\n");

  // "250" is no file; before, its path read as 250 aircraft.
  const ProcessResult missing = RunCli({"--config", "250", "--list"}, folder.Path());
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "The aircraft list cannot be loaded.\nThe configuration file " +
                             (folder.Path() / "250").string() + " is missing.\n");
}

TEST(CliListNamesTest, ControlCharactersInNamesKeepTheColumns) {
  TempFolder folder;
  const std::string config =
      folder.Write("Configs.ini", "[Misc]\nNumOfAircraft=1\n[1]\nName=Tab\tName\rCR\nCoach=3\n")
          .string();
  const ProcessResult listed = RunCli({"--config", config, "--list"});
  ASSERT_EQ(listed.exitCode, 0) << listed.err;
  EXPECT_EQ(listed.out, "Tab Name CR\t0\t0\t3\t3\n");
  const ProcessResult load = RunCli({"--config", config, "--aircraft", "Tab Name CR", "--pax", "1",
                                     "--seed", "2", "--format", "csv"});
  EXPECT_EQ(load.exitCode, 0) << load.err;
}

}  // namespace
}  // namespace balvestra::cli
