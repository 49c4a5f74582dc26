#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace balvestra::sim {

enum class SimKind { FlightGear, XPlane12, XPlane11, SimConnect };

// A running simulator to talk to: which one, and where.
struct SimTarget {
  SimKind kind = SimKind::FlightGear;
  std::string host;  // a name or a numeric address, without brackets
  int port = 0;

  // "127.0.0.1:8080", "[::1]:8080"
  std::string Address() const;
};

// "FlightGear", "X-Plane 12", "X-Plane 11", "SimConnect"
std::string_view SimName(SimKind kind);

// "flightgear", "xplane", "xplane11", "simconnect": the word the command
// line takes. SimConnect also answers to "msfs", "p3d" and "fsx".
std::string_view SimWord(SimKind kind);

// 8080 (FlightGear's --httpd), 8086 (X-Plane 12's web API), 49000 (X-Plane
// 11's UDP port); 0 for SimConnect, which has no address of ours to give.
int DefaultPort(SimKind kind);

// Reads "flightgear", "flightgear:PORT", "flightgear:HOST:PORT" (a numeric
// IPv6 host in brackets: "flightgear:[::1]:8080"), likewise for "xplane" and
// "xplane11". The host is the loopback address unless named. Nothing, with
// `why` set, when the text is not of that form; `why` stays empty when the
// text does not start with a simulator's word at all. "simconnect" (or an
// alias) takes no address: SimConnect finds the simulator itself.
std::optional<SimTarget> ParseSimTarget(std::string_view text, std::string& why);

// True when the text names a simulator ("flightgear" or "flightgear:..."),
// well formed or not.
bool NamesSimulator(std::string_view text, SimKind kind);

}  // namespace balvestra::sim
