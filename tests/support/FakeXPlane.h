#pragma once

// X-Plane 12's local web API as far as Balvestra uses it, answering as its
// documentation describes: the dataref list filtered by name, and each
// dataref's value read (GET) and written (PATCH) by id, {"data": ...}.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FakeHttpServer.h"

namespace balvestra::testsupport {

class FakeXPlane {
 public:
  std::vector<double> stationsKg = std::vector<double>(9, 0.0);
  double fixedKg = 0;
  double emptyKg = 700;
  int paused = 0;
  bool trafficDisabled = false;

  static constexpr long long kStationsId = 1001;
  static constexpr long long kFixedId = 1002;
  static constexpr long long kTotalId = 1003;
  static constexpr long long kPausedId = 1004;

  std::string Answer(const ReceivedRequest& request) {
    if (trafficDisabled) return HttpAnswer(R"({"error_code":"forbidden"})", 403, "Forbidden");
    const std::string list = "/api/v1/datarefs?";
    if (request.method == "GET" && request.target.rfind(list, 0) == 0) return List(request.target);
    const std::string prefix = "/api/v1/datarefs/";
    if (request.target.rfind(prefix, 0) != 0) return NotFound();
    const std::string rest = request.target.substr(prefix.size());
    const std::size_t slash = rest.find('/');
    if (slash == std::string::npos || rest.substr(slash) != "/value") return NotFound();
    const long long id = std::stoll(rest.substr(0, slash));
    if (request.method == "PATCH")
      return Write(id, nlohmann::json::parse(request.body, nullptr, false));
    return Read(id);
  }

 private:
  static std::string NotFound() {
    return HttpAnswer(R"({"error_code":"not_found"})", 404, "Not Found");
  }

  std::string List(const std::string& target) const {
    const std::pair<const char*, long long> known[] = {
        {"sim/flightmodel/weight/m_stations", kStationsId},
        {"sim/flightmodel/weight/m_fixed", kFixedId},
        {"sim/flightmodel/weight/m_total", kTotalId},
        {"sim/time/paused", kPausedId}};
    nlohmann::json data = nlohmann::json::array();
    for (const auto& [name, id] : known) {
      if (target.find(std::string("filter[name]=") + name) == std::string::npos) continue;
      data.push_back({{"id", id}, {"is_writable", true}, {"name", name}, {"value_type", "float"}});
    }
    return HttpAnswer(nlohmann::json{{"data", data}}.dump());
  }

  std::string Read(long long id) const {
    double total = emptyKg + fixedKg;
    switch (id) {
      case kStationsId:
        return HttpAnswer(nlohmann::json{{"data", stationsKg}}.dump());
      case kFixedId:
        return HttpAnswer(nlohmann::json{{"data", fixedKg}}.dump());
      case kTotalId:
        return HttpAnswer(nlohmann::json{{"data", total}}.dump());
      case kPausedId:
        return HttpAnswer(nlohmann::json{{"data", paused}}.dump());
      default:
        return NotFound();
    }
  }

  std::string Write(long long id, const nlohmann::json& body) {
    if (!body.is_object() || !body.contains("data"))
      return HttpAnswer(R"({"error_code":"bad"})", 400, "Bad Request");
    if (id == kStationsId && body["data"].is_array() && body["data"].size() == stationsKg.size()) {
      stationsKg = body["data"].get<std::vector<double>>();
    } else if (id == kFixedId && body["data"].is_number()) {
      fixedKg = body["data"].get<double>();
    } else {
      return HttpAnswer(R"({"error_code":"bad"})", 400, "Bad Request");
    }
    return HttpAnswer(R"({"data":null})");
  }
};

}  // namespace balvestra::testsupport
