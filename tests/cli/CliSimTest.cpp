// balvestra-cli --send flightgear and --stations-from flightgear against a
// fake of FlightGear's property server on the loopback address: the bytes a
// script reads, the request FlightGear gets, and the failures.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "CliProcess.h"
#include "FakeFlightGear.h"
#include "FakeHttpServer.h"
#include "FakeXPlane.h"
#include "FakeXPlane11.h"

namespace balvestra::cli {
namespace {

using balvestra::testsupport::FakeFlightGear;
using balvestra::testsupport::FakeHttpServer;
using balvestra::testsupport::ReceivedRequest;
using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::Not;
using testsupport::ProcessResult;
using testsupport::RunCli;
using testsupport::TempFolder;

// The plan's arms in FlightGear's terms: inches aft of the origin, the datum.
constexpr const char* kConfigs =
    "[Misc]\nNumOfAircraft=2\n\n"
    "[1]\nName=Test Jet\nFirst=0\nBusiness=4\nCoach=20\n"
    "Station1=station_load.1 = 0, 10.0, 0.0, 2.0, Business cabin, 0 | Business 4\n"
    "Station2=station_load.2 = 0.000, -5.0, 0.0, 2.0, Coach cabin, 0 | Coach 20\n"
    "Station3=station_load.3 = 0.0, -10.0, 0.0, -2.0 ; Hold | Baggage 100\n"
    "EmptyWeight=10000\nEmptyArm=-2.5\n\n"
    "[2]\nName=No Plan\nFirst=0\nBusiness=0\nCoach=20\n";

FakeFlightGear TestJet() {
  FakeFlightGear sim;
  sim.stations = {{1, "Business cabin", 0, 2000, -120},
                  {2, "Coach cabin", 0, 8000, 60},
                  {3, "Hold", 0, 5000, 120}};
  sim.emptyWeight = 10000;
  sim.emptyCgIn = 30;
  return sim;
}

class CliSimTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server_.Listening()); }

  ProcessResult Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--config", folder_.Write("Configs.ini", kConfigs).string()});
    return RunCli(args);
  }

  std::string Target() const { return "flightgear:127.0.0.1:" + std::to_string(server_.Port()); }
  std::string Address() const { return "127.0.0.1:" + std::to_string(server_.Port()); }

  std::vector<std::string> Posts() const {
    std::vector<std::string> bodies;
    for (const ReceivedRequest& request : server_.Requests()) {
      if (request.method == "POST") bodies.push_back(request.body);
    }
    return bodies;
  }

  FakeFlightGear sim_ = TestJet();
  FakeHttpServer server_{[this](const ReceivedRequest& request) { return sim_.Answer(request); }};
  TempFolder folder_;
};

TEST_F(CliSimTest, JsonGetsTheSimulatorsFiguresBesideTheSheets) {
  const ProcessResult result =
      Run({"--aircraft", "Test Jet", "--seed", "7", "--format", "json", "--send", Target()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const json document = json::parse(result.out);
  const json& simulator = document.at("simulator");
  EXPECT_EQ(simulator.at("name"), "FlightGear");
  EXPECT_EQ(simulator.at("address"), Address());
  EXPECT_EQ(simulator.at("sent"), true);
  ASSERT_EQ(simulator.at("stations").size(), 3u);
  double payload = 0;
  std::string posted = R"({"name":"payload","children":[)";
  for (std::size_t at = 0; at < 3; ++at) {
    const json& own = document.at("stations").at(at);
    EXPECT_EQ(simulator["stations"][at].at("index"), own.at("index"));
    EXPECT_EQ(simulator["stations"][at].at("weight"), own.at("weight"));
    payload += own.at("weight").get<double>();
    posted += std::string(at ? "," : "") + R"({"name":"weight","index":)" +
              std::to_string(own.at("index").get<int>()) +
              R"(,"children":[{"name":"weight-lb","value":)" +
              json(own.at("weight").get<double>()).dump() + "}]}";
  }
  EXPECT_EQ(Posts(), std::vector<std::string>{posted + "]}"});
  EXPECT_GT(payload, 0);
  EXPECT_EQ(simulator.at("total_weight"), document.at("zfw"));
  EXPECT_EQ(simulator.at("cg_arm"), document.at("cg_arm"));
  EXPECT_EQ(simulator.at("warnings"), json::array());
  // In the bytes: after the sheet's keys, in the documented order.
  const std::regex keys(
      "\"warnings\": \\[\\],\n  \"simulator\": \\{\n    \"name\": \"FlightGear\",\n"
      "    \"address\": \"127\\.0\\.0\\.1:[0-9]+\",\n    \"sent\": true,\n    \"stations\": \\[\n"
      "      \\{\n        \"index\": 1,\n        \"weight\": [0-9]+\n      \\},");
  EXPECT_TRUE(std::regex_search(result.out, keys)) << result.out;
}

TEST_F(CliSimTest, TextEndsWithTheSimulatorBlockAndIsOtherwiseUnchanged) {
  const ProcessResult plain = Run({"--aircraft", "Test Jet", "--seed", "7", "--units", "kg"});
  const ProcessResult sent =
      Run({"--aircraft", "Test Jet", "--seed", "7", "--units", "kg", "--send", Target()});
  ASSERT_EQ(sent.exitCode, 0) << sent.err;
  ASSERT_EQ(sent.out.substr(0, plain.out.size()), plain.out);
  const std::string block = sent.out.substr(plain.out.size());
  const std::regex form(
      "\nSimulator: FlightGear at 127\\.0\\.0\\.1:[0-9]+\n"
      "station_load\\.1 \\(Business cabin\\): ([0-9,.]+ kg) \\(Balvestra: \\1\\)\n"
      "station_load\\.2 \\(Coach cabin\\): ([0-9,.]+ kg) \\(Balvestra: \\2\\)\n"
      "station_load\\.3 \\(Hold\\): ([0-9,.]+ kg) \\(Balvestra: \\3\\)\n"
      "Total Weight: ([0-9,.]+ kg) \\(Balvestra's zero fuel weight: \\4\\)\n"
      "CG: (-?[0-9.]+ ft) \\(Balvestra's ZFW CG: \\5\\)\n");
  EXPECT_TRUE(std::regex_match(block, form)) << block;
}

TEST_F(CliSimTest, NoSimulatorAtTheAddressIsToldWithHowToStartItAndExitsOne) {
  int closedPort = 0;
  {
    const auto listener = platform::TcpListener::OnLoopback();
    ASSERT_TRUE(listener);
    closedPort = listener->Port();
  }
  const std::string port = std::to_string(closedPort);
  const ProcessResult result =
      Run({"--aircraft", "Test Jet", "--seed", "7", "--send", "flightgear:" + port});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "FlightGear does not answer at 127.0.0.1:" + port +
                            " (connection refused). Start FlightGear with its property server, "
                            "e.g. fgfs --httpd=" +
                            port +
                            " (in the launcher: Settings, Additional Settings), or give its "
                            "address as --send flightgear:HOST:PORT.\n");
  EXPECT_THAT(result.out,
              HasSubstr("\nSimulator: FlightGear at 127.0.0.1:" + port + "\nNothing was sent.\n"));
}

TEST_F(CliSimTest, ARefusedLoadSendsNothingAndSaysWhy) {
  sim_.stations[2].maxPounds = 1;
  const ProcessResult result =
      Run({"--aircraft", "Test Jet", "--seed", "7", "--format", "json", "--send", Target()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.err, HasSubstr("Refused: station_load.3 (Hold): "));
  EXPECT_THAT(result.err, HasSubstr(" is more than FlightGear's limit of 1 lbs "
                                    "(/payload/weight[3]/max-lb).\nNothing was sent to "
                                    "FlightGear.\n"));
  EXPECT_TRUE(Posts().empty());
  const json simulator = json::parse(result.out).at("simulator");
  EXPECT_EQ(simulator.at("sent"), false);
  EXPECT_EQ(simulator.at("refusals").size(), 1u);
}

TEST_F(CliSimTest, AnAircraftWithoutAPlanSendsNothing) {
  const ProcessResult result = Run({"--aircraft", "No Plan", "--seed", "7", "--send", Target()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err,
            "Nothing was sent: No Plan has no station plan in Configs.ini (Station1=, "
            "Station2=, ...); --stations-from flightgear makes one from the running aircraft.\n");
  EXPECT_TRUE(server_.Requests().empty());
  // The other simulators do not tell their stations: the aircraft's file does.
  const ProcessResult xplane =
      Run({"--aircraft", "No Plan", "--seed", "7", "--send", "xplane:127.0.0.1:1"});
  EXPECT_EQ(xplane.exitCode, 1);
  EXPECT_EQ(xplane.err,
            "Nothing was sent: No Plan has no station plan in Configs.ini (Station1=, "
            "Station2=, ...); --stations-from FILE makes one from the aircraft's aircraft.cfg or "
            "flight_model.cfg.\n");
}

TEST_F(CliSimTest, TheOptionsAreCheckedBeforeAnythingIsSent) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      {{"--aircraft", "Test Jet", "--send", "prepar3d"},
       "--send: \"prepar3d\" is not flightgear, xplane, xplane11 or simconnect (msfs, p3d, "
       "fsx)"},
      {{"--aircraft", "Test Jet", "--send", "msfs:127.0.0.1:500"},
       "--send: \"msfs:127.0.0.1:500\": SimConnect takes no address"},
      {{"--aircraft", "Test Jet", "--send", "flightgear:localhost:0"},
       "--send: \"flightgear:localhost:0\": the port is not a whole number from 1 to 65535"},
      {{"--send", "flightgear"}, "give --list or --aircraft NAME"},
      {{"--aircraft", "Test Jet", "--board-minutes", "5"}, "--board-minutes needs --send"},
      {{"--aircraft", "Test Jet", "--deboard"}, "--deboard needs --send"},
      {{"--aircraft", "Test Jet", "--send", "flightgear", "--board-minutes", "121"},
       "--board-minutes: \"121\" is not a number of minutes from 0 to 120"},
      {{"--aircraft", "Test Jet", "--stations-from", "flightgear", "--send", "flightgear"},
       "--send cannot go with --stations-from"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.error);
    const ProcessResult result = Run(test.args);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err, HasSubstr(test.error));
  }
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(CliSimTest, StationsFromFlightGearMakeAPlanOfTheRunningAircraft) {
  sim_.stations[0].weight = 12.5;
  sim_.stations[2].maxPounds.reset();
  const ProcessResult result = Run({"--aircraft", "Test Jet", "--stations-from", Target()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out,
            "; The seats of these stations, in place of the section's First=, Business= and "
            "Coach=:\nFirst=0\nBusiness=4\nCoach=20\n"
            "Station1=station_load.1 = 12.5, 10.000, 0.000, 0.000, Business cabin | Business 4 "
            "max 2000\n"
            "Station2=station_load.2 = 0.0, -5.000, 0.000, 0.000, Coach cabin | Coach 20 max 8000\n"
            "Station3=station_load.3 = 0.0, -10.000, 0.000, 0.000, Hold | Baggage 100\n"
            "; The aircraft's figures: add EmptyWeight= (lbs), EmptyArm= (ft forward of the "
            "flight model's origin, its inches aft / -12), MAC= and CGLimits= from the aircraft's "
            "documents\n");
}

// The json has the keys of --stations-from FILE's, in its order, with "file"
// null and the simulator named; the block is the one the text prints.
TEST_F(CliSimTest, StationsFromFlightGearAsJsonAreTheFilesFormWithTheSimulatorNamed) {
  sim_.stations[0].weight = 12.5;
  sim_.stations[2].maxPounds.reset();
  const ProcessResult text = Run({"--aircraft", "Test Jet", "--stations-from", Target()});
  const ProcessResult result =
      Run({"--aircraft", "Test Jet", "--stations-from", Target(), "--format", "json"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const json document = json::parse(result.out);
  std::vector<std::string> keys;
  const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(result.out);
  for (const auto& [key, value] : ordered.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"aircraft", "file", "simulator", "seats", "stations",
                                            "figures", "tanks", "fuel", "notes", "block"}));
  EXPECT_EQ(document.at("aircraft"), "Test Jet");
  // The payload stations are all the running aircraft gives: no tanks, no fuel type.
  EXPECT_EQ(document.at("tanks"), json::array());
  EXPECT_EQ(document.at("fuel"), nullptr);
  EXPECT_EQ(document.at("file"), nullptr);
  EXPECT_EQ(document.at("simulator"), json({{"name", "FlightGear"}, {"address", Address()}}));
  EXPECT_EQ(document.at("seats"), json({{"first", 0}, {"business", 4}, {"coach", 20}}));
  EXPECT_EQ(document.at("block"), text.out);
  const json& stations = document.at("stations");
  ASSERT_EQ(stations.size(), 3u);
  EXPECT_EQ(stations[0].at("key"), "Station1");
  EXPECT_EQ(stations[0].at("index"), 1);
  EXPECT_EQ(stations[0].at("name"), "Business cabin");
  EXPECT_EQ(stations[0].at("carries"), "business");
  EXPECT_EQ(stations[0].at("seats"), 4);
  EXPECT_EQ(stations[0].at("max"), 2000);
  EXPECT_EQ(stations[0].at("weight"), 12.5);
  EXPECT_EQ(stations[0].at("arm"), 10);
  EXPECT_EQ(stations[0].at("line"), "station_load.1 = 12.5, 10.000, 0.000, 0.000, Business cabin");
  EXPECT_EQ(stations[1].at("max"), 8000);
  EXPECT_EQ(stations[2].at("carries"), "baggage");
  EXPECT_EQ(stations[2].at("max"), nullptr);
  EXPECT_EQ(document.at("notes"),
            json::array({"The aircraft's figures: add EmptyWeight= (lbs), EmptyArm= (ft forward "
                         "of the flight model's origin, its inches aft / -12), MAC= and "
                         "CGLimits= from the aircraft's documents"}));
  for (const auto& [key, value] : document.at("figures").items()) {
    EXPECT_EQ(value, nullptr) << key << ": FlightGear tells none of the aircraft's figures";
  }
  // In the bytes: two-space indents, the simulator after the file.
  EXPECT_THAT(result.out, HasSubstr("{\n  \"aircraft\": \"Test Jet\",\n  \"file\": null,\n"
                                    "  \"simulator\": {\n    \"name\": \"FlightGear\",\n"));
}

TEST_F(CliSimTest, BoardingSendsTheLoadInStepsAndDeboardingTakesItOffAgain) {
  const ProcessResult boarded = Run({"--aircraft", "Test Jet", "--seed", "7", "--format", "json",
                                     "--send", Target(), "--board-minutes", "0.02"});
  ASSERT_EQ(boarded.exitCode, 0) << boarded.err;
  const json document = json::parse(boarded.out);
  double total = 0;
  for (const json& station : document.at("stations")) total += station.at("weight").get<double>();
  const std::regex steps(
      "Boarding: step 1 of 2, ([0-9,]+) lbs sent\nBoarding: step 2 of 2, ([0-9,]+) lbs sent\n");
  std::smatch match;
  ASSERT_TRUE(std::regex_match(boarded.err, match, steps)) << boarded.err;
  EXPECT_EQ(std::stod(std::regex_replace(match[2].str(), std::regex(","), "")), total);
  EXPECT_LT(std::stod(std::regex_replace(match[1].str(), std::regex(","), "")), total);
  ASSERT_EQ(Posts().size(), 2u);
  for (std::size_t at = 0; at < 3; ++at) {
    EXPECT_EQ(sim_.stations[at].weight, document["stations"][at]["weight"].get<double>());
  }

  const ProcessResult deboarded =
      Run({"--aircraft", "Test Jet", "--seed", "7", "--send", Target(), "--deboard"});
  ASSERT_EQ(deboarded.exitCode, 0) << deboarded.err;
  EXPECT_THAT(deboarded.err, HasSubstr("Deboarding: step 2 of 2, 0 lbs sent\n"));
  for (const auto& station : sim_.stations) EXPECT_EQ(station.weight, 0) << station.name;
}

TEST_F(CliSimTest, XPlaneTwelveGetsTheStationsInKilogramsOverItsWebApi) {
  balvestra::testsupport::FakeXPlane xplane;
  FakeHttpServer server([&](const ReceivedRequest& request) { return xplane.Answer(request); });
  const std::string port = std::to_string(server.Port());
  const ProcessResult result = Run({"--aircraft", "Test Jet", "--seed", "7", "--format", "json",
                                    "--send", "xplane:127.0.0.1:" + port});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const json document = json::parse(result.out);
  const json& simulator = document.at("simulator");
  EXPECT_EQ(simulator.at("name"), "X-Plane 12");
  EXPECT_EQ(simulator.at("address"), "127.0.0.1:" + port);
  for (std::size_t at = 0; at < 3; ++at) {
    const json& own = document.at("stations").at(at);
    const double pounds = own.at("weight").get<double>();
    EXPECT_NEAR(xplane.stationsKg[own.at("index").get<std::size_t>()], pounds * 0.45359237, 1e-3);
    EXPECT_EQ(simulator["stations"][at].at("weight"), own.at("weight"));
  }
  EXPECT_EQ(simulator.at("cg_arm"), nullptr);
}

TEST_F(CliSimTest, XPlaneElevenGetsTheStationsOverUdp) {
  balvestra::testsupport::FakeXPlane11 xplane;
  const std::string port = std::to_string(xplane.Port());
  const ProcessResult result =
      Run({"--aircraft", "Test Jet", "--seed", "7", "--send", "xplane11:127.0.0.1:" + port});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_THAT(result.out, HasSubstr("\nSimulator: X-Plane 11 at 127.0.0.1:" + port +
                                    "\nstation_load.1 (Business cabin): "));
  EXPECT_GT(xplane.Value(balvestra::testsupport::FakeXPlane11::Station(2)), 0);
}

// Linux has no SimConnect: the option says so, sends nothing and exits 1. (The
// Windows build sends through a SimConnect.dll of our own under Wine:
// tests/windows/simconnect-send-test.sh.)
TEST_F(CliSimTest, SimConnectIsNotAvailableOnLinuxAndSaysSo) {
  for (const char* word : {"simconnect", "msfs"}) {
    SCOPED_TRACE(word);
    const ProcessResult result = Run({"--aircraft", "Test Jet", "--seed", "7", "--send", word});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              "SimConnect is not available here: it exists only on Windows, for Microsoft "
              "Flight Simulator, Prepar3D and FSX. Send to FlightGear or X-Plane, or write the "
              "load into the aircraft's file.\n");
    EXPECT_THAT(result.out,
                HasSubstr("\nSimulator: SimConnect at this computer\nNothing was sent.\n"));
  }
}

}  // namespace
}  // namespace balvestra::cli
