#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "http/HttpClient.h"
#include "sim/SimLoad.h"

namespace balvestra::sim {

// FlightGear's property server (fgfs --httpd=PORT), its JSON interface:
//   GET  /json/<path>?d=N   a property node and N levels of its children
//   POST /json/<path>       {"name":..., "index":..., "value":... | "children":[...]}
//                           sets the values of the tree below <path>
// Payload stations are /payload/weight[N] with name, weight-lb, max-lb and,
// for many aircraft, arm-in (inches aft of the flight model's origin); the
// JSBSim flight model reports the total weight and CG under
// /fdm/jsbsim/inertia; a pause sets /sim/freeze/clock.
// The POST answers "{}" (FlightGear's JsonUriHandler), so the read-back is
// a GET of its own. The server keeps the connection ("Connection:
// keep-alive"), which the transport uses, but FlightGear 2020.3 leaves
// requests sent together (pipelined) unanswered: the exchanges go one after
// another.

// How long to wait for the flight model to take up the new weights.
struct ReadBackWait {
  int attempts = 20;
  std::chrono::milliseconds pause{100};
  // Waits between attempts; tests pass one that returns at once.
  std::function<void(std::chrono::milliseconds)> sleep;
};

// The bytes of the one POST that sets every station's weight-lb.
http::HttpRequest WeightsRequest(const SimLoad& load);

// The stations of the running aircraft, in index order; nothing with `error`
// set when FlightGear does not answer or the answer is not its.
std::optional<std::vector<SimStationReading>> ReadFlightGearStations(http::HttpTransport& transport,
                                                                     const std::string& address,
                                                                     std::string& error);

// Checks the load against the running aircraft, sends it in one request
// when nothing refuses it, and reads the stations, the total weight and the
// CG back.
SimReport SendToFlightGear(const SimLoad& load, http::HttpTransport& transport,
                           const std::string& address, const ReadBackWait& wait);

}  // namespace balvestra::sim
