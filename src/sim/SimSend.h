#pragma once

#include <chrono>
#include <memory>

#include "http/HttpClient.h"
#include "sim/SimLoad.h"
#include "sim/SimTarget.h"

namespace balvestra::sim {

// The load sent to the simulator `target` names through `transport`: the
// link of that simulator (FlightGear, X-Plane 12), or a report with the
// error that it has none in this version. `pause` waits between FlightGear's
// read-back tries.
SimReport SendLoad(const SimLoad& load, const SimTarget& target, http::HttpTransport& transport,
                   std::function<void(std::chrono::milliseconds)> pause);

}  // namespace balvestra::sim
