// Sending a load into X-Plane 12 over its local web API, against a fake that
// follows the API's documentation: the requests, the kilograms, the read
// back, and what refuses or fails.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FakeXPlane.h"
#include "InProcessTransport.h"
#include "sim/XPlaneWebLink.h"

namespace balvestra::sim {
namespace {

using balvestra::testsupport::FakeXPlane;
using balvestra::testsupport::InProcessTransport;
using balvestra::testsupport::ReceivedRequest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr double kKgPerLb = 0.45359237;

SimLoad TwoStationLoad() {
  SimLoad load;
  load.stations = {{0, "Pilot", 180, 0, std::nullopt}, {2, "Cargo", 100, 0, std::nullopt}};
  return load;
}

TEST(XPlaneWebLinkTest, TheStationsGoInKilogramsInOnePatchAndAreReadBack) {
  FakeXPlane sim;
  sim.stationsKg[1] = 50;  // a station the plan leaves alone keeps its weight
  InProcessTransport transport([&](const ReceivedRequest& request) { return sim.Answer(request); });
  const SimReport report = SendToXPlane12(TwoStationLoad(), transport, "127.0.0.1:8086");
  ASSERT_EQ(report.error, "");
  EXPECT_TRUE(report.refusals.empty());
  EXPECT_TRUE(report.sent);
  EXPECT_EQ(report.name, "X-Plane 12");
  EXPECT_NEAR(sim.stationsKg[0], 180 * kKgPerLb, 1e-9);
  EXPECT_EQ(sim.stationsKg[1], 50);
  EXPECT_NEAR(sim.stationsKg[2], 100 * kKgPerLb, 1e-9);
  EXPECT_NEAR(sim.fixedKg, 50 + 280 * kKgPerLb, 1e-9);
  ASSERT_EQ(report.stations.size(), 2u);
  EXPECT_NEAR(*report.stations[0].weight, 180, 1e-9);
  EXPECT_NEAR(*report.stations[1].weight, 100, 1e-9);
  EXPECT_NEAR(*report.totalWeight, (700 + 50) / kKgPerLb + 280, 1e-6);
  EXPECT_FALSE(report.cgArm);
  std::vector<std::string> requests;
  for (const ReceivedRequest& request : transport.requests) {
    requests.push_back(request.method + " " + request.target);
  }
  EXPECT_THAT(requests,
              ElementsAre("GET /api/v1/datarefs?filter[name]=sim/flightmodel/weight/m_stations"
                          "&filter[name]=sim/flightmodel/weight/m_fixed&filter[name]=sim/"
                          "flightmodel/weight/m_total&filter[name]=sim/time/paused",
                          "GET /api/v1/datarefs/1001/value", "GET /api/v1/datarefs/1004/value",
                          "PATCH /api/v1/datarefs/1001/value", "PATCH /api/v1/datarefs/1002/value",
                          "GET /api/v1/datarefs/1001/value", "GET /api/v1/datarefs/1003/value"));
  EXPECT_EQ(StationsRequest(1001, {1.5, 0}).body, R"({"data":[1.5,0.0]})");
}

TEST(XPlaneWebLinkTest, APausedSimulatorOrAMissingStationSendsNothing) {
  FakeXPlane paused;
  paused.paused = 1;
  FakeXPlane small;
  small.stationsKg.resize(2);
  for (FakeXPlane* sim : {&paused, &small}) {
    InProcessTransport transport(
        [&](const ReceivedRequest& request) { return sim->Answer(request); });
    const SimReport report = SendToXPlane12(TwoStationLoad(), transport, "127.0.0.1:8086");
    EXPECT_FALSE(report.sent);
    ASSERT_EQ(report.refusals.size(), 1u);
    for (const ReceivedRequest& request : transport.requests) EXPECT_NE(request.method, "PATCH");
  }
  InProcessTransport transport(
      [&](const ReceivedRequest& request) { return small.Answer(request); });
  EXPECT_THAT(SendToXPlane12(TwoStationLoad(), transport, "a:1").refusals,
              ElementsAre("X-Plane's aircraft has no payload station 2 "
                          "(sim/flightmodel/weight/m_stations has 2) for station_load.2 (Cargo)."));
}

TEST(XPlaneWebLinkTest, NoAnswerAnotherServerOrBlockedTrafficIsTold) {
  FakeXPlane blocked;
  blocked.trafficDisabled = true;
  struct Case {
    const char* label;
    std::function<std::string(const ReceivedRequest&)> answer;
    std::string error;
  };
  const std::string hint =
      "Start X-Plane 12.1.1 or later with its web API allowed (Settings, Network: incoming "
      "traffic not disabled), on port 8086 (X-Plane --web_server_port=8086), or give its "
      "address as --send xplane:HOST:PORT.";
  const Case cases[] = {
      {"not running", [](const ReceivedRequest&) { return std::string(); },
       "X-Plane does not answer at 127.0.0.1:8086 (connection refused). " + hint},
      {"FlightGear instead",
       [](const ReceivedRequest&) { return testsupport::HttpAnswer("{}", 404, "Not Found"); },
       "The answer at 127.0.0.1:8086 is not X-Plane's web API (HTTP status 404). " + hint},
      {"no stations",
       [](const ReceivedRequest&) { return testsupport::HttpAnswer(R"({"data":[]})"); },
       "The answer at 127.0.0.1:8086 is not X-Plane's web API (it has no "
       "sim/flightmodel/weight/m_stations). " +
           hint},
      {"wrong types",
       [](const ReceivedRequest& request) {
         return testsupport::HttpAnswer(
             request.target.find('?') != std::string::npos
                 ? R"({"data":[{"id":1,"name":"sim/flightmodel/weight/m_stations"}]})"
                 : R"({"data":["a",{}]})");
       },
       "The answer at 127.0.0.1:8086 is not X-Plane's web API (sim/flightmodel/weight/m_stations "
       "is no array of numbers). " +
           hint},
      {"blocked", [&](const ReceivedRequest& request) { return blocked.Answer(request); },
       "X-Plane at 127.0.0.1:8086 refuses its web API (incoming traffic is disabled in Settings, "
       "Network)."},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.label);
    InProcessTransport transport(test.answer);
    const SimReport report = SendToXPlane12(TwoStationLoad(), transport, "127.0.0.1:8086");
    EXPECT_EQ(report.error, test.error);
    EXPECT_FALSE(report.sent);
  }
}

}  // namespace
}  // namespace balvestra::sim
