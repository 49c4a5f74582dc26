#include "sim/XPlaneWebLink.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "loadsheet/SheetNumbers.h"

namespace balvestra::sim {
namespace {

using Json = nlohmann::json;

constexpr double kKilogramsPerPound = 0.45359237;
constexpr double kWeightTolerance = 0.5;  // lbs
constexpr const char* kStations = "sim/flightmodel/weight/m_stations";
constexpr const char* kFixed = "sim/flightmodel/weight/m_fixed";
constexpr const char* kTotal = "sim/flightmodel/weight/m_total";
constexpr const char* kPaused = "sim/time/paused";
constexpr std::size_t kMaxStations = 1000;

std::string StartHint(const std::string& address) {
  const std::size_t colon = address.rfind(':');
  const std::string port = colon == std::string::npos ? "8086" : address.substr(colon + 1);
  return "Start X-Plane 12.1.1 or later with its web API allowed (Settings, Network: incoming "
         "traffic not disabled), on port " +
         port + " (X-Plane --web_server_port=" + port +
         "), or give its address as --send xplane:HOST:PORT.";
}

std::string NotXPlane(const std::string& address, const std::string& why) {
  return "The answer at " + address + " is not X-Plane's web API (" + why + "). " +
         StartHint(address);
}

// One exchange whose answer is JSON with a "data" member; nothing with
// `error` set otherwise.
std::optional<Json> Data(http::HttpTransport& transport, const http::HttpRequest& request,
                         const std::string& address, std::string& error) {
  const auto outcome = transport.Exchange(request);
  if (!outcome) {
    if (outcome.error().kind == http::HttpFailure::NotHttp ||
        outcome.error().kind == http::HttpFailure::TooLarge) {
      error = NotXPlane(address, outcome.message());
    } else {
      error = "X-Plane does not answer at " + address + " (" + outcome.message() + "). " +
              StartHint(address);
    }
    return std::nullopt;
  }
  if (outcome->status == 403) {
    error = "X-Plane at " + address +
            " refuses its web API (incoming traffic is disabled in "
            "Settings, Network).";
    return std::nullopt;
  }
  if (outcome->status != 200) {
    error = NotXPlane(address, "HTTP status " + std::to_string(outcome->status));
    return std::nullopt;
  }
  Json json = Json::parse(outcome->body, nullptr, false);
  if (json.is_discarded() || !json.is_object() || !json.contains("data")) {
    error = NotXPlane(address, "no \"data\" in the answer");
    return std::nullopt;
  }
  return std::move(json["data"]);
}

// The ids of the datarefs, by name.
std::optional<std::map<std::string, long long>> DatarefIds(http::HttpTransport& transport,
                                                           const std::string& address,
                                                           std::string& error) {
  http::HttpRequest request;
  request.target = std::string("/api/v1/datarefs?filter[name]=") + kStations +
                   "&filter[name]=" + kFixed + "&filter[name]=" + kTotal +
                   "&filter[name]=" + kPaused;
  const std::optional<Json> data = Data(transport, request, address, error);
  if (!data) return std::nullopt;
  if (!data->is_array()) {
    error = NotXPlane(address, "no list of datarefs");
    return std::nullopt;
  }
  std::map<std::string, long long> ids;
  for (const Json& entry : *data) {
    if (!entry.is_object()) continue;
    const auto name = entry.find("name");
    const auto id = entry.find("id");
    if (name == entry.end() || !name->is_string() || id == entry.end() ||
        !id->is_number_integer()) {
      continue;
    }
    ids[name->get<std::string>()] = id->get<long long>();
  }
  if (!ids.count(kStations)) {
    error = NotXPlane(address, std::string("it has no ") + kStations);
    return std::nullopt;
  }
  return ids;
}

http::HttpRequest ValueRequest(long long id) {
  http::HttpRequest request;
  request.target = "/api/v1/datarefs/" + std::to_string(id) + "/value";
  return request;
}

std::optional<std::vector<double>> NumberArray(const Json& data) {
  if (!data.is_array() || data.size() > kMaxStations) return std::nullopt;
  std::vector<double> numbers;
  for (const Json& value : data) {
    if (!value.is_number() || !std::isfinite(value.get<double>())) return std::nullopt;
    numbers.push_back(value.get<double>());
  }
  return numbers;
}

std::optional<double> Number(const Json& data) {
  if (!data.is_number() || !std::isfinite(data.get<double>())) return std::nullopt;
  return data.get<double>();
}

}  // namespace

http::HttpRequest StationsRequest(long long id, const std::vector<double>& kilograms) {
  http::HttpRequest request = ValueRequest(id);
  request.method = "PATCH";
  request.body = Json{{"data", kilograms}}.dump();
  return request;
}

SimReport SendToXPlane12(const SimLoad& load, http::HttpTransport& transport,
                         const std::string& address) {
  SimReport report;
  report.name = "X-Plane 12";
  report.address = address;
  const auto ids = DatarefIds(transport, address, report.error);
  if (!ids) return report;
  const long long stationsId = ids->at(kStations);
  const std::optional<Json> current =
      Data(transport, ValueRequest(stationsId), address, report.error);
  if (!current) return report;
  std::optional<std::vector<double>> kilograms = NumberArray(*current);
  if (!kilograms) {
    report.error = NotXPlane(address, std::string(kStations) + " is no array of numbers");
    return report;
  }
  if (const auto paused = ids->find(kPaused); paused != ids->end()) {
    const std::optional<Json> value =
        Data(transport, ValueRequest(paused->second), address, report.error);
    if (!value) return report;
    if (Number(*value).value_or(0.0) != 0.0) {
      report.refusals.push_back(
          "X-Plane is paused: it does not take up new weights while paused. Resume it and send "
          "again.");
    }
  }
  for (const SimStationLoad& station : load.stations) {
    if (station.index < 0 || static_cast<std::size_t>(station.index) >= kilograms->size()) {
      report.refusals.push_back("X-Plane's aircraft has no payload station " +
                                std::to_string(station.index) + " (" + kStations + " has " +
                                std::to_string(kilograms->size()) + ") for " +
                                SimStationTitle(station) + ".");
    }
  }
  if (!report.refusals.empty()) return report;

  for (const SimStationLoad& station : load.stations) {
    (*kilograms)[static_cast<std::size_t>(station.index)] = station.weight * kKilogramsPerPound;
  }
  if (!Data(transport, StationsRequest(stationsId, *kilograms), address, report.error)) {
    return report;
  }
  report.sent = true;
  // The payload as a whole follows the stations.
  if (const auto fixed = ids->find(kFixed); fixed != ids->end()) {
    double sum = 0;
    for (const double value : *kilograms) sum += value;
    http::HttpRequest request = ValueRequest(fixed->second);
    request.method = "PATCH";
    request.body = Json{{"data", sum}}.dump();
    if (!Data(transport, request, address, report.error)) return report;
  }
  const std::optional<Json> after =
      Data(transport, ValueRequest(stationsId), address, report.error);
  if (!after) return report;
  const std::optional<std::vector<double>> readBack = NumberArray(*after);
  for (const SimStationLoad& station : load.stations) {
    SimStationReading reading;
    reading.index = station.index;
    reading.name = station.name;
    if (readBack && static_cast<std::size_t>(station.index) < readBack->size()) {
      reading.weight = (*readBack)[static_cast<std::size_t>(station.index)] / kKilogramsPerPound;
    }
    if (!reading.weight) {
      report.warnings.push_back(SimStationTitle(station) + ": X-Plane reads back no weight.");
    } else if (std::fabs(*reading.weight - station.weight) > kWeightTolerance) {
      report.warnings.push_back(
          SimStationTitle(station) + ": sent " + WeightFigure(station.weight, WeightUnit::Pounds) +
          ", X-Plane reads back " + WeightFigure(*reading.weight, WeightUnit::Pounds) + ".");
    }
    report.stations.push_back(std::move(reading));
  }
  if (const auto total = ids->find(kTotal); total != ids->end()) {
    const std::optional<Json> value =
        Data(transport, ValueRequest(total->second), address, report.error);
    if (!value) return report;
    if (const std::optional<double> kg = Number(*value)) {
      report.totalWeight = *kg / kKilogramsPerPound;
    }
  }
  return report;
}

}  // namespace balvestra::sim
