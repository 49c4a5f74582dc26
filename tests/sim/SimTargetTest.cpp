// What --send and --stations-from take as a simulator's address.

#include <gtest/gtest.h>

#include "sim/SimTarget.h"

namespace balvestra::sim {
namespace {

TEST(SimTargetTest, TheAddressDefaultsToTheLoopbackAndTheSimulatorsOwnPort) {
  struct Case {
    const char* text;
    SimKind kind;
    const char* address;
  };
  const Case cases[] = {
      {"flightgear", SimKind::FlightGear, "127.0.0.1:8080"},
      {"flightgear:5500", SimKind::FlightGear, "127.0.0.1:5500"},
      {"flightgear:sim-pc.local:5500", SimKind::FlightGear, "sim-pc.local:5500"},
      {"flightgear:[::1]:8080", SimKind::FlightGear, "[::1]:8080"},
      {"xplane", SimKind::XPlane12, "127.0.0.1:8086"},
      {"xplane11", SimKind::XPlane11, "127.0.0.1:49000"},
      {"xplane11:10.0.0.2:49001", SimKind::XPlane11, "10.0.0.2:49001"},
      {"simconnect", SimKind::SimConnect, "this computer"},
      {"msfs", SimKind::SimConnect, "this computer"},
      {"p3d", SimKind::SimConnect, "this computer"},
      {"fsx", SimKind::SimConnect, "this computer"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    std::string why;
    const std::optional<SimTarget> target = ParseSimTarget(test.text, why);
    ASSERT_TRUE(target) << why;
    EXPECT_EQ(target->kind, test.kind);
    EXPECT_EQ(target->Address(), test.address);
  }
}

TEST(SimTargetTest, AnythingButAHostAndAPortIsRefusedWithAReason) {
  for (const char* text :
       {"flightgear:", "flightgear:0", "flightgear:65536", "flightgear:80a",
        "flightgear:h:", "flightgear::80", "flightgear:a b:80", "flightgear:$(reboot):80",
        "flightgear:-x:80", "flightgear:a/b:80", "flightgear:[::1:80", "flightgear:[]:80",
        "xplane:host:port", "simconnect:127.0.0.1:500", "msfs:1", "fsx:"}) {
    SCOPED_TRACE(text);
    std::string why;
    EXPECT_FALSE(ParseSimTarget(text, why));
    EXPECT_FALSE(why.empty());
  }
  std::string why;
  EXPECT_FALSE(ParseSimTarget("flightgears", why));
  EXPECT_FALSE(ParseSimTarget("msfs2020", why));
  EXPECT_TRUE(why.empty()) << "not a simulator at all: " << why;
  EXPECT_FALSE(NamesSimulator("./flightgear", SimKind::FlightGear));
  EXPECT_TRUE(NamesSimulator("flightgear:x", SimKind::FlightGear));
}

}  // namespace
}  // namespace balvestra::sim
