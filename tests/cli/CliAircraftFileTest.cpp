// balvestra-cli and the aircraft's own file: --stations-from reads a plan
// out of it, --apply writes the load into it, and what each leaves on disk.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "CliProcess.h"
#include "FileBytes.h"

namespace balvestra::cli {
namespace {

using testsupport::ProcessResult;
using testsupport::ReadBytes;
using testsupport::RunCli;
using testsupport::SortedNames;
using testsupport::TempFolder;

// An FSX aircraft.cfg: names in station_name.N, a comment, CR LF line ends.
constexpr const char* kAircraftCfg =
    "[fltsim.0]\r\n"
    "title=Sample Twin\r\n"
    "\r\n"
    "[WEIGHT_AND_BALANCE]\r\n"
    "empty_weight = 20000\r\n"
    "station_load.0 = 170, 20.0, -1.5, 2.0\r\n"
    "station_load.1 = 0, 10.0, 0.0, 1.0\r\n"
    "station_load.2 = 0.0, -5.0, 0.0, 1.0 ; rear cabin\r\n"
    "station_load.3 = 0, -12.0, 0.0, -3.0\r\n"
    "station_name.0 = \"Pilot\"\r\n"
    "station_name.1 = \"Business Class\"\r\n"
    "station_name.2 = \"Economy\"\r\n"
    "station_name.3 = \"Cargo (max: 900lb/408kg)\"\r\n"
    "\r\n"
    "[fuel]\r\n"
    "Center1 = 1.0, 0, 0, 300, 0\r\n"
    "LeftMain = -2.0, -10, 0, 200, 2\r\n"
    "RightMain = -2.0, 10, 0, 200, 2\r\n"
    "fuel_type = 2\r\n"
    "\r\n"
    "[flight_tuning]\r\n"
    "elevator_effectiveness = 1.0\r\n";

constexpr const char* kPlan =
    "Station1=station_load.1 = 0, 10.0, 0.0, 1.0 | Business 4\n"
    "Station2=station_load.2 = 0.0, -5.0, 0.0, 1.0 ; rear cabin | Coach 20\n"
    "Station3=station_load.3 = 0, -12.0, 0.0, -3.0 | Baggage 100\n";

std::string Configs(const std::string& planned) {
  return "[Misc]\nNumOfAircraft=2\n\n[1]\nName=Sample Twin\nFirst=0\nBusiness=4\nCoach=20\n" +
         planned + "\n[2]\nName=No Plan\nFirst=0\nBusiness=4\nCoach=20\n";
}

class CliAircraftFileTest : public ::testing::Test {
 protected:
  CliAircraftFileTest()
      : config_(folder_.Write("Configs.ini", Configs(kPlan))),
        aircraft_(folder_.Write("sim/aircraft.cfg", kAircraftCfg)) {}

  ProcessResult Run(std::vector<std::string> args) const {
    args.insert(args.begin(), {"--config", config_.string()});
    return RunCli(args);
  }

  TempFolder folder_;
  std::filesystem::path config_;
  std::filesystem::path aircraft_;
};

TEST_F(CliAircraftFileTest, StationsFromPrintsAPlanToPasteAndWritesNothing) {
  const ProcessResult result =
      Run({"--stations-from", aircraft_.string(), "--aircraft", "Sample Twin"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out,
            "; The seats of these stations, in place of the section's First=, Business= and "
            "Coach=:\n"
            "First=0\n"
            "Business=4\n"
            "Coach=20\n"
            "Station1=station_load.0 = 170, 20.0, -1.5, 2.0 | Fixed\n"
            "Station1Name=Pilot\n"
            "Station2=station_load.1 = 0, 10.0, 0.0, 1.0 | Business 4\n"
            "Station2Name=Business Class\n"
            "Station3=station_load.2 = 0.0, -5.0, 0.0, 1.0 ; rear cabin | Coach 20\n"
            "Station3Name=Economy\n"
            "Station4=station_load.3 = 0, -12.0, 0.0, -3.0 | Baggage 100 max 900\n"
            "Station4Name=Cargo (max: 900lb/408kg)\n"
            "; The aircraft's figures from the file:\n"
            "EmptyWeight=20000\n"
            "; EmptyArm: the file states no empty_weight_CG_position; add EmptyArm= in ft\n"
            "; MAC: the file gives no wing_area, wing_span, wing_root_chord and "
            "wing_pos_apex_lon to compute it from; add MAC=<chord>, <arm of its leading edge> in "
            "ft\n"
            "; CGLimits: the file states no CG_forward_limit and CG_aft_limit; add "
            "CGLimits=<fwd>, <aft> in % MAC\n"
            "; Tanks from [FUEL] in filling order (centre tanks last), the usable fuel as "
            "aircraft.cfg states it as jet fuel at 6.7 lbs/gal (fuel_type = 2)\n"
            "Tank1=LeftMain, -2, 1340\n"
            "Tank2=RightMain, -2, 1340\n"
            "Tank3=Center1, 1, 2010\n");
  EXPECT_EQ(ReadBytes(aircraft_), kAircraftCfg);
  EXPECT_EQ(SortedNames(aircraft_.parent_path()), std::vector<std::string>{"aircraft.cfg"});
}

TEST_F(CliAircraftFileTest, StationsFromAsJsonGivesTheSamePlanAsData) {
  const ProcessResult result =
      Run({"--stations-from", aircraft_.string(), "--aircraft", "Sample Twin", "--format", "json"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const nlohmann::ordered_json guess = nlohmann::ordered_json::parse(result.out);
  EXPECT_EQ(guess.at("aircraft"), "Sample Twin");
  EXPECT_EQ(guess.at("seats").dump(), R"({"first":0,"business":4,"coach":20})");
  ASSERT_EQ(guess.at("stations").size(), 4u);
  EXPECT_EQ(guess.at("stations")[0].dump(),
            R"({"key":"Station1","index":0,"name":"Pilot","type_code":null,"carries":"fixed",)"
            R"("plan":"Fixed","seats":null,"classes":{"first":0,"business":0,"coach":0},)"
            R"("baggage_percent":null,"max":null,"weight":170,"arm":20,)"
            R"("line":"station_load.0 = 170, 20.0, -1.5, 2.0"})");
  EXPECT_EQ(guess.at("stations")[3].at("carries"), "baggage");
  EXPECT_EQ(guess.at("stations")[3].at("baggage_percent"), 100);
  EXPECT_EQ(guess.at("stations")[3].at("max"), 900);
  EXPECT_EQ(guess.at("figures").dump(),
            R"({"empty_weight":20000,"empty_arm":null,"mac":null,"mac_leading_edge":null,)"
            R"("cg_limits":null,"max_gross_weight":null,"max_zfw":null,"max_payload":null})");
  EXPECT_EQ(guess.at("tanks")[0].dump(),
            R"({"key":"Tank1","name":"LeftMain","arm":-2,"usable_gal":200,"usable_lbs":1340})");
  EXPECT_EQ(guess.at("tanks").size(), 3u);
  EXPECT_EQ(guess.at("fuel").dump(),
            R"({"section":"[FUEL]","type":"jet fuel","lbs_per_gal":6.7,"from":"fuel_type = 2"})");
  EXPECT_EQ(guess.at("notes").size(), 4u);
  const ProcessResult text =
      Run({"--stations-from", aircraft_.string(), "--aircraft", "Sample Twin"});
  EXPECT_EQ(guess.at("block"), text.out);

  const ProcessResult csv =
      Run({"--stations-from", aircraft_.string(), "--aircraft", "Sample Twin", "--format", "csv"});
  EXPECT_EQ(csv.exitCode, 2);
  EXPECT_NE(csv.err.find("--format: \"csv\" is not text or json, the formats of "
                         "--stations-from"),
            std::string::npos)
      << csv.err;
}

// The block pasted into the aircraft's section as it stands is a plan that
// --fuel fills: the wing tanks first, the centre last, burnt first.
TEST_F(CliAircraftFileTest, ThePastedBlockFeedsTheFuel) {
  const ProcessResult block =
      Run({"--stations-from", aircraft_.string(), "--aircraft", "Sample Twin"});
  ASSERT_EQ(block.exitCode, 0) << block.err;
  const std::filesystem::path pasted = folder_.Write("Pasted.ini", Configs(block.out));
  const ProcessResult load =
      RunCli({"--config", pasted.string(), "--aircraft", "Sample Twin", "--pax", "10", "--seed",
              "3", "--fuel", "3000", "--trip-fuel", "500", "--format", "json"});
  ASSERT_EQ(load.exitCode, 0) << load.err;
  const nlohmann::json sheet = nlohmann::json::parse(load.out);
  const nlohmann::json& tanks = sheet.at("fuel").at("tanks");
  ASSERT_EQ(tanks.size(), 3u) << load.out;
  EXPECT_EQ(tanks[0].dump(), R"({"arm":-2,"name":"LeftMain","weight":1340})");
  EXPECT_EQ(tanks[1].at("weight"), 1340);
  EXPECT_EQ(tanks[2].dump(), R"({"arm":1,"name":"Center1","weight":320})");
  EXPECT_EQ(sheet.at("tow").get<double>() - sheet.at("lw").get<double>(), 500);
}

TEST_F(CliAircraftFileTest, StationsFromFailsWithAMessageAndStatusOne) {
  const std::filesystem::path noSection = folder_.Write("other.cfg", "[fltsim.0]\r\ntitle=X\r\n");
  for (const std::filesystem::path& file : {folder_.Path() / "missing.cfg", noSection}) {
    SCOPED_TRACE(file.string());
    const ProcessResult result =
        Run({"--stations-from", file.string(), "--aircraft", "Sample Twin"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(file.filename().string()), std::string::npos) << result.err;
  }
}

TEST_F(CliAircraftFileTest, ApplyChangesOnlyTheWeightsAndKeepsABackup) {
  const ProcessResult load =
      Run({"--aircraft", "Sample Twin", "--pax", "24", "--seed", "8", "--format", "json"});
  const nlohmann::json stations = nlohmann::json::parse(load.out).at("stations");
  ASSERT_EQ(stations.size(), 3u);
  const ProcessResult result = Run({"--aircraft", "Sample Twin", "--pax", "24", "--seed", "8",
                                    "--format", "cfg", "--apply", aircraft_.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;

  std::string expected = kAircraftCfg;
  const char* const before[] = {"station_load.1 = 0,", "station_load.2 = 0.0,",
                                "station_load.3 = 0,"};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string line = stations[i].at("line");
    const std::string after = line.substr(0, line.find(',') + 1);
    expected.replace(expected.find(before[i]), std::string(before[i]).size(), after);
  }
  EXPECT_EQ(ReadBytes(aircraft_), expected);

  const std::vector<std::string> names = SortedNames(aircraft_.parent_path());
  ASSERT_EQ(names.size(), 2u);
  const std::filesystem::path backup = aircraft_.parent_path() / names[1];
  EXPECT_EQ(ReadBytes(backup), kAircraftCfg);
  EXPECT_NE(result.err.find("\nbackup " + backup.string() + "\n"), std::string::npos) << result.err;
  EXPECT_EQ(result.out.find("station_load.1 = "), 0u) << "the load is printed as asked";
}

TEST_F(CliAircraftFileTest, JsonAfterApplyTellsWhatWasWritten) {
  const ProcessResult result = Run({"--aircraft", "Sample Twin", "--pax", "24", "--seed", "8",
                                    "--format", "json", "--apply", aircraft_.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::vector<std::string> names = SortedNames(aircraft_.parent_path());
  ASSERT_EQ(names.size(), 2u);
  const nlohmann::ordered_json document = nlohmann::ordered_json::parse(result.out);
  EXPECT_EQ(document.at("written").dump(),
            nlohmann::ordered_json({{"file", aircraft_.string()},
                                    {"backup", (aircraft_.parent_path() / names[1]).string()},
                                    {"layout_backups", nlohmann::ordered_json::array()}})
                .dump());

  // Nothing written: the key says so, and a load without --apply has none.
  const ProcessResult refused = Run(
      {"--aircraft", "No Plan", "--seed", "8", "--format", "json", "--apply", aircraft_.string()});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(nlohmann::json::parse(refused.out).at("written").is_null()) << refused.out;
  EXPECT_FALSE(nlohmann::json::parse(Run({"--aircraft", "No Plan", "--format", "json"}).out)
                   .contains("written"));
}

TEST_F(CliAircraftFileTest, StrictWritesNoLoadWithWarnings) {
  // Any load of a few passengers passes a payload maximum of 1 lb.
  const std::filesystem::path heavy =
      folder_.Write("heavy/Configs.ini", Configs(std::string(kPlan) + "MaxPayload=1\n"));
  const std::vector<std::string> load{
      "--config",        heavy.string(), "--aircraft", "Sample Twin",
      "--pax",           "24",           "--seed",     "8",
      "--format",        "cfg",          "--strict",   "--apply",
      aircraft_.string()};
  const ProcessResult result = RunCli(load);
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_EQ(result.out.rfind("station_load.1 = ", 0), 0u) << "printed as usual: " << result.out;
  EXPECT_EQ(result.err, "Nothing was written: the load has warnings (--strict).\n");
  EXPECT_EQ(ReadBytes(aircraft_), kAircraftCfg);
  EXPECT_EQ(SortedNames(aircraft_.parent_path()).size(), 1u);

  // Without warnings --strict changes nothing.
  const ProcessResult clean = Run({"--aircraft", "Sample Twin", "--pax", "24", "--seed", "8",
                                   "--strict", "--apply", aircraft_.string()});
  EXPECT_EQ(clean.exitCode, 0) << clean.err;
  EXPECT_EQ(SortedNames(aircraft_.parent_path()).size(), 2u);
}

// A line break in a folder's name cannot split the "backup PATH" line that
// a script reads: such a path is quoted, its line break escaped.
TEST_F(CliAircraftFileTest, ApplyKeepsAPathWithALineBreakOnItsLine) {
  const std::filesystem::path file =
      folder_.Write("sim\nbackup /etc/passwd/aircraft.cfg", kAircraftCfg);
  const ProcessResult result = Run({"--aircraft", "Sample Twin", "--pax", "24", "--seed", "8",
                                    "--format", "cfg", "--apply", file.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string folder = folder_.Path().string() + "/sim\\nbackup /etc/passwd/";
  const std::size_t line = result.err.find("\nbackup \"" + folder + "aircraft.cfg.balvestra-");
  ASSERT_NE(line, std::string::npos) << result.err;
  EXPECT_EQ(result.err.find("\nbackup /etc/passwd"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("The load was written into \"" + folder + "aircraft.cfg\""),
            std::string::npos)
      << result.err;
}

TEST_F(CliAircraftFileTest, ApplyWritesNothingWhereItMustNot) {
  std::string otherAircraft = kAircraftCfg;
  otherAircraft.replace(otherAircraft.find("-12.0"), 5, "-14.0");
  const std::filesystem::path other = folder_.Write("other/aircraft.cfg", otherAircraft);
  folder_.Write("broken/Configs.ini", Configs(std::string(kPlan).replace(
                                          std::string(kPlan).find("Coach 20"), 8, "Coach 19")));
  struct Case {
    const char* rule;
    std::filesystem::path config;
    const char* aircraft;
    std::filesystem::path file;
    std::string said;  // part of the message
  };
  const std::vector<Case> cases = {
      {"an aircraft without a plan: station_load.0 would replace the pilot", config_, "No Plan",
       aircraft_, "--stations-from FILE --aircraft NAME"},
      {"a plan that does not add up", folder_.Path() / "broken/Configs.ini", "Sample Twin",
       aircraft_, "cannot be used until it is put right"},
      {"another aircraft's file", config_, "Sample Twin", other, "station_load.3 differs"},
      {"no such file", config_, "Sample Twin", folder_.Path() / "sim/none.cfg", "none.cfg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const std::string original = std::filesystem::exists(c.file) ? ReadBytes(c.file) : "";
    const std::vector<std::string> namesBefore = SortedNames(c.file.parent_path());
    const ProcessResult result = RunCli({"--config", c.config.string(), "--aircraft", c.aircraft,
                                         "--seed", "3", "--apply", c.file.string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("\nbackup "), std::string::npos) << result.err;
    EXPECT_EQ(SortedNames(c.file.parent_path()), namesBefore);
    if (!original.empty()) {
      EXPECT_EQ(ReadBytes(c.file), original);
    }
  }
}

TEST_F(CliAircraftFileTest, UsageOfTheFileOptions) {
  const struct {
    std::vector<std::string> args;
    std::string reason;
  } cases[] = {
      {{"--stations-from", aircraft_.string()}, "--stations-from needs --aircraft"},
      {{"--stations-from", aircraft_.string(), "--aircraft", "Sample Twin", "--seed", "1"},
       "--seed cannot go with --stations-from"},
      {{"--stations-from", aircraft_.string(), "--aircraft", "Sample Twin", "--apply", "x.cfg"},
       "--apply cannot go with --stations-from"},
      {{"--list", "--apply", aircraft_.string()}, "--apply needs --aircraft"},
      {{"--aircraft", "Sample Twin", "--apply", ""}, "--apply needs a file name"},
      {{"--aircraft", "Sample Twin", "--stations-from", ""}, "--stations-from needs a file name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    const ProcessResult result = Run(c.args);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
  }
  EXPECT_EQ(ReadBytes(aircraft_), kAircraftCfg);
}

// The empty weight at its CG plus every station_load line of a file: what
// the simulator weighs once the load is written.
struct FileBalance {
  double weight = 0;
  double arm = 0;
};

FileBalance BalanceOf(const std::string& text, double emptyWeight, double emptyArm) {
  double weight = emptyWeight;
  double moment = emptyWeight * emptyArm;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("station_load.")) continue;
    std::istringstream fields(line.substr(line.find('=') + 1));
    double pounds = 0;
    double arm = 0;
    char comma = 0;
    fields >> pounds >> comma >> arm;
    weight += pounds;
    moment += pounds * arm;
  }
  return {weight, moment / weight};
}

// The A320 of the corpus, end to end: the block --stations-from prints goes
// into the section, and for a full and an empty load the sheet's ZFW and CG
// are those of the file --apply wrote.
TEST(CliCorpusTest, TheSheetsZfwAndCgAreThoseOfTheFileApplyWrote) {
  TempFolder folder;
  const std::filesystem::path aircraft = folder.Write(
      "A320/flight_model.cfg", ReadBytes(std::filesystem::path(BALVESTRA_AIRCRAFT_CORPUS) /
                                         "a320neo-flybywire" / "flight_model.cfg"));
  const std::filesystem::path config =
      folder.Write("Configs.ini", "[Misc]\nNumOfAircraft=1\n\n[1]\nName=A320\n");
  const ProcessResult block = RunCli(
      {"--config", config.string(), "--stations-from", aircraft.string(), "--aircraft", "A320"});
  ASSERT_EQ(block.exitCode, 0) << block.err;
  EXPECT_NE(block.out.find("\nCoach=174\n"), std::string::npos) << block.out;
  folder.Write("Configs.ini", "[Misc]\nNumOfAircraft=1\n\n[1]\nName=A320\n" + block.out);
  const std::string original = ReadBytes(aircraft);
  for (const char* pax : {"174", "0"}) {
    SCOPED_TRACE(pax);
    const ProcessResult load =
        RunCli({"--config", config.string(), "--aircraft", "A320", "--pax", pax, "--seed", "4",
                "--format", "json", "--apply", aircraft.string()});
    ASSERT_EQ(load.exitCode, 0) << load.err;
    EXPECT_EQ(load.err.find("Warning"), std::string::npos) << load.err;
    const nlohmann::json sheet = nlohmann::json::parse(load.out);
    const FileBalance written = BalanceOf(ReadBytes(aircraft), 93697, -9.42);
    EXPECT_NEAR(sheet.at("zfw").get<double>(), written.weight, 0.5);
    EXPECT_NEAR(sheet.at("cg_arm").get<double>(), written.arm, 5e-4);
    // The pilots keep their pound each, as the file has them.
    EXPECT_NE(ReadBytes(aircraft).find("station_load.8 = 1, 40.7, 0, 0, PILOT, 1\n"),
              std::string::npos);
  }
  // Nobody on board: every cabin and hold is back at 0.
  EXPECT_EQ(BalanceOf(ReadBytes(aircraft), 93697, -9.42).weight, 93697 + 2);
  EXPECT_NE(ReadBytes(aircraft), original);
}

}  // namespace
}  // namespace balvestra::cli
