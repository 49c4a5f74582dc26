#pragma once

// FlightGear's property server as far as Balvestra uses it, answering the
// way its JSON interface does: GET /json/<path>?d=N for /payload,
// /sim/freeze/clock and /fdm/jsbsim/inertia, POST /json/ setting
// /payload/weight[N]/weight-lb. The flight model's total weight and CG follow
// the stations after `lagReads` reads of the inertia node, as the real one
// takes them up on its next frame. Its answers keep the connection open, as
// FlightGear's server does ("Connection: keep-alive").

#include <cmath>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "FakeHttpServer.h"

namespace balvestra::testsupport {

struct FakeStation {
  int index = 0;
  std::string name;
  double weight = 0;
  std::optional<double> maxPounds;
  std::optional<double> armIn;  // inches aft of the origin
};

class FakeFlightGear {
 public:
  std::vector<FakeStation> stations;
  double emptyWeight = 1500;
  double emptyCgIn = 40;
  bool paused = false;
  bool jsbsim = true;
  int lagReads = 0;

  // The HTTP answer to one request.
  std::string Answer(const ReceivedRequest& request) {
    const std::lock_guard<std::mutex> lock(*mutex_);
    std::string path = request.target.substr(0, request.target.find('?'));
    if (request.method == "POST") {
      if (path != "/json/") return HttpAnswer("{}", 404, "Not Found", true);
      Post(nlohmann::json::parse(request.body, nullptr, false));
      return HttpAnswer("{}", 200, "OK", true);
    }
    if (path == "/json/payload") return HttpAnswer(Payload().dump(), 200, "OK", true);
    if (path == "/json/sim/freeze/clock") {
      return HttpAnswer(Leaf("/sim/freeze/clock", "clock", 0, paused, "bool").dump(), 200, "OK",
                        true);
    }
    if (path == "/json/fdm/jsbsim/inertia" && jsbsim)
      return HttpAnswer(Inertia().dump(), 200, "OK", true);
    return HttpAnswer("{}", 404, "Not Found", true);
  }

  int Posts() const {
    const std::lock_guard<std::mutex> lock(*mutex_);
    return posts_;
  }

 private:
  static nlohmann::json Leaf(const std::string& path, const std::string& name, int index,
                             nlohmann::json value, const std::string& type) {
    return {{"path", path}, {"name", name},   {"value", std::move(value)},
            {"type", type}, {"index", index}, {"nChildren", 0}};
  }

  nlohmann::json Payload() const {
    nlohmann::json weights = nlohmann::json::array();
    for (const FakeStation& station : stations) {
      const std::string path = "/payload/weight[" + std::to_string(station.index) + "]";
      nlohmann::json children = nlohmann::json::array();
      children.push_back(Leaf(path + "/name", "name", 0, station.name, "string"));
      children.push_back(Leaf(path + "/weight-lb", "weight-lb", 0, station.weight, "double"));
      if (station.maxPounds) {
        children.push_back(Leaf(path + "/max-lb", "max-lb", 0, *station.maxPounds, "double"));
      }
      if (station.armIn)
        children.push_back(Leaf(path + "/arm-in", "arm-in", 0, *station.armIn, "double"));
      weights.push_back({{"path", path},
                         {"name", "weight"},
                         {"index", station.index},
                         {"type", "none"},
                         {"nChildren", children.size()},
                         {"children", children}});
    }
    return {{"path", "/payload"}, {"name", "payload"},           {"index", 0},
            {"type", "none"},     {"nChildren", weights.size()}, {"children", weights}};
  }

  nlohmann::json Inertia() {
    if (readsLeft_ > 0) {
      --readsLeft_;
    } else {
      modelWeight_ = emptyWeight;
      double moment = emptyWeight * emptyCgIn;
      for (const FakeStation& station : stations) {
        modelWeight_ += station.weight;
        moment += station.weight * station.armIn.value_or(0.0);
      }
      modelCgIn_ = moment / modelWeight_;
    }
    const std::string path = "/fdm/jsbsim/inertia";
    return {{"path", path},
            {"name", "inertia"},
            {"index", 0},
            {"nChildren", 2},
            {"children",
             {Leaf(path + "/weight-lbs", "weight-lbs", 0, modelWeight_, "double"),
              Leaf(path + "/cg-x-in", "cg-x-in", 0, modelCgIn_, "double")}}};
  }

  void Post(const nlohmann::json& body) {
    ++posts_;
    readsLeft_ = lagReads;
    if (!body.is_object() || body.value("name", "") != "payload") return;
    for (const nlohmann::json& weight : body.value("children", nlohmann::json::array())) {
      for (FakeStation& station : stations) {
        if (weight.value("name", "") != "weight" || weight.value("index", -1) != station.index) {
          continue;
        }
        for (const nlohmann::json& leaf : weight.value("children", nlohmann::json::array())) {
          if (leaf.value("name", "") == "weight-lb" && leaf.contains("value")) {
            station.weight = leaf["value"].get<double>();
          }
        }
      }
    }
  }

  // Behind a pointer, so that a fake can be built and returned by value.
  std::unique_ptr<std::mutex> mutex_ = std::make_unique<std::mutex>();
  int posts_ = 0;
  int readsLeft_ = 0;
  double modelWeight_ = 0;
  double modelCgIn_ = 0;
};

}  // namespace balvestra::testsupport
