#include "loadsheet/StationPlan.h"

#include <cmath>
#include <map>

#include "core/Conversions.h"
#include "core/Text.h"
#include "loadsheet/SheetNumbers.h"
#include "loadsheet/StationCarries.h"

namespace balvestra {
namespace {

std::string StationKey(std::size_t number) { return "Station" + std::to_string(number); }

std::string TankKey(std::size_t number) { return "Tank" + std::to_string(number); }

class PlanReader {
 public:
  PlanReader(std::string_view aircraft, const PerClass<double>& seats, const SectionLookup& lookup)
      : aircraft_(aircraft), seats_(seats), lookup_(lookup) {}

  PlanReading Read() {
    PlanReading reading;
    reading.aircraft = std::string(aircraft_);
    StationPlan plan;
    const bool anyStation = ReadStations(plan);
    const bool anyTank = ReadTanks(plan);
    const bool anyFigure = ReadFigures(plan.figures);
    if (!anyStation && !anyTank && !anyFigure) return reading;
    if (!anyStation && problems_.empty()) {
      problems_.push_back(std::string(aircraft_) +
                          ": the section gives the aircraft's figures but no Station1, "
                          "Station2, ... lines, so the payload stays in the single "
                          "station_load line; read the stations from the aircraft's file "
                          "and paste them into the section.");
    }
    if (!problems_.empty()) plan.stations.clear();
    if (!plan.stations.empty()) CheckSums(plan);
    if (!problems_.empty()) {
      plan.stations.clear();
      plan.tanks.clear();
    }
    reading.plan = std::move(plan);
    reading.problems = std::move(problems_);
    return reading;
  }

 private:
  void Problem(std::string_view key, const std::string& what) {
    problems_.push_back(std::string(aircraft_) + ", " + std::string(key) + ": " + what + ".");
  }

  // Station1, Station2, ... up to the first missing number. True when any
  // station key was found.
  bool ReadStations(StationPlan& plan) {
    std::map<int, std::string> keyOfIndex;
    std::size_t number = 1;
    for (;; ++number) {
      const std::string key = StationKey(number);
      const std::optional<std::string> value = lookup_(key);
      if (!value) break;
      if (std::optional<PlanStation> station = ReadStation(key, *value)) {
        station->name = lookup_(key + "Name").value_or("");
        const auto [found, added] = keyOfIndex.emplace(station->line.index, key);
        if (!added) {
          Problem(key, "station_load." + std::to_string(station->line.index) +
                           " is already the line of " + found->second +
                           "; each station needs an index of its own");
        }
        plan.stations.push_back(std::move(*station));
      }
    }
    // A station after a gap, or numbered from 0 or 2 on, would be left out
    // without a word.
    std::vector<std::size_t> strays = {number + 1};
    if (number == 1) strays.push_back(0);
    for (const std::size_t stray : strays) {
      const std::string key = StationKey(stray);
      if (!lookup_(key)) continue;
      Problem(key, "the stations are read from Station1 on without gaps, and there is no " +
                       StationKey(number));
      return true;
    }
    return number > 1;
  }

  // Tank1, Tank2, ... up to the first missing number. True when any tank key
  // was found.
  bool ReadTanks(StationPlan& plan) {
    std::size_t number = 1;
    for (;; ++number) {
      const std::string key = TankKey(number);
      const std::optional<std::string> value = lookup_(key);
      if (!value) break;
      if (std::optional<PlanTank> tank = ReadTank(key, *value)) plan.tanks.push_back(*tank);
    }
    std::vector<std::size_t> strays = {number + 1};
    if (number == 1) strays.push_back(0);
    for (const std::size_t stray : strays) {
      const std::string key = TankKey(stray);
      if (!lookup_(key)) continue;
      Problem(key,
              "the tanks are read from Tank1 on without gaps, and there is no " + TankKey(number));
      return true;
    }
    return number > 1;
  }

  // "Left wing, -2.5, 12000": the name may hold commas, the last two fields
  // are the numbers.
  std::optional<PlanTank> ReadTank(const std::string& key, std::string_view value) {
    const std::size_t second = value.rfind(',');
    const std::size_t first = second == std::string_view::npos || second == 0
                                  ? std::string_view::npos
                                  : value.rfind(',', second - 1);
    PlanTank tank;
    tank.key = key;
    if (first != std::string_view::npos) {
      tank.name = std::string(Trim(value.substr(0, first), kBlanksAndLineEnds));
      const std::optional<double> arm = StrictNumber(value.substr(first + 1, second - first - 1));
      const std::optional<double> capacity = StrictNumber(value.substr(second + 1));
      if (!tank.name.empty() && arm && capacity) {
        if (!(*capacity > 0)) {
          Problem(key, "the tank holds " + FigureText(*capacity) +
                           " lbs, and a tank must hold more than 0");
          return std::nullopt;
        }
        tank.arm = *arm;
        tank.capacity = *capacity;
        return tank;
      }
    }
    // Appended piece by piece: "\"" + std::string trips a false -Wrestrict of
    // GCC 12 at -O2.
    std::string what(1, '"');
    what.append(value).append(
        "\" is not a name, an arm and a capacity; write the tank's name, its longitudinal arm in "
        "feet and its usable fuel in lbs, e.g. ");
    Problem(key, what + key + "=Left wing, -2.5, 12000");
    return std::nullopt;
  }

  std::optional<PlanStation> ReadStation(const std::string& key, std::string_view value) {
    const std::size_t bar = value.rfind('|');
    if (bar == std::string_view::npos) {
      Problem(key,
              "a \"|\" must stand between the station line and what the station carries, e.g. "
              "\"station_load.3 = 0, 0.0, 0.0, 3.0 | Coach 66\"");
      return std::nullopt;
    }
    PlanStation station;
    station.key = key;
    Result<StationLine> line =
        ParseStationLine(TrimEnd(value.substr(0, bar), kBlanksAndLineEnds));
    if (!line) {
      Problem(key, "the station line cannot be read: " + line.message());
      return std::nullopt;
    }
    station.line = std::move(*line);
    const Result<StationCarries> carries =
        ParseStationCarries(Trim(value.substr(bar + 1), kBlanksAndLineEnds));
    if (!carries) {
      Problem(key, carries.message());
      return std::nullopt;
    }
    station.carries = *carries;
    return station;
  }

  // One number; a problem when the value is not one.
  std::optional<double> Number(std::string_view key, const std::optional<std::string>& value,
                               const char* example, bool& found) {
    if (!value) return std::nullopt;
    found = true;
    std::optional<double> number = StrictNumber(*value);
    if (!number) {
      Problem(key, "\"" + *value + "\" is not a number; write it with digits only, e.g. " +
                       std::string(key) + "=" + example);
    }
    return number;
  }

  // Two numbers separated by a comma; a problem when the value is not that.
  std::optional<std::pair<double, double>> Pair(std::string_view key,
                                                const std::optional<std::string>& value,
                                                const char* meaning, const char* example,
                                                bool& found) {
    if (!value) return std::nullopt;
    found = true;
    const std::size_t comma = value->find(',');
    if (comma != std::string::npos) {
      const std::optional<double> first = StrictNumber(std::string_view(*value).substr(0, comma));
      const std::optional<double> second = StrictNumber(std::string_view(*value).substr(comma + 1));
      if (first && second) return std::pair(*first, *second);
    }
    Problem(key, "\"" + *value + "\" is not two numbers; write " + meaning + ", e.g. " +
                     std::string(key) + "=" + example);
    return std::nullopt;
  }

  // True when any of the keys was found.
  bool ReadFigures(AircraftFigures& figures) {
    bool found = false;
    figures.emptyWeight = Number("EmptyWeight", lookup_("EmptyWeight"), "93000", found);
    figures.emptyArm = Number("EmptyArm", lookup_("EmptyArm"), "-1.5", found);
    if (const auto mac = Pair("MAC", lookup_("MAC"),
                              "the chord and the longitudinal arm of its leading edge in feet",
                              "13.9, 6.8", found)) {
      figures.macChord = mac->first;
      figures.macLeadingEdge = mac->second;
    }
    if (const auto limits = Pair("CGLimits", lookup_("CGLimits"),
                                 "the forward and the aft limit in % MAC", "15, 40", found)) {
      figures.cgForwardLimit = limits->first;
      figures.cgAftLimit = limits->second;
    }
    figures.maxPayload = Number("MaxPayload", lookup_("MaxPayload"), "44000", found);
    figures.maxZfw = Number("MaxZFW", lookup_("MaxZFW"), "137500", found);
    figures.mtow = Number("MTOW", lookup_("MTOW"), "174200", found);
    figures.mlw = Number("MLW", lookup_("MLW"), "146300", found);
    if (const std::optional<std::string> envelope = lookup_("Envelope")) {
      found = true;
      if (Result<std::vector<EnvelopeCorner>> corners = ParseEnvelope(*envelope)) {
        figures.envelope = std::move(*corners);
      } else {
        Problem("Envelope", corners.message());
      }
    }
    return found;
  }

  // Each class's seats over all stations must be the aircraft's, and the
  // baggage percents must add up to 100. A sum's message names the last
  // station that counts in it (the last station when none does).
  void CheckSums(const StationPlan& plan) {
    for (const SeatClass seatClass : kSeatClasses) {
      std::int64_t sum = 0;
      const PlanStation* last = &plan.stations.back();
      for (const PlanStation& station : plan.stations) {
        sum += station.carries.seats[seatClass];
        if (station.carries.seats[seatClass] > 0) last = &station;
      }
      if (static_cast<double>(sum) == seats_[seatClass]) continue;
      Problem(last->key, "the seats of " + std::string(SeatClassName(seatClass)) + " add up to " +
                             std::to_string(sum) + " over all stations, but the aircraft has " +
                             FigureText(seats_[seatClass]));
    }
    double percents = 0;
    bool anyBaggage = false;
    const PlanStation* last = &plan.stations.back();
    for (const PlanStation& station : plan.stations) {
      if (!station.carries.baggagePercent) continue;
      anyBaggage = true;
      percents += *station.carries.baggagePercent;
      last = &station;
    }
    // Without a station for it, each passenger's baggage goes with them.
    // Decimals such as 33.3 + 33.3 + 33.4 do not add up exactly in binary;
    // the margin lies below what FigureText shows.
    if (anyBaggage && std::fabs(percents - 100.0) > 5e-7) {
      Problem(last->key, "the baggage percents add up to " + FigureText(percents) +
                             " over all stations, but they must add up to 100");
    }
  }

  std::string_view aircraft_;
  const PerClass<double>& seats_;
  const SectionLookup& lookup_;
  std::vector<std::string> problems_;
};

}  // namespace

PlanReading ReadStationPlan(std::string_view aircraft, const PerClass<double>& seats,
                            const SectionLookup& lookup) {
  return PlanReader(aircraft, seats, lookup).Read();
}

std::string PlanProblemsText(const PlanReading& reading) {
  if (reading.problems.size() <= 1) {
    return reading.problems.empty() ? std::string() : reading.problems.front();
  }
  std::string text = "The station plan of " + reading.aircraft + " in Configs.ini has " +
                     std::to_string(reading.problems.size()) +
                     " faults; the payload stays in the single station_load line until they are "
                     "put right:";
  for (const std::string& problem : reading.problems) text += "\n" + problem;
  return text;
}

}  // namespace balvestra
