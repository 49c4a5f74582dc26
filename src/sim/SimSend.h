#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "http/HttpClient.h"
#include "sim/SimLoad.h"
#include "sim/SimTarget.h"
#include "sim/XPlaneUdpLink.h"

namespace balvestra::sim {

// The load sent through the first SimConnect.dll found (sim/SimConnectLibrary.h);
// the report's error says where Balvestra looked when there is none.
SimReport SendThroughSimConnect(const SimLoad& load,
                                std::function<void(std::chrono::milliseconds)> pause);

// The load sent to the simulator `target` names, through `transport` (the
// web interfaces of FlightGear and X-Plane 12) or `datagrams` (X-Plane 11's
// UDP), or SimConnect's library for the Microsoft simulators. `pause`
// waits between the read-back tries.
SimReport SendLoad(const SimLoad& load, const SimTarget& target, http::HttpTransport& transport,
                   DatagramLink& datagrams, std::function<void(std::chrono::milliseconds)> pause);

}  // namespace balvestra::sim
