// balvestra-cli for an aircraft with a station plan: what text, json and cfg
// add, in the bytes a script reads, and that the plan never changes the load.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "CliProcess.h"

namespace balvestra::cli {
namespace {

using nlohmann::json;
using testsupport::Lines;
using testsupport::ProcessResult;
using testsupport::RunCli;
using testsupport::TempFolder;

constexpr const char* kSeats = "First=0\nBusiness=4\nCoach=20\n";

// Each class sits at one station, so the station weights are the class sums
// whatever the seat draws; the hold's maximum of 100 lbs is passed by any
// load of a few passengers with bags.
constexpr const char* kPlan =
    "Station1=station_load.1 = 0, 10.0, 0.0, 2.0, Business cabin, 0 | Business 4\n"
    "Station2=station_load.2 = 0.000, -5.0, 0.0, 2.0, Coach cabin, 0 | Coach 20\n"
    "Station3=station_load.3 = 0.0, -10.0, 0.0, -2.0 ; Hold | Baggage 100 max 100\n"
    "EmptyWeight=10000\n"
    "EmptyArm=0\n"
    "MAC=10, 2\n"
    "CGLimits=-1000, 1000\n";

std::string Configs(const std::string& section) {
  return "[Misc]\nNumOfAircraft=1\n\n[1]\nName=Test Jet\n" + section;
}

class CliSheetTest : public ::testing::Test {
 protected:
  ProcessResult Load(const std::string& section, std::vector<std::string> args) {
    const std::filesystem::path config = folder_.Write("Configs.ini", Configs(section));
    args.insert(args.begin(), {"--config", config.string(), "--aircraft", "Test Jet"});
    return RunCli(args);
  }

  TempFolder folder_;
};

// What the passengers of a json load weigh, by where the sheet puts them.
struct ClassSums {
  double business = 0;  // body weight and carry-on
  double coach = 0;
  double baggage = 0;
};

ClassSums SumsOf(const json& document) {
  ClassSums sums;
  for (const json& row : document.at("passengers")) {
    const double cabin = row.at("weight").get<double>() + row.at("carry_on").get<double>();
    (row.at("class") == "business" ? sums.business : sums.coach) += cabin;
    sums.baggage += row.at("baggage").get<double>();
  }
  return sums;
}

// The number a key holds in the json text, checked to be written as `form`.
double NumberAt(const std::string& text, const std::string& key, const std::string& form) {
  const std::regex pattern("\"" + key + "\": (" + form + ")[,\n]");
  std::smatch match;
  EXPECT_TRUE(std::regex_search(text, match, pattern)) << key << " as " << form << " in\n" << text;
  return match.empty() ? NAN : std::stod(match[1].str());
}

constexpr const char* kWhole = "-?[0-9]+";
constexpr const char* kHundredths = "-?[0-9]+(\\.[0-9]{1,2})?";
constexpr const char* kThousandths = "-?[0-9]+(\\.[0-9]{1,3})?";

TEST_F(CliSheetTest, ThePlanNeverChangesTheLoadItOnlyAddsToTheOutput) {
  for (const std::string profile : {"Random", "Weekend", "Vacation", "Business"}) {
    for (const std::string seed : {"1", "77", "18446744073709551615"}) {
      SCOPED_TRACE(profile + " seed " + seed);
      const std::vector<std::string> args{"--profile", profile, "--seed", seed};
      const ProcessResult plain = Load(kSeats, args);
      const ProcessResult planned = Load(std::string(kSeats) + kPlan, args);
      ASSERT_EQ(plain.exitCode, 0) << plain.err;
      ASSERT_EQ(planned.exitCode, 0) << planned.err;
      // The station lines take the place of the single line, never both.
      const std::size_t single = plain.out.rfind("\nstation_load.0=");
      ASSERT_NE(single, std::string::npos) << plain.out;
      EXPECT_EQ(plain.out.find('\n', single + 1), plain.out.size() - 1) << "the last line";
      EXPECT_EQ(planned.out.substr(0, single + 1), plain.out.substr(0, single + 1));
      EXPECT_EQ(planned.out.substr(single + 1, 15), "station_load.1 ");
      EXPECT_EQ(planned.out.find("station_load.0"), std::string::npos);

      std::vector<std::string> jsonArgs = {"--format", "json"};
      jsonArgs.insert(jsonArgs.end(), args.begin(), args.end());
      const auto plainJson = nlohmann::ordered_json::parse(Load(kSeats, jsonArgs).out);
      auto plannedJson =
          nlohmann::ordered_json::parse(Load(std::string(kSeats) + kPlan, jsonArgs).out);
      for (const char* key :
           {"stations", "dow", "dow_cg_arm", "zfw", "cg_arm", "cg_mac", "fuel", "tow", "tow_cg_arm",
            "tow_cg_mac", "lw", "lw_cg_arm", "lw_cg_mac", "max_zfw", "mtow", "mlw", "warnings"}) {
        EXPECT_TRUE(plannedJson.contains(key)) << key;
        plannedJson.erase(key);
      }
      // The stations take the load: no single line to paste beside them.
      EXPECT_TRUE(plainJson.at("station_load").is_string());
      EXPECT_TRUE(plannedJson.at("station_load").is_null());
      plannedJson["station_load"] = plainJson["station_load"];
      EXPECT_EQ(plannedJson["limits"]["cg_limits"].dump(), R"({"forward":-1000,"aft":1000})");
      EXPECT_TRUE(plainJson["limits"]["cg_limits"].is_null());
      plannedJson["limits"]["cg_limits"] = nullptr;
      EXPECT_EQ(plannedJson, plainJson);
    }
  }
}

TEST_F(CliSheetTest, JsonGivesEachFigureInTheFormItIsMeantIn) {
  const ProcessResult result =
      Load(std::string(kSeats) + kPlan, {"--pax", "24", "--seed", "5", "--format", "json"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const json document = json::parse(result.out);
  const ClassSums sums = SumsOf(document);
  const double zfw = 10000 + sums.business + sums.coach + sums.baggage;
  const double arm = (sums.business * 10.0 - sums.coach * 5.0 - sums.baggage * 10.0) / zfw;

  const json& stations = document.at("stations");
  ASSERT_EQ(stations.size(), 3u);
  EXPECT_EQ(stations[0], json::parse(R"({"line": "station_load.1 = )" +
                                     std::to_string(static_cast<long long>(sums.business)) +
                                     R"(, 10.0, 0.0, 2.0, Business cabin, 0", "index": 1,
                                        "name": "Business cabin", "carries": "Business 4",
                                        "passengers": 4, "weight": )" +
                                     std::to_string(static_cast<long long>(sums.business)) +
                                     R"(, "arm": 10, "max": null})"));
  EXPECT_EQ(stations[2].at("name"), "Hold");
  EXPECT_EQ(stations[2].at("arm"), -10);
  EXPECT_EQ(stations[2].at("max"), 100);
  EXPECT_EQ(stations[1].at("line"),
            "station_load.2 = " + std::to_string(static_cast<long long>(sums.coach)) +
                ".000, -5.0, 0.0, 2.0, Coach cabin, 0");
  EXPECT_EQ(stations[1].at("passengers"), 20);
  EXPECT_EQ(stations[2].at("line"),
            "station_load.3 = " + std::to_string(static_cast<long long>(sums.baggage)) +
                ".0, -10.0, 0.0, -2.0 ; Hold");
  EXPECT_EQ(stations[2].at("passengers"), 0);

  // The sheet's keys follow the passengers, who have weights of their own.
  const std::string text = result.out.substr(result.out.find("\"stations\""));
  EXPECT_EQ(NumberAt(text, "weight", kWhole), stations[0].at("weight").get<double>());
  EXPECT_EQ(NumberAt(text, "zfw", kWhole), zfw);
  EXPECT_NEAR(NumberAt(text, "cg_arm", kThousandths), arm, 0.0005);
  EXPECT_NEAR(NumberAt(text, "cg_mac", kHundredths), (2.0 - arm) / 10.0 * 100.0, 0.005);
  EXPECT_EQ(document.at("warnings"),
            json::array({"station_load.3 (Hold) carries " +
                         std::to_string(static_cast<long long>(sums.baggage)) +
                         " lbs, more than its maximum of 100 lbs."}));
}

TEST_F(CliSheetTest, KilogramsGoToTheFiguresButNotIntoTheLinesToPaste) {
  const std::vector<std::string> args{"--pax", "24", "--seed", "5", "--format", "json"};
  std::vector<std::string> inKg = args;
  inKg.insert(inKg.end(), {"--units", "kg"});
  const ProcessResult pounds = Load(std::string(kSeats) + kPlan, args);
  const ProcessResult kilograms = Load(std::string(kSeats) + kPlan, inKg);
  ASSERT_EQ(kilograms.exitCode, 0) << kilograms.err;
  const json lbs = json::parse(pounds.out);
  const json kg = json::parse(kilograms.out);

  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(kg["stations"][i]["line"], lbs["stations"][i]["line"]);
    EXPECT_NEAR(kg["stations"][i]["weight"].get<double>(),
                lbs["stations"][i]["weight"].get<double>() * 0.45359237, 0.005);
  }
  EXPECT_NEAR(NumberAt(kilograms.out, "zfw", kHundredths), lbs["zfw"].get<double>() * 0.45359237,
              0.005);
  EXPECT_EQ(kg["cg_arm"], lbs["cg_arm"]);
  EXPECT_EQ(kg["station_load"], lbs["station_load"]);
  EXPECT_NE(kg["warnings"][0].get<std::string>().find(" kg, more than its maximum of 45.36 kg."),
            std::string::npos)
      << kg["warnings"];

  std::vector<std::string> cfgInKg = inKg;
  cfgInKg[5] = "cfg";
  std::vector<std::string> cfg = args;
  cfg[5] = "cfg";
  EXPECT_EQ(Load(std::string(kSeats) + kPlan, cfgInKg).out,
            Load(std::string(kSeats) + kPlan, cfg).out);
}

TEST_F(CliSheetTest, TextAddsTheStationLinesThenTheFiguresAndWarnings) {
  const ProcessResult jsonRun = Load(std::string(kSeats) + kPlan + "MaxZFW=10001\n",
                                     {"--pax", "24", "--seed", "5", "--format", "json"});
  const nlohmann::json document = nlohmann::json::parse(jsonRun.out);
  const ProcessResult text =
      Load(std::string(kSeats) + kPlan + "MaxZFW=10001\n", {"--pax", "24", "--seed", "5"});
  ASSERT_EQ(text.exitCode, 0) << text.err;

  const std::vector<std::string> lines = Lines(text.out);
  EXPECT_EQ(text.out.find("station_load.0="), std::string::npos) << "the stations replace it";
  std::size_t at = 0;
  while (at < lines.size() && lines[at].rfind("Total Payload Wt: ", 0) != 0) ++at;
  ASSERT_LT(at, lines.size());
  const std::regex zfwLine("Zero Fuel Weight: [0-9]{2},[0-9]{3} lbs");
  const std::regex cgLine("ZFW CG: -?[0-9]+\\.[0-9]{2} ft, -?[0-9]+\\.[0-9]% MAC");
  ASSERT_EQ(lines.size(), at + 13) << text.out;
  EXPECT_EQ(lines[at + 1], "");
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(lines[at + 2 + i], document["stations"][i]["line"]);
  EXPECT_EQ(lines[at + 5], "");
  EXPECT_EQ(lines[at + 6], "Dry Operating Weight: 10,000 lbs");
  EXPECT_EQ(lines[at + 7], "DOW CG: 0.00 ft, 20.0% MAC");
  EXPECT_TRUE(std::regex_match(lines[at + 8], zfwLine)) << lines[at + 8];
  EXPECT_TRUE(std::regex_match(lines[at + 9], cgLine)) << lines[at + 9];
  EXPECT_EQ(lines[at + 10], "Limits: MZFW 10,001 lbs, CG -1000% to 1000% MAC");
  EXPECT_EQ(lines[at + 11], "Warning: " + document["warnings"][0].get<std::string>());
  EXPECT_EQ(lines[at + 12].rfind("Warning: The zero-fuel weight of ", 0), 0u) << lines[at + 12];
  EXPECT_NE(lines[at + 12].find("more than the maximum of 10,001 lbs (MaxZFW)."),
            std::string::npos);
  EXPECT_EQ(text.err, "") << "limits passed are the sheet's warnings, not messages";
}

TEST_F(CliSheetTest, StrictExitsThreeOnAnyWarningAndPrintsAsUsual) {
  const std::string withoutHoldMax =
      std::string(kPlan).replace(std::string(kPlan).find(" max 100"), 8, "");
  const std::string brokenPlan =
      std::string(kPlan).replace(std::string(kPlan).find("Coach 20"), 8, "Coach 19");
  const struct {
    const char* rule;
    std::string section;
    int exitCode;
  } cases[] = {
      {"a station over its maximum", std::string(kSeats) + kPlan, 3},
      {"a limit passed", std::string(kSeats) + withoutHoldMax + "MaxZFW=10001\n", 3},
      {"the CG outside its limits",
       std::string(kSeats) +
           std::string(withoutHoldMax).replace(withoutHoldMax.find("-1000, 1000"), 11, "90, 95"),
       3},
      {"a plan that cannot be used", std::string(kSeats) + brokenPlan, 3},
      {"seats read loosely", "First=0\nBusiness=4\nCoach=20.5\n", 3},
      {"a sheet without warnings", std::string(kSeats) + withoutHoldMax, 0},
      {"an aircraft without a plan", kSeats, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    for (const char* format : {"text", "json", "cfg"}) {
      const std::vector<std::string> args{"--pax", "24", "--seed", "5", "--format", format};
      std::vector<std::string> strict = args;
      strict.push_back("--strict");
      const ProcessResult usual = Load(c.section, args);
      const ProcessResult result = Load(c.section, strict);
      EXPECT_EQ(usual.exitCode, 0) << usual.err;
      EXPECT_EQ(result.exitCode, c.exitCode) << format;
      EXPECT_EQ(result.out, usual.out);
      EXPECT_EQ(result.err, usual.err);
    }
  }
}

TEST_F(CliSheetTest, CfgPrintsOnlyTheLinesToPaste) {
  const ProcessResult planned =
      Load(std::string(kSeats) + kPlan, {"--pax", "24", "--seed", "5", "--format", "cfg"});
  ASSERT_EQ(planned.exitCode, 0) << planned.err;
  const std::vector<std::string> lines = Lines(planned.out);
  ASSERT_EQ(lines.size(), 3u) << planned.out;
  EXPECT_EQ(lines[0].rfind("station_load.1 = ", 0), 0u);
  EXPECT_EQ(lines[2].rfind("station_load.3 = ", 0), 0u);
  EXPECT_EQ(planned.out.back(), '\n');

  const ProcessResult plain =
      Load(kSeats, {"--pax", "24", "--seed", "5", "--station", "7", "--format", "cfg"});
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  const nlohmann::json document =
      nlohmann::json::parse(Load(kSeats, {"--pax", "24", "--seed", "5", "--format", "json"}).out);
  EXPECT_EQ(plain.out, "station_load.7=" +
                           std::to_string(document["totals"]["total_payload"].get<long long>()) +
                           ".000, 0.000, 0.000, 0.000\n");
}

TEST_F(CliSheetTest, ABrokenPlanIsToldAndTheLoadGoesOutWithTheSingleLine) {
  // 19 Coach seats at the stations, but the aircraft has 20.
  std::string broken = std::string(kSeats) + kPlan;
  broken.replace(broken.find("Coach 20"), 8, "Coach 19");
  const std::string message =
      "Test Jet, Station2: the seats of Coach add up to 19 over all stations, but the aircraft "
      "has 20.";

  const ProcessResult cfg = Load(broken, {"--seed", "3", "--format", "cfg"});
  ASSERT_EQ(cfg.exitCode, 0) << cfg.err;
  EXPECT_EQ(cfg.err, "Warning: " + message + "\n");
  ASSERT_EQ(Lines(cfg.out).size(), 1u);
  EXPECT_EQ(cfg.out.rfind("station_load.0=", 0), 0u);

  const ProcessResult result = Load(broken, {"--seed", "3", "--format", "json"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const json document = json::parse(result.out);
  EXPECT_TRUE(document.at("stations").is_null());
  EXPECT_TRUE(document.at("cg_arm").is_null());
  EXPECT_TRUE(document.at("cg_mac").is_null());
  EXPECT_EQ(document.at("zfw"), 10000 + document["totals"]["total_payload"].get<long long>());
  EXPECT_EQ(document.at("warnings"), json::array({message}));
}

TEST_F(CliSheetTest, FiguresWithoutTheirDataAreNull) {
  const std::string stationsOnly =
      std::string(kSeats) +
      "Station1=station_load.1 = 0, 10.0, 0.0, 2.0 | Business 4 + Coach 20\n"
      "Station2=station_load.3 = 0, -10.0, 0.0, -2.0 | Baggage 100\n";
  const ProcessResult result = Load(stationsOnly, {"--seed", "3", "--format", "json"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find("\"dow\": null,\n  \"dow_cg_arm\": null,\n  \"zfw\": null,\n  "
                            "\"cg_arm\": null,\n  \"cg_mac\": null,\n  \"fuel\": null,\n  "
                            "\"tow\": null,\n  \"tow_cg_arm\": null,\n  \"tow_cg_mac\": null,\n  "
                            "\"lw\": null,\n  \"lw_cg_arm\": null,\n  \"lw_cg_mac\": null,\n  "
                            "\"max_zfw\": null,\n  \"mtow\": null,\n  \"mlw\": null,\n  "
                            "\"warnings\": []\n}\n"),
            std::string::npos)
      << result.out;
  const ProcessResult text = Load(stationsOnly, {"--seed", "3"});
  EXPECT_EQ(text.out.find("Zero Fuel Weight"), std::string::npos);
  EXPECT_EQ(text.out.find("ZFW CG"), std::string::npos);

  // Fuel without an empty weight: the fuel and its tanks, no weights to add
  // it to; without a trip no landing weight.
  const ProcessResult fuelled = Load(stationsOnly + "Tank1=Main, 1.0, 500\n",
                                     {"--seed", "3", "--format", "json", "--fuel", "600"});
  ASSERT_EQ(fuelled.exitCode, 0) << fuelled.err;
  const json document = json::parse(fuelled.out);
  EXPECT_EQ(document.at("fuel"),
            json::parse(R"({"total": 500, "tanks": [{"name": "Main", "arm": 1, "weight": 500}]})"));
  EXPECT_TRUE(document.at("tow").is_null());
  EXPECT_TRUE(document.at("lw").is_null());
  EXPECT_EQ(document.at("warnings"),
            json::array({"The fuel of 600 lbs is more than the tanks hold (500 lbs): 100 lbs are "
                         "not loaded."}));
}

TEST_F(CliSheetTest, TheSameSeedGivesTheSameStationFigures) {
  // Two stations per class: where each passenger sits is drawn.
  const std::string drawn = std::string(kSeats) +
                            "Station1=station_load.1 = 0, 10.0, 0.0, 2.0 | Business 2\n"
                            "Station2=station_load.2 = 0, 8.0, 0.0, 2.0 | Business 2\n"
                            "Station3=station_load.3 = 0, 0.0, 0.0, 2.0 | Coach 10\n"
                            "Station4=station_load.4 = 0, -5.0, 0.0, 2.0 | Coach 10\n"
                            "Station5=station_load.5 = 0, -10.0, 0.0, -2.0 | Baggage 100\n";
  const ProcessResult first = Load(drawn, {"--seed", "11", "--format", "cfg"});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(Load(drawn, {"--seed", "11", "--format", "cfg"}).out, first.out);
  bool anotherSpread = false;
  for (int seed = 12; seed < 20 && !anotherSpread; ++seed) {
    anotherSpread =
        Load(drawn, {"--seed", std::to_string(seed), "--format", "cfg"}).out != first.out;
  }
  EXPECT_TRUE(anotherSpread);
}

TEST(CliWorkedExampleTest, TheFuelExampleOfHowToUsePrintsTheFiguresWorkedOutThere) {
  const ProcessResult result =
      RunCli({"--config", BALVESTRA_SHIPPED_CONFIG, "--aircraft", "Example Jet (station plan)",
              "--profile", "Vacation", "--seed", "7", "--fuel", "20000", "--trip-fuel", "12000"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  std::ifstream file(BALVESTRA_HOW_TO_USE, std::ios::binary);
  std::ostringstream howToUse;
  howToUse << file.rdbuf();
  const std::vector<std::string> printed = Lines(result.out);
  // The lines as How To Use quotes them, each indented by two blanks there.
  const std::vector<std::string> figures = {
      "Dry Operating Weight: 93,000 lbs",
      "DOW CG: -1.00 ft, 21.6% MAC",
      "Zero Fuel Weight: 129,210 lbs",
      "ZFW CG: -2.38 ft, 31.5% MAC",
      "Take Off Fuel: 20,000 lbs (Wing tanks 18,000 lbs, Centre tank 2,000 lbs)",
      "Take Off Weight: 149,210 lbs",
      "TOW CG: -2.41 ft, 31.7% MAC",
      "Trip Fuel: 12,000 lbs",
      "Landing Weight: 137,210 lbs",
      "LW CG: -2.41 ft, 31.8% MAC",
      "Limits: MZFW 137,500 lbs, MTOW 150,000 lbs, MLW 140,000 lbs, CG 15% to 40% MAC",
  };
  ASSERT_GE(printed.size(), figures.size());
  EXPECT_EQ(std::vector<std::string>(printed.end() - static_cast<std::ptrdiff_t>(figures.size()),
                                     printed.end()),
            figures);
  for (const std::string& line : figures) {
    EXPECT_NE(howToUse.str().find("\n  " + line + "\n"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace balvestra::cli
