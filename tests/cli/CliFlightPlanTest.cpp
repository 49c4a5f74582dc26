// balvestra-cli --simbrief: the load a flight plan makes, and plans it
// refuses without printing any load.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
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

// 24 seats over two cabin stations and a hold; tanks of 1,000 and 5,000 lbs.
constexpr const char* kAircraft =
    "[Misc]\nNumOfAircraft=1\n\n[1]\nName=Test A320\nFirst=0\nBusiness=4\nCoach=20\n"
    "Station1=station_load.1 = 0, 10.0, 0.0, 2.0 | Business 4\n"
    "Station2=station_load.2 = 0, -5.0, 0.0, 2.0 | Coach 20\n"
    "Station3=station_load.3 = 0, -10.0, 0.0, -2.0 | Baggage 100\n"
    "EmptyWeight=10000\nEmptyArm=0\nMAC=10, 2\nCGLimits=-1000, 1000\n"
    "Tank1=Wings, -1.0, 1000\nTank2=Centre, 2.0, 5000\n";

std::string Plan(const std::string& units, int passengers, const std::string& extra = "") {
  return "<?xml version=\"1.0\"?>\n<OFP><params><units>" + units +
         "</units></params><general><icao_airline>TST</icao_airline><flight_number>42"
         "</flight_number></general><origin><icao_code>EDDM</icao_code></origin><destination>"
         "<icao_code>EDDH</icao_code></destination><aircraft><icaocode>A320</icaocode>"
         "</aircraft><fuel><plan_ramp>2200</plan_ramp><plan_takeoff>2000</plan_takeoff>"
         "<plan_landing>500</plan_landing></fuel><weights><pax_count>" +
         std::to_string(passengers) + "</pax_count><est_zfw>12000</est_zfw></weights>" + extra +
         "</OFP>\n";
}

class CliFlightPlanTest : public ::testing::Test {
 protected:
  ProcessResult Load(const std::string& plan, std::vector<std::string> args = {}) {
    const std::filesystem::path config = folder_.Write("Configs.ini", kAircraft);
    const std::filesystem::path file = folder_.Write("plan.xml", plan);
    args.insert(args.begin(), {"--config", config.string(), "--aircraft", "Test A320", "--simbrief",
                               file.string(), "--seed", "5"});
    return RunCli(args);
  }

  TempFolder folder_;
};

TEST_F(CliFlightPlanTest, BoardsThePlansPassengersAndFuelAndComparesItsZfw) {
  const ProcessResult result = Load(Plan("lbs", 20), {"--format", "json"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const json document = json::parse(result.out);
  EXPECT_EQ(document.at("passengers").size(), 20u);
  EXPECT_EQ(document.at("profile"), "Random");
  // 2,000 lbs: the wings take 1,000, the centre 1,000; the trip of 1,500
  // empties the centre first.
  EXPECT_EQ(document.at("fuel"), json::parse(R"({"total": 2000, "tanks": [
      {"name": "Wings", "arm": -1, "weight": 1000}, {"name": "Centre", "arm": 2, "weight": 1000}]})"));
  const double zfw = document.at("zfw").get<double>();
  EXPECT_EQ(document.at("tow").get<double>(), zfw + 2000);
  EXPECT_EQ(document.at("lw").get<double>(), zfw + 500);
  EXPECT_EQ(document.at("flight_plan"), json({{"flight_number", "TST42"},
                                              {"origin", "EDDM"},
                                              {"destination", "EDDH"},
                                              {"aircraft", "A320"},
                                              {"passengers", 20},
                                              {"cargo", 0},
                                              {"block_fuel", 2200},
                                              {"takeoff_fuel", 2000},
                                              {"trip_fuel", 1500},
                                              {"zfw", 12000},
                                              {"difference", zfw - 12000}}));

  // The same plan in kilograms is 2.2 times the fuel in pounds; shown in
  // kilograms it is the plan's own figures again.
  const json kilograms =
      json::parse(Load(Plan("kgs", 20), {"--format", "json", "--units", "kg"}).out);
  EXPECT_EQ(kilograms.at("fuel").at("total"), 2000);
  EXPECT_EQ(kilograms.at("flight_plan").at("trip_fuel"), 1500);
  EXPECT_EQ(kilograms.at("flight_plan").at("zfw"), 12000);
  const json inPounds = json::parse(Load(Plan("kgs", 20), {"--format", "json"}).out);
  EXPECT_EQ(inPounds.at("fuel").at("total"), 4409);
}

TEST_F(CliFlightPlanTest, TextEndsWithThePlansHeaderFuelAndZfw) {
  const ProcessResult result = Load(Plan("lbs", 3));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::vector<std::string> lines = Lines(result.out);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[lines.size() - 4], "");
  EXPECT_EQ(lines[lines.size() - 3], "Flight plan: TST42 EDDM-EDDH, A320, 3 passengers");
  EXPECT_EQ(lines[lines.size() - 2],
            "Plan fuel: block 2,200 lbs, take-off 2,000 lbs, trip 1,500 lbs");
  EXPECT_EQ(lines[lines.size() - 1].rfind("Plan ZFW: 12,000 lbs, difference -", 0), 0u)
      << lines.back();
}

TEST_F(CliFlightPlanTest, LoadsTheCargoAndWarnsOfAnotherAircraftType) {
  std::string plan = Plan("lbs", 3);
  plan.replace(plan.find("<icaocode>A320"), 14, "<icaocode>B744");
  plan.replace(plan.find("<est_zfw>"), 0, "<cargo>500</cargo>");
  const ProcessResult result = Load(plan, {"--format", "json"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err,
            "Warning: The flight plan is for B744, which does not look like Test A320.\n");
  const json document = json::parse(result.out);
  // The cargo goes to the hold, with the passengers' bags.
  EXPECT_EQ(document.at("cargo"), 500);
  EXPECT_EQ(document.at("flight_plan").at("cargo"), 500);
  EXPECT_EQ(document.at("stations")[2].at("weight").get<double>(),
            document.at("totals").at("baggage").get<double>() + 500);
}

TEST_F(CliFlightPlanTest, APlanItCannotUseLoadsNothing) {
  std::string truncated = Plan("lbs", 3);
  truncated.resize(truncated.size() / 2);
  std::string huge = Plan("lbs", 3);
  huge.insert(huge.find("<OFP>"), (16u << 20) + 1, '\n');
  const struct {
    std::string plan;
    std::string message;
  } cases[] = {
      {Plan("lbs", 25), "\": it is for 25 passengers, but Test A320 has 24 seats.\n"},
      {Plan("stones", 3),
       "\": its units <params><units> are \"stones\", which are neither lbs "
       "nor kgs.\n"},
      {truncated, "the file is cut short.\n"},
      {"<html>Not found</html>", "its root element is <html>, not <OFP>).\n"},
      {"<!DOCTYPE OFP SYSTEM \"file:///etc/passwd\"><OFP/>", "entity tricks are refused.\n"},
      {Plan("lbs", -3), "<weights><pax_count> is negative (-3).\n"},
      {huge, "it is larger than 16 MiB, far larger than any flight plan.\n"},
  };
  for (const auto& c : cases) {
    const ProcessResult result = Load(c.plan);
    EXPECT_EQ(result.exitCode, 1) << c.message;
    EXPECT_EQ(result.out, "") << c.message;
    EXPECT_EQ(result.err.rfind("Cannot use the flight plan \"", 0), 0u) << result.err;
    EXPECT_TRUE(result.err.ends_with(c.message)) << result.err;
    EXPECT_EQ(Lines(result.err).size(), 1u) << result.err;
  }
}

TEST_F(CliFlightPlanTest, GoesWithNeitherACountNorAProfileNorFuel) {
  for (const std::vector<std::string>& extra :
       std::vector<std::vector<std::string>>{{"--pax", "3"},
                                             {"--profile", "Weekend"},
                                             {"--fuel", "100"},
                                             {"--fuel", "100", "--trip-fuel", "10"}}) {
    const ProcessResult result = Load(Plan("lbs", 3), extra);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(extra[0] + " cannot go with --simbrief"), std::string::npos)
        << result.err;
  }
  EXPECT_NE(RunCli({"--simbrief", "plan.xml"}).err.find("--simbrief needs --aircraft"),
            std::string::npos);
  const ProcessResult missing =
      RunCli({"--config", folder_.Write("Configs.ini", kAircraft).string(), "--aircraft",
              "Test A320", "--simbrief", (folder_.Path() / "none.xml").string()});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("There is no file \""), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace balvestra::cli
