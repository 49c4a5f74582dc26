#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "loadsheet/StationPlan.h"

namespace balvestra::testsupport {

// An aircraft section held as key -> value, looked up as the INI reader
// would hand the values over.
using SectionKeys = std::map<std::string, std::string, std::less<>>;

inline SectionLookup LookupIn(const SectionKeys& keys) {
  return [&keys](std::string_view key) -> std::optional<std::string> {
    const auto found = keys.find(key);
    if (found == keys.end()) return std::nullopt;
    return found->second;
  };
}

// The plan of the feature request: 12 Business and 138 Coach seats over
// three cabin stations, the baggage over two holds, and every figure.
inline SectionKeys ExampleJetKeys() {
  return {
      {"Station1", "station_load.2 = 0, 20.5, 0.0, 3.0, TT:MENU.PAYLOAD.BUSINESS, 0 | Business 12"},
      {"Station2", "station_load.3 = 0, 0.0, 0.0, 3.0, Forward economy, 0 | Coach 66"},
      {"Station3", "station_load.4 = 0, -22.0, 0.0, 3.0, Aft economy, 0 | Coach 72"},
      {"Station4", "station_load.5 = 0, 18.0, 0.0, -3.0, Forward hold, 0 | Baggage 40 max 4650"},
      {"Station5", "station_load.6 = 0, -25.0, 0.0, -3.0, Aft hold, 0 | Baggage 60"},
      {"EmptyWeight", "93000"},
      {"EmptyArm", "-1.5"},
      {"MAC", "13.9, 6.8"},
      {"CGLimits", "15, 40"},
      {"MaxPayload", "44000"},
      {"MaxZFW", "137500"},
  };
}

inline const PerClass<double> kExampleJetSeats{0, 12, 138};

}  // namespace balvestra::testsupport
