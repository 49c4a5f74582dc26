// X-Plane 11 over UDP: the DREF and RREF datagrams byte for byte, answers
// that are not X-Plane's, and a send with its read back against a fake that
// follows X-Plane's documentation on the loopback address.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "FakeXPlane11.h"
#include "platform/UdpSocket.h"
#include "sim/UdpDatagramLink.h"
#include "sim/XPlaneUdpLink.h"

namespace balvestra::sim {
namespace {

using balvestra::testsupport::FakeXPlane11;
using std::chrono::milliseconds;
using ::testing::ElementsAre;

constexpr double kKgPerLb = 0.45359237;
const UdpWait kShort{milliseconds{1000}, milliseconds{1000}};

SimLoad TwoStationLoad() {
  SimLoad load;
  load.stations = {{0, "Pilot", 180, 0, std::nullopt}, {4, "Cargo", 100, 0, std::nullopt}};
  return load;
}

TEST(XPlaneUdpLinkTest, TheDatagramsAreOfXPlanesDocumentedForm) {
  const std::string dref = DrefPacket("sim/flightmodel/weight/m_stations[4]", 45.5f);
  ASSERT_EQ(dref.size(), 509u);
  EXPECT_EQ(dref.substr(0, 5), std::string("DREF\0", 5));
  float value = 0;
  std::memcpy(&value, dref.data() + 5, 4);
  EXPECT_EQ(value, 45.5f);
  EXPECT_EQ(dref.substr(9, 37), std::string("sim/flightmodel/weight/m_stations[4]\0", 37));
  EXPECT_EQ(dref.substr(46), std::string(463, '\0'));

  const std::string rref = RrefPacket("sim/time/paused", 10, 100);
  ASSERT_EQ(rref.size(), 413u);
  EXPECT_EQ(rref.substr(0, 13), std::string("RREF\0\x0a\0\0\0\x64\0\0\0", 13));
  EXPECT_EQ(rref.substr(13, 16), std::string("sim/time/paused\0", 16));
  // A name too long for its field is cut, and still ends in a zero.
  EXPECT_EQ(DrefPacket(std::string(600, 'x'), 1).back(), '\0');
}

TEST(XPlaneUdpLinkTest, OnlyWholeRrefAnswersAreRead) {
  std::string answer = "RREF,";
  const std::int32_t index = 3;
  const float value = 12.5f;
  answer.append(reinterpret_cast<const char*>(&index), 4);
  answer.append(reinterpret_cast<const char*>(&value), 4);
  EXPECT_THAT(*ReadRrefAnswer(answer), ElementsAre(std::pair<int, float>{3, 12.5f}));
  EXPECT_FALSE(ReadRrefAnswer(answer.substr(0, 11)));
  EXPECT_FALSE(ReadRrefAnswer("DATA*" + answer.substr(5)));
  EXPECT_FALSE(ReadRrefAnswer(""));
  const float nan = std::nanf("");
  std::string notANumber = answer.substr(0, 9);
  notANumber.append(reinterpret_cast<const char*>(&nan), 4);
  EXPECT_TRUE(ReadRrefAnswer(notANumber)->empty());
}

TEST(XPlaneUdpLinkTest, TheStationsAreSetInKilogramsAndReadBack) {
  FakeXPlane11 xplane;
  ASSERT_NE(xplane.Port(), 0);
  xplane.Set(FakeXPlane11::Station(1), 50);
  UdpDatagramLink link("127.0.0.1", xplane.Port());
  const SimReport report = SendToXPlane11(TwoStationLoad(), link, "127.0.0.1:1", kShort);
  ASSERT_EQ(report.error, "");
  EXPECT_TRUE(report.refusals.empty());
  EXPECT_TRUE(report.warnings.empty()) << report.warnings[0];
  EXPECT_TRUE(report.sent);
  EXPECT_NEAR(xplane.Value(FakeXPlane11::Station(0)), 180 * kKgPerLb, 1e-3);
  EXPECT_EQ(xplane.Value(FakeXPlane11::Station(1)), 50);
  EXPECT_NEAR(xplane.Value(FakeXPlane11::Station(4)), 100 * kKgPerLb, 1e-3);
  EXPECT_NEAR(xplane.Value("sim/flightmodel/weight/m_fixed"), 50 + 280 * kKgPerLb, 1e-3);
  EXPECT_THAT(xplane.Drefs(), ElementsAre(FakeXPlane11::Station(0), FakeXPlane11::Station(4),
                                          "sim/flightmodel/weight/m_fixed"));
  ASSERT_EQ(report.stations.size(), 2u);
  EXPECT_NEAR(*report.stations[0].weight, 180, 1e-3);
  EXPECT_NEAR(*report.stations[1].weight, 100, 1e-3);
  EXPECT_NEAR(*report.totalWeight, (700 + 50) / kKgPerLb + 280, 0.1);
  // Every subscription is stopped at the end (the fake may take a moment to
  // read the datagrams).
  const auto allStopped = [&xplane] {
    const auto rates = xplane.Rates();
    return !rates.empty() && std::all_of(rates.begin(), rates.end(),
                                         [](const auto& rate) { return rate.second == 0; });
  };
  for (int tries = 0; tries < 100 && !allStopped(); ++tries) {
    std::this_thread::sleep_for(milliseconds{10});
  }
  EXPECT_TRUE(allStopped());
  EXPECT_EQ(xplane.Rates().size(), 12u);
}

TEST(XPlaneUdpLinkTest, APausedSimulatorOrAStationPastTheNinthSendsNothing) {
  FakeXPlane11 paused;
  paused.Set("sim/time/paused", 1);
  UdpDatagramLink pausedLink("127.0.0.1", paused.Port());
  const SimReport refused = SendToXPlane11(TwoStationLoad(), pausedLink, "a:1", kShort);
  EXPECT_FALSE(refused.sent);
  EXPECT_THAT(refused.refusals, ElementsAre("X-Plane is paused: it does not take up new weights "
                                            "while paused. Resume it and send again."));
  EXPECT_TRUE(paused.Drefs().empty());

  FakeXPlane11 xplane;
  SimLoad load = TwoStationLoad();
  load.stations[1].index = 9;
  UdpDatagramLink link("127.0.0.1", xplane.Port());
  EXPECT_THAT(SendToXPlane11(load, link, "a:1", kShort).refusals,
              ElementsAre("X-Plane has no payload station 9 for station_load.9 (Cargo) "
                          "(sim/flightmodel/weight/m_stations has 9, 0 to 8)."));
  EXPECT_TRUE(xplane.Drefs().empty());
}

TEST(XPlaneUdpLinkTest, SilenceAtThePortIsToldWithHowToStartXPlane) {
  int silentPort = 0;
  {
    const auto socket = platform::UdpSocket::OnLoopback();
    ASSERT_TRUE(socket);
    silentPort = socket->Port();
  }
  UdpDatagramLink link("127.0.0.1", silentPort);
  const SimReport report = SendToXPlane11(TwoStationLoad(), link, "127.0.0.1:49000",
                                          {milliseconds{300}, milliseconds{300}});
  EXPECT_FALSE(report.sent);
  EXPECT_EQ(report.error,
            "X-Plane 11 does not answer at 127.0.0.1:49000 (no datarefs came back within 1 s). "
            "Start X-Plane with its UDP port 49000 (Settings, Network: \"Receive port\"), or give "
            "its address as --send xplane11:HOST:PORT.");
}

}  // namespace
}  // namespace balvestra::sim
