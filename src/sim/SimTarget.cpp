#include "sim/SimTarget.h"

#include <array>
#include <charconv>

namespace balvestra::sim {
namespace {

constexpr std::array<SimKind, 3> kKinds = {SimKind::FlightGear, SimKind::XPlane12,
                                           SimKind::XPlane11};
// The words for SimConnect: one for the three simulators that speak it.
constexpr std::array<std::string_view, 4> kSimConnectWords = {"simconnect", "msfs", "p3d", "fsx"};

std::optional<int> PortNumber(std::string_view text) {
  int port = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, port);
  if (text.empty() || error != std::errc{} || stop != end || port < 1 || port > 65535) {
    return std::nullopt;
  }
  return port;
}

// Letters, digits, '.', '-', '_' and, in brackets, ':' for IPv6: nothing that
// could mean more than a host.
bool PlainHost(std::string_view host, bool bracketed) {
  if (host.empty() || host.size() > 253) return false;
  for (const char c : host) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '-' || c == '_' || (bracketed && c == ':');
    if (!plain) return false;
  }
  return host.front() != '-';
}

// Built by appending: GCC 12 warns falsely about "literal" + std::string.
std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.append(1, '"').append(text).append(1, '"');
  return quoted;
}

std::string NotOfForm(std::string_view text, SimKind kind);

}  // namespace

std::string SimTarget::Address() const {
  if (kind == SimKind::SimConnect) return "this computer";
  const std::string shown = host.find(':') != std::string::npos ? "[" + host + "]" : host;
  return shown + ":" + std::to_string(port);
}

std::string_view SimName(SimKind kind) {
  switch (kind) {
    case SimKind::XPlane12:
      return "X-Plane 12";
    case SimKind::XPlane11:
      return "X-Plane 11";
    case SimKind::SimConnect:
      return "SimConnect";
    case SimKind::FlightGear:
      break;
  }
  return "FlightGear";
}

std::string_view SimWord(SimKind kind) {
  switch (kind) {
    case SimKind::XPlane12:
      return "xplane";
    case SimKind::XPlane11:
      return "xplane11";
    case SimKind::SimConnect:
      return "simconnect";
    case SimKind::FlightGear:
      break;
  }
  return "flightgear";
}

int DefaultPort(SimKind kind) {
  switch (kind) {
    case SimKind::XPlane12:
      return 8086;
    case SimKind::XPlane11:
      return 49000;
    case SimKind::SimConnect:
      return 0;
    case SimKind::FlightGear:
      break;
  }
  return 8080;
}

bool NamesSimulator(std::string_view text, SimKind kind) {
  const std::string_view word = SimWord(kind);
  return text.substr(0, word.size()) == word &&
         (text.size() == word.size() || text[word.size()] == ':');
}

std::optional<SimTarget> ParseSimTarget(std::string_view text, std::string& why) {
  why.clear();
  for (const std::string_view word : kSimConnectWords) {
    if (text == word) return SimTarget{SimKind::SimConnect, {}, 0};
    if (text.substr(0, word.size()) == word && text.size() > word.size() &&
        text[word.size()] == ':') {
      why = Quoted(text).append(
          ": SimConnect takes no address (it finds the simulator on this "
          "computer, or where SimConnect.cfg says)");
      return std::nullopt;
    }
  }
  for (const SimKind kind : kKinds) {
    if (!NamesSimulator(text, kind)) continue;
    SimTarget target{kind, "127.0.0.1", DefaultPort(kind)};
    std::string_view rest = text.substr(SimWord(kind).size());
    if (rest.empty()) return target;
    rest.remove_prefix(1);
    if (rest.empty()) {
      why = NotOfForm(text, kind);
      return std::nullopt;
    }
    std::string_view portText = rest;
    if (!rest.empty() && rest.front() == '[') {
      const std::size_t close = rest.find(']');
      if (close == std::string_view::npos || close + 1 >= rest.size() || rest[close + 1] != ':' ||
          !PlainHost(rest.substr(1, close - 1), true)) {
        why = NotOfForm(text, kind);
        return std::nullopt;
      }
      target.host = std::string(rest.substr(1, close - 1));
      portText = rest.substr(close + 2);
    } else if (const std::size_t colon = rest.find(':'); colon != std::string_view::npos) {
      if (!PlainHost(rest.substr(0, colon), false)) {
        why = NotOfForm(text, kind);
        return std::nullopt;
      }
      target.host = std::string(rest.substr(0, colon));
      portText = rest.substr(colon + 1);
    }
    const std::optional<int> port = PortNumber(portText);
    if (!port) {
      why = Quoted(text).append(": the port is not a whole number from 1 to 65535");
      return std::nullopt;
    }
    target.port = *port;
    return target;
  }
  return std::nullopt;
}

namespace {

std::string NotOfForm(std::string_view text, SimKind kind) {
  return Quoted(text).append(" is not ").append(SimWord(kind)).append("[:HOST]:PORT");
}

}  // namespace
}  // namespace balvestra::sim
