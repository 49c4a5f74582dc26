#include "sim/FlightGearLink.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

#include "loadsheet/SheetNumbers.h"
#include "sim/PropertyJson.h"

namespace balvestra::sim {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kInchesPerFoot = 12.0;
// A station's weight, read back, may differ by rounding in the flight model.
constexpr double kWeightTolerance = 0.5;  // lbs
constexpr double kArmTolerance = 0.1;     // inches

std::string Weight(double pounds) { return WeightFigure(pounds, WeightUnit::Pounds); }

std::string WeightPath(int index) { return "/payload/weight[" + std::to_string(index) + "]"; }

std::string StartHint(const std::string& address) {
  const std::size_t colon = address.rfind(':');
  const std::string port = colon == std::string::npos ? "8080" : address.substr(colon + 1);
  return "Start FlightGear with its property server, e.g. fgfs --httpd=" + port +
         " (in the launcher: Settings, Additional Settings), or give its address as --send "
         "flightgear:HOST:PORT.";
}

std::string NoAnswer(const std::string& address, const http::HttpError& failure) {
  switch (failure.kind) {
    case http::HttpFailure::NotHttp:
    case http::HttpFailure::TooLarge:
      return "The answer at " + address + " is not FlightGear's property server (" +
             failure.message + "). " + StartHint(address);
    default:
      break;
  }
  return "FlightGear does not answer at " + address + " (" + failure.message + "). " +
         StartHint(address);
}

std::string NotFlightGear(const std::string& address, const std::string& why) {
  return "The answer at " + address + " is not FlightGear's property server (" + why + "). " +
         StartHint(address);
}

// GET /json/<path>?d=<depth>: the node, nothing for a path FlightGear does
// not have (404), or `error` set.
struct NodeAnswer {
  std::optional<PropertyNode> node;
  bool missing = false;
};

NodeAnswer GetNode(http::HttpTransport& transport, const std::string& path, int depth,
                   const std::string& address, std::string& error) {
  http::HttpRequest request;
  request.target = "/json" + path + (depth > 0 ? "?d=" + std::to_string(depth) : "");
  const auto outcome = transport.Exchange(request);
  if (!outcome) {
    error = NoAnswer(address, outcome.error());
    return {};
  }
  if (outcome->status == 404) return {std::nullopt, true};
  if (outcome->status != 200) {
    error = NotFlightGear(
        address, "HTTP status " + std::to_string(outcome->status) + " for " + path);
    return {};
  }
  std::optional<PropertyNode> node = ReadPropertyJson(outcome->body, depth + 1);
  if (!node) error = NotFlightGear(address, "no property JSON for " + path);
  return {std::move(node), false};
}

std::vector<SimStationReading> StationsOf(const PropertyNode& payload) {
  std::vector<SimStationReading> stations;
  for (const PropertyNode& weight : payload.children) {
    if (weight.name != "weight") continue;
    SimStationReading station;
    station.index = weight.index;
    if (const PropertyNode* name = weight.Child("name"); name && name->text) {
      station.name = *name->text;
    }
    if (const PropertyNode* pounds = weight.Child("weight-lb")) station.weight = pounds->number;
    if (const PropertyNode* max = weight.Child("max-lb")) station.maxPounds = max->number;
    if (const PropertyNode* arm = weight.Child("arm-in"); arm && arm->number) {
      station.longitudinal = -*arm->number / kInchesPerFoot;
    }
    stations.push_back(std::move(station));
  }
  std::sort(
      stations.begin(), stations.end(),
      [](const SimStationReading& a, const SimStationReading& b) { return a.index < b.index; });
  return stations;
}

const SimStationReading* FindStation(const std::vector<SimStationReading>& stations, int index) {
  for (const SimStationReading& station : stations) {
    if (station.index == index) return &station;
  }
  return nullptr;
}

// The flight model's figures: total weight and CG.
struct Figures {
  std::optional<double> totalWeight;
  std::optional<double> cgArm;
};

std::optional<Figures> ReadFigures(http::HttpTransport& transport, const std::string& address,
                                   std::string& error) {
  const NodeAnswer inertia = GetNode(transport, "/fdm/jsbsim/inertia", 1, address, error);
  if (!error.empty()) return std::nullopt;
  Figures figures;
  if (!inertia.node) return figures;
  if (const PropertyNode* weight = inertia.node->Child("weight-lbs")) {
    figures.totalWeight = weight->number;
  }
  if (const PropertyNode* cg = inertia.node->Child("cg-x-in"); cg && cg->number) {
    figures.cgArm = -*cg->number / kInchesPerFoot;
  }
  return figures;
}

// What refuses the load, and what is worth a warning, before sending.
void Check(const SimLoad& load, const std::vector<SimStationReading>& stations, SimReport& report) {
  for (const SimStationLoad& planned : load.stations) {
    const SimStationReading* station = FindStation(stations, planned.index);
    if (!station) {
      report.refusals.push_back("FlightGear's aircraft has no payload station " +
                                WeightPath(planned.index) + " for " + SimStationTitle(planned) +
                                ".");
      continue;
    }
    if (!station->weight) {
      report.refusals.push_back(WeightPath(planned.index) + " in FlightGear has no weight-lb.");
      continue;
    }
    if (station->maxPounds && planned.weight > *station->maxPounds + 1e-9) {
      report.refusals.push_back(SimStationTitle(planned) + ": " + Weight(planned.weight) +
                                " is more than FlightGear's limit of " +
                                Weight(*station->maxPounds) + " (" + WeightPath(planned.index) +
                                "/max-lb).");
    }
    if (!planned.name.empty() && !station->name.empty() &&
        FoldedName(planned.name) != FoldedName(station->name)) {
      report.warnings.push_back(SimStationTitle(planned) + " is \"" + station->name +
                                "\" in FlightGear: is it the aircraft the plan was made for?");
    }
    if (station->longitudinal &&
        std::fabs(*station->longitudinal - planned.longitudinal) * kInchesPerFoot > kArmTolerance) {
      report.warnings.push_back(SimStationTitle(planned) + " stands at " +
                                ArmText(*station->longitudinal) + " ft in FlightGear, at " +
                                ArmText(planned.longitudinal) + " ft in the plan.");
    }
  }
  if (stations.size() != load.stations.size()) {
    report.warnings.push_back("FlightGear's aircraft has " + std::to_string(stations.size()) +
                              " payload stations, the plan " +
                              std::to_string(load.stations.size()) + ".");
  }
}

double ExpectedTotal(double before, const SimLoad& load,
                     const std::vector<SimStationReading>& stations) {
  double total = before;
  for (const SimStationLoad& planned : load.stations) {
    if (const SimStationReading* station = FindStation(stations, planned.index)) {
      total += planned.weight - station->weight.value_or(0.0);
    }
  }
  return total;
}

}  // namespace

http::HttpRequest WeightsRequest(const SimLoad& load) {
  Json weights = Json::array();
  for (const SimStationLoad& station : load.stations) {
    weights.push_back(
        {{"name", "weight"},
         {"index", station.index},
         {"children", Json::array({{{"name", "weight-lb"}, {"value", station.weight}}})}});
  }
  // Posted to the root, named "payload": the old and the new readers of the
  // interface both set /payload/weight[N]/weight-lb from this.
  const Json body{{"name", "payload"}, {"children", std::move(weights)}};
  http::HttpRequest request;
  request.method = "POST";
  request.target = "/json/";
  request.body = body.dump();
  return request;
}

std::optional<std::vector<SimStationReading>> ReadFlightGearStations(http::HttpTransport& transport,
                                                                     const std::string& address,
                                                                     std::string& error) {
  error.clear();
  const NodeAnswer payload = GetNode(transport, "/payload", 2, address, error);
  if (!error.empty()) return std::nullopt;
  if (!payload.node) {
    error = "FlightGear at " + address +
            " has no payload stations (/payload): its aircraft "
            "cannot be loaded from here.";
    return std::nullopt;
  }
  return StationsOf(*payload.node);
}

SimReport SendToFlightGear(const SimLoad& load, http::HttpTransport& transport,
                           const std::string& address, const ReadBackWait& wait) {
  SimReport report;
  report.name = "FlightGear";
  report.address = address;
  std::optional<std::vector<SimStationReading>> before =
      ReadFlightGearStations(transport, address, report.error);
  if (!before) return report;
  const NodeAnswer clock = GetNode(transport, "/sim/freeze/clock", 0, address, report.error);
  if (!report.error.empty()) return report;
  const std::optional<Figures> figuresBefore = ReadFigures(transport, address, report.error);
  if (!figuresBefore) return report;

  Check(load, *before, report);
  if (clock.node && clock.node->flag.value_or(false)) {
    report.refusals.push_back(
        "FlightGear is paused: its flight model does not take up new weights while paused. "
        "Resume it (p) and send again.");
  }
  if (!report.refusals.empty()) return report;

  const auto posted = transport.Exchange(WeightsRequest(load));
  if (!posted) {
    report.error = NoAnswer(address, posted.error());
    return report;
  }
  if (posted->status != 200) {
    report.error = NotFlightGear(
        address, "HTTP status " + std::to_string(posted->status) + " for the weights");
    return report;
  }
  report.sent = true;

  // The flight model takes the new weights up on its next frame: read until
  // the total shows them, a bounded number of times.
  const bool expecting = figuresBefore->totalWeight.has_value();
  const double expected =
      expecting ? ExpectedTotal(*figuresBefore->totalWeight, load, *before) : 0.0;
  std::vector<SimStationReading> after;
  Figures figures;
  for (int attempt = 0; attempt < std::max(1, wait.attempts); ++attempt) {
    if (attempt > 0) {
      if (wait.sleep) wait.sleep(wait.pause);
    }
    std::optional<std::vector<SimStationReading>> read =
        ReadFlightGearStations(transport, address, report.error);
    if (!read) return report;
    const std::optional<Figures> readFigures = ReadFigures(transport, address, report.error);
    if (!readFigures) return report;
    after = std::move(*read);
    figures = *readFigures;
    if (!expecting || !figures.totalWeight ||
        std::fabs(*figures.totalWeight - expected) <= kWeightTolerance) {
      break;
    }
  }
  for (const SimStationLoad& planned : load.stations) {
    const SimStationReading* station = FindStation(after, planned.index);
    SimStationReading reading;
    if (station) reading = *station;
    reading.index = planned.index;
    if (!reading.weight) {
      report.warnings.push_back(SimStationTitle(planned) + ": FlightGear reads back no weight.");
    } else if (std::fabs(*reading.weight - planned.weight) > kWeightTolerance) {
      report.warnings.push_back(SimStationTitle(planned) + ": sent " + Weight(planned.weight) +
                                ", FlightGear reads back " + Weight(*reading.weight) + ".");
    }
    report.stations.push_back(std::move(reading));
  }
  report.totalWeight = figures.totalWeight;
  report.cgArm = figures.cgArm;
  if (!figures.totalWeight) {
    report.warnings.push_back(
        "FlightGear reports no total weight and CG (/fdm/jsbsim/inertia): only the stations "
        "were read back.");
  } else if (expecting && std::fabs(*figures.totalWeight - expected) > kWeightTolerance) {
    report.warnings.push_back(
        "FlightGear's flight model did not take up the new weights in "
        "time: its total weight is " +
        Weight(*figures.totalWeight) + ", " + Weight(expected) + " was expected.");
  }
  return report;
}

}  // namespace balvestra::sim
