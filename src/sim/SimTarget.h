#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace balvestra::sim {

enum class SimKind { FlightGear, XPlane12, XPlane11 };

// A running simulator to talk to: which one, and where.
struct SimTarget {
  SimKind kind = SimKind::FlightGear;
  std::string host;  // a name or a numeric address, without brackets
  int port = 0;

  // "127.0.0.1:8080", "[::1]:8080"
  std::string Address() const;
};

// "FlightGear", "X-Plane 12", "X-Plane 11"
std::string_view SimName(SimKind kind);

// "flightgear", "xplane", "xplane11": the word the command line takes.
std::string_view SimWord(SimKind kind);

// 8080 (FlightGear's --httpd), 8086 (X-Plane 12's web API), 49000 (X-Plane
// 11's UDP port).
int DefaultPort(SimKind kind);

// Reads "flightgear", "flightgear:PORT", "flightgear:HOST:PORT" (a numeric
// IPv6 host in brackets: "flightgear:[::1]:8080"), likewise for "xplane" and
// "xplane11". The host is the loopback address unless named. Nothing, with
// `why` set, when the text is not of that form; `why` stays empty when the
// text does not start with a simulator's word at all.
std::optional<SimTarget> ParseSimTarget(std::string_view text, std::string& why);

// True when the text names a simulator ("flightgear" or "flightgear:..."),
// well formed or not.
bool NamesSimulator(std::string_view text, SimKind kind);

}  // namespace balvestra::sim
