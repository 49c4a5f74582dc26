#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "http/HttpClient.h"
#include "sim/SimLoad.h"
#include "sim/SimTarget.h"
#include "sim/XPlaneUdpLink.h"

namespace balvestra::sim {

// The load sent to the simulator `target` names, through `transport` (the
// web interfaces of FlightGear and X-Plane 12) or `datagrams` (X-Plane 11's
// UDP). `pause` waits between FlightGear's read-back tries.
SimReport SendLoad(const SimLoad& load, const SimTarget& target, http::HttpTransport& transport,
                   DatagramLink& datagrams, std::function<void(std::chrono::milliseconds)> pause);

}  // namespace balvestra::sim
