// Sending a load into FlightGear and reading it back, against a fake of its
// property server answering in-process: the requests sent, the figures read
// back, and what refuses or warns before anything is sent.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "FakeFlightGear.h"
#include "InProcessTransport.h"
#include "sim/FlightGearLink.h"

namespace balvestra::sim {
namespace {

using balvestra::testsupport::FakeFlightGear;
using balvestra::testsupport::FakeStation;
using balvestra::testsupport::InProcessTransport;
using balvestra::testsupport::ReceivedRequest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

FakeFlightGear TwoStationAircraft() {
  FakeFlightGear sim;
  sim.stations = {{0, "Pilot", 0, 300, 37}, {1, "Baggage", 0, 120, 95}};
  return sim;
}

SimLoad TwoStationLoad() {
  SimLoad load;
  load.stations = {{0, "Pilot", 180, -37.0 / 12, 300}, {1, "Baggage", 60, -95.0 / 12, 120}};
  return load;
}

const ReadBackWait kAtOnce{20, std::chrono::milliseconds{0}, nullptr};

TEST(FlightGearLinkTest, TheWeightsGoInOneRequestOfFlightGearsOwnForm) {
  EXPECT_EQ(WeightsRequest(TwoStationLoad()).body,
            R"({"name":"payload","children":[)"
            R"({"name":"weight","index":0,"children":[{"name":"weight-lb","value":180.0}]},)"
            R"({"name":"weight","index":1,"children":[{"name":"weight-lb","value":60.0}]}]})");
  EXPECT_EQ(WeightsRequest(TwoStationLoad()).method, "POST");
  EXPECT_EQ(WeightsRequest(TwoStationLoad()).target, "/json/");
}

TEST(FlightGearLinkTest, ASendReadsTheStationsTheTotalAndTheCgBack) {
  FakeFlightGear sim = TwoStationAircraft();
  sim.lagReads = 2;  // the flight model takes the weights up two reads later
  InProcessTransport transport([&](const ReceivedRequest& request) { return sim.Answer(request); });
  const SimReport report = SendToFlightGear(TwoStationLoad(), transport, "127.0.0.1:8080", kAtOnce);
  ASSERT_TRUE(report.error.empty()) << report.error;
  EXPECT_TRUE(report.refusals.empty());
  EXPECT_TRUE(report.warnings.empty()) << report.warnings[0];
  EXPECT_TRUE(report.sent);
  EXPECT_EQ(report.name, "FlightGear");
  EXPECT_EQ(report.address, "127.0.0.1:8080");
  ASSERT_EQ(report.stations.size(), 2u);
  EXPECT_EQ(report.stations[0].weight, 180.0);
  EXPECT_EQ(report.stations[1].weight, 60.0);
  ASSERT_TRUE(report.totalWeight);
  EXPECT_DOUBLE_EQ(*report.totalWeight, 1500 + 180 + 60);
  ASSERT_TRUE(report.cgArm);
  EXPECT_DOUBLE_EQ(*report.cgArm, -(1500.0 * 40 + 180 * 37 + 60 * 95) / 1740 / 12);
  std::vector<std::string> targets;
  for (const ReceivedRequest& request : transport.requests) {
    targets.push_back(request.method + " " + request.target);
  }
  EXPECT_THAT(targets, ElementsAre("GET /json/payload?d=2", "GET /json/sim/freeze/clock",
                                   "GET /json/fdm/jsbsim/inertia?d=1", "POST /json/",
                                   "GET /json/payload?d=2", "GET /json/fdm/jsbsim/inertia?d=1",
                                   "GET /json/payload?d=2", "GET /json/fdm/jsbsim/inertia?d=1",
                                   "GET /json/payload?d=2", "GET /json/fdm/jsbsim/inertia?d=1"));
}

TEST(FlightGearLinkTest, AFlightModelThatNeverTakesTheWeightsUpIsToldAfterABoundedWait) {
  FakeFlightGear sim = TwoStationAircraft();
  sim.lagReads = 1000;
  InProcessTransport transport([&](const ReceivedRequest& request) { return sim.Answer(request); });
  int sleeps = 0;
  const ReadBackWait wait{5, std::chrono::milliseconds{100}, [&](std::chrono::milliseconds pause) {
                            EXPECT_EQ(pause.count(), 100);
                            ++sleeps;
                          }};
  const SimReport report = SendToFlightGear(TwoStationLoad(), transport, "127.0.0.1:8080", wait);
  EXPECT_TRUE(report.sent);
  EXPECT_EQ(sleeps, 4);
  EXPECT_THAT(report.warnings,
              ElementsAre("FlightGear's flight model did not take up the new weights in time: its "
                          "total weight is 1,500 lbs, 1,740 lbs was expected."));
}

TEST(FlightGearLinkTest, WhatWouldDoHarmIsRefusedBeforeAnythingIsSent) {
  struct Case {
    const char* label;
    std::function<void(FakeFlightGear&)> change;
    std::string refusal;
  };
  const Case cases[] = {
      {"a station FlightGear lacks", [](FakeFlightGear& sim) { sim.stations.pop_back(); },
       "FlightGear's aircraft has no payload station /payload/weight[1] for station_load.1 "
       "(Baggage)."},
      {"over max-lb", [](FakeFlightGear& sim) { sim.stations[1].maxPounds = 50; },
       "station_load.1 (Baggage): 60 lbs is more than FlightGear's limit of 50 lbs "
       "(/payload/weight[1]/max-lb)."},
      {"paused", [](FakeFlightGear& sim) { sim.paused = true; },
       "FlightGear is paused: its flight model does not take up new weights while paused. "
       "Resume it (p) and send again."},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.label);
    FakeFlightGear sim = TwoStationAircraft();
    test.change(sim);
    InProcessTransport transport(
        [&](const ReceivedRequest& request) { return sim.Answer(request); });
    const SimReport report =
        SendToFlightGear(TwoStationLoad(), transport, "127.0.0.1:8080", kAtOnce);
    EXPECT_THAT(report.refusals, ElementsAre(test.refusal));
    EXPECT_FALSE(report.sent);
    EXPECT_TRUE(report.Failed());
    EXPECT_EQ(sim.Posts(), 0);
  }
}

TEST(FlightGearLinkTest, ADifferentAircraftIsWarnedOfAndStillLoaded) {
  FakeFlightGear sim = TwoStationAircraft();
  sim.stations[0].name = "Captain's seat";
  sim.stations[1].armIn = 96;
  sim.stations.push_back({2, "Cargo", 0, 100, 120});
  sim.jsbsim = false;
  InProcessTransport transport([&](const ReceivedRequest& request) { return sim.Answer(request); });
  const SimReport report = SendToFlightGear(TwoStationLoad(), transport, "127.0.0.1:8080", kAtOnce);
  EXPECT_TRUE(report.sent);
  EXPECT_THAT(report.warnings,
              ElementsAre("station_load.0 (Pilot) is \"Captain's seat\" in FlightGear: is it the "
                          "aircraft the plan was made for?",
                          "station_load.1 (Baggage) stands at -8.00 ft in FlightGear, at -7.92 ft "
                          "in the plan.",
                          "FlightGear's aircraft has 3 payload stations, the plan 2.",
                          "FlightGear reports no total weight and CG (/fdm/jsbsim/inertia): only "
                          "the stations were read back."));
  EXPECT_FALSE(report.totalWeight);
}

TEST(FlightGearLinkTest, NoAnswerAndAnswersThatAreNotFlightGearsNameTheAddressAndTheWayToStartIt) {
  const std::string start =
      "Start FlightGear with its property server, e.g. fgfs --httpd=5500 (in the launcher: "
      "Settings, Additional Settings), or give its address as --send flightgear:HOST:PORT.";
  struct Case {
    const char* label;
    std::string answer;
    std::string error;
  };
  const Case cases[] = {
      {"not running", "",
       "FlightGear does not answer at 10.1.1.1:5500 (connection refused). " + start},
      {"a web page", balvestra::testsupport::HttpAnswer("<html></html>"),
       "The answer at 10.1.1.1:5500 is not FlightGear's property server (no property JSON for "
       "/payload). " +
           start},
      {"another server's error", balvestra::testsupport::HttpAnswer("", 500, "Oops"),
       "The answer at 10.1.1.1:5500 is not FlightGear's property server (HTTP status 500 for "
       "/payload). " +
           start},
      {"not HTTP", "SSH-2.0-OpenSSH_9.2\r\n\r\n",
       "The answer at 10.1.1.1:5500 is not FlightGear's property server (not an HTTP answer). " +
           start},
      {"no payload", balvestra::testsupport::HttpAnswer("{}", 404, "Not Found"),
       "FlightGear at 10.1.1.1:5500 has no payload stations (/payload): its aircraft cannot be "
       "loaded from here."},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.label);
    InProcessTransport transport([&](const ReceivedRequest&) { return test.answer; });
    const SimReport report =
        SendToFlightGear(TwoStationLoad(), transport, "10.1.1.1:5500", kAtOnce);
    EXPECT_EQ(report.error, test.error);
    EXPECT_FALSE(report.sent);
    EXPECT_EQ(transport.requests.size(), 1u);
  }
}

TEST(FlightGearLinkTest, TheStationsOfTheRunningAircraftReadInIndexOrderWithTheirArms) {
  FakeFlightGear sim;
  sim.stations = {{3, "Baggage", 20, 120, 95}, {0, "Pilot", 170, 300, std::nullopt}};
  InProcessTransport transport([&](const ReceivedRequest& request) { return sim.Answer(request); });
  std::string error;
  const auto stations = ReadFlightGearStations(transport, "127.0.0.1:8080", error);
  ASSERT_TRUE(stations) << error;
  ASSERT_EQ(stations->size(), 2u);
  EXPECT_EQ((*stations)[0].index, 0);
  EXPECT_EQ((*stations)[0].name, "Pilot");
  EXPECT_EQ((*stations)[0].weight, 170);
  EXPECT_FALSE((*stations)[0].longitudinal);
  EXPECT_EQ((*stations)[1].index, 3);
  EXPECT_EQ((*stations)[1].maxPounds, 120);
  EXPECT_DOUBLE_EQ(*(*stations)[1].longitudinal, -95.0 / 12);
}

}  // namespace
}  // namespace balvestra::sim
