// Sending a load through SimConnect, against a fake simulator behind a table
// of functions that follows SimConnect's documentation: the variables set,
// the read-back, and what refuses or fails (SimConnect's errors, its
// exceptions, broken and missing answers).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "FakeSimConnect.h"
#include "sim/SimConnectLink.h"

namespace balvestra::sim {
namespace {

using balvestra::testsupport::FakeSimConnect;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The plan numbers stations as aircraft.cfg does, from 0: station_load.1 is
// SimConnect's station 2.
SimLoad CabinLoad() {
  SimLoad load;
  load.stations = {{0, "Pilot", 170, 12, std::nullopt},
                   {1, "Business cabin", 400, 10, std::nullopt},
                   {2, "Coach cabin", 1600, -5, std::nullopt},
                   {3, "Hold", 350, -10, std::nullopt}};
  return load;
}

class SimConnectLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim_.stations = {{"Pilot", 0}, {"Business cabin", 0}, {"Coach cabin", 0}, {"Hold", 0}};
    FakeSimConnect::Current() = &sim_;
  }
  void TearDown() override { FakeSimConnect::Current() = nullptr; }

  SimReport Send(const SimLoad& load = CabinLoad()) {
    SimConnectWait wait;
    wait.polls = 5;
    wait.readBacks = 4;
    wait.sleep = [this](std::chrono::milliseconds) { ++sleeps_; };
    return SendThroughSimConnect(load, FakeSimConnect::Table(), wait, "C:\\Sim\\SimConnect.dll");
  }

  FakeSimConnect sim_;
  int sleeps_ = 0;
};

TEST_F(SimConnectLinkTest, ThePlanStationsAreSetInOneCallAndReadBack) {
  const SimReport report = Send();
  ASSERT_EQ(report.error, "");
  EXPECT_TRUE(report.refusals.empty());
  EXPECT_TRUE(report.sent);
  EXPECT_TRUE(report.warnings.empty()) << report.warnings.front();
  EXPECT_EQ(report.name, "Fake Flight Simulator");
  EXPECT_EQ(report.address, "SimConnect (C:\\Sim\\SimConnect.dll)");
  EXPECT_EQ(sim_.sets, 1);
  EXPECT_THAT(sim_.setNames, ElementsAre("PAYLOAD STATION WEIGHT:1", "PAYLOAD STATION WEIGHT:2",
                                         "PAYLOAD STATION WEIGHT:3", "PAYLOAD STATION WEIGHT:4"));
  EXPECT_EQ(sim_.stations[0].weight, 170);
  EXPECT_EQ(sim_.stations[1].weight, 400);
  EXPECT_EQ(sim_.stations[3].weight, 350);
  ASSERT_EQ(report.stations.size(), 4u);
  EXPECT_EQ(report.stations[1].index, 1);
  EXPECT_EQ(report.stations[1].name, "Business cabin");
  EXPECT_EQ(report.stations[2].weight, 1600);
  EXPECT_EQ(report.stations[3].weight, 350);
  EXPECT_EQ(report.totalWeight, 3000 + 170 + 400 + 1600 + 350);
  EXPECT_FALSE(report.cgArm);
  EXPECT_EQ(sim_.opens, 1);
  EXPECT_EQ(sim_.closes, 1);
}

TEST_F(SimConnectLinkTest, ASlowSimulatorIsReadAgainUntilTheWeightsShow) {
  sim_.lagReads = 3;
  const SimReport report = Send();
  ASSERT_TRUE(report.sent) << report.error;
  EXPECT_TRUE(report.warnings.empty()) << report.warnings.front();
  EXPECT_EQ(report.stations[2].weight, 1600);
  EXPECT_GT(sleeps_, 0);
}

TEST_F(SimConnectLinkTest, WeightsTheSimulatorDoesNotTakeAreWarnedOf) {
  sim_.keepsWeights = true;
  const SimReport report = Send();
  ASSERT_TRUE(report.sent) << report.error;
  EXPECT_THAT(report.warnings,
              ElementsAre("station_load.0 (Pilot): sent 170 lbs, Fake Flight Simulator reads "
                          "back 0 lbs.",
                          "station_load.1 (Business cabin): sent 400 lbs, Fake Flight Simulator "
                          "reads back 0 lbs.",
                          "station_load.2 (Coach cabin): sent 1,600 lbs, Fake Flight Simulator "
                          "reads back 0 lbs.",
                          "station_load.3 (Hold): sent 350 lbs, Fake Flight Simulator reads back "
                          "0 lbs.",
                          "Fake Flight Simulator's total weight is 3,000 lbs, 5,520 lbs was "
                          "expected."));
  EXPECT_EQ(sim_.requests, 2 + 4);  // before, then every read-back try
}

TEST_F(SimConnectLinkTest, AnotherAircraftIsRefusedOrWarnedOfBeforeAnythingIsSent) {
  // One station fewer: the hold is not there.
  sim_.stations.pop_back();
  const SimReport missing = Send();
  EXPECT_EQ(missing.error, "");
  EXPECT_FALSE(missing.sent);
  EXPECT_EQ(sim_.sets, 0);
  EXPECT_THAT(missing.refusals,
              ElementsAre("Fake Flight Simulator's aircraft has no payload station 4 (PAYLOAD "
                          "STATION WEIGHT:4; it has 3) for station_load.3 (Hold)."));
  EXPECT_EQ(sim_.closes, 1);

  // Other names and a station more: sent, with warnings.
  sim_.stations = {
      {"Pilot", 170}, {"Front seats", 0}, {"coach-cabin", 0}, {"Hold", 0}, {"Tail", 0}};
  const SimReport other = Send();
  ASSERT_TRUE(other.sent) << other.error;
  EXPECT_THAT(other.warnings,
              ElementsAre("station_load.1 (Business cabin) is \"Front seats\" in Fake Flight "
                          "Simulator (PAYLOAD STATION NAME:2): is it the aircraft the plan was "
                          "made for?",
                          "Fake Flight Simulator's aircraft has 5 payload stations, the plan 4."));
}

TEST_F(SimConnectLinkTest, FailuresAreToldAndNothingIsSent) {
  struct Case {
    const char* what;
    std::function<void(FakeSimConnect&)> fault;
    const char* error;
  };
  const Case cases[] = {
      {"no simulator", [](FakeSimConnect& sim) { sim.running = false; },
       "No simulator answers through SimConnect (SimConnect_Open: 0x80004005). Start Microsoft "
       "Flight Simulator, Prepar3D or FSX and load an aircraft (not the menus), then send again."},
      {"no answer", [](FakeSimConnect& sim) { sim.answers = false; },
       "No answer through SimConnect within 1 s while reading the station count. Start"},
      {"an exception", [](FakeSimConnect& sim) { sim.exceptionAtRequest = 2; },
       "SimConnect raised the exception DATA_ERROR while reading the payload stations: Fake "
       "Flight Simulator does not give them for this aircraft."},
      {"a short answer", [](FakeSimConnect& sim) { sim.shortBy = 1; },
       "SimConnect's answer with the station count is too short (15 bytes of data, 16 "
       "expected)."},
      {"the simulator quits", [](FakeSimConnect& sim) { sim.quitAtSecondRequest = true; },
       "Fake Flight Simulator closed its SimConnect connection while reading the payload "
       "stations."},
      {"a count that is no count", [](FakeSimConnect& sim) { sim.shownCount = 2.5; },
       "SimConnect's PAYLOAD STATION COUNT is 2.500000: not a number of stations."},
      {"a count beyond any aircraft", [](FakeSimConnect& sim) { sim.shownCount = 1e9; },
       "SimConnect's PAYLOAD STATION COUNT is 1000000000.000000: not a number of stations."},
      {"a set that fails", [](FakeSimConnect& sim) { sim.setFails = true; },
       "SimConnect did not take the weights (SimConnect_SetDataOnSimObject: 0x80004005)."},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    sim_ = FakeSimConnect{};
    SetUp();
    test.fault(sim_);
    const SimReport report = Send();
    EXPECT_THAT(report.error, HasSubstr(test.error));
    EXPECT_FALSE(report.sent);
    EXPECT_TRUE(report.Failed());
    EXPECT_EQ(sim_.stations[1].weight, 0);
    EXPECT_EQ(sim_.closes, sim_.opens);
  }
}

TEST_F(SimConnectLinkTest, AnExceptionAfterTheWeightsWentIsAWarning) {
  sim_.setRaises = true;
  const SimReport report = Send();
  ASSERT_TRUE(report.sent) << report.error;
  EXPECT_THAT(report.warnings,
              ElementsAre("SimConnect raised the exception DATA_ERROR after the weights were "
                          "sent."));
  EXPECT_EQ(report.stations[2].weight, 1600);
}

}  // namespace
}  // namespace balvestra::sim
