#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "sim/SimConnectAbi.h"
#include "sim/SimLoad.h"

namespace balvestra::sim {

// Microsoft Flight Simulator, Prepar3D and FSX through SimConnect, on the
// same computer (or where SimConnect.cfg points):
//   PAYLOAD STATION COUNT            how many payload stations the aircraft has
//   PAYLOAD STATION NAME:N           station N's name (N from 1)
//   PAYLOAD STATION WEIGHT:N         station N's weight, pounds, settable
//   TOTAL WEIGHT                     the aircraft's weight, pounds
// Plan station station_load.K (K from 0, as aircraft.cfg numbers them) is
// SimConnect's station K+1. SimConnect tells no station's limit or arm, and
// its CG only as a share of the MAC, so no CG is read back.

// How long to wait for SimConnect's answers.
struct SimConnectWait {
  // GetNextDispatch tries for one answer, `pause` apart: 3 s in all.
  int polls = 300;
  std::chrono::milliseconds pause{10};
  // Read-backs until the stations show the weights sent.
  int readBacks = 10;
  std::chrono::milliseconds readBackPause{100};
  // Waits between tries; tests pass one that returns at once.
  std::function<void(std::chrono::milliseconds)> sleep;
};

// Opens SimConnect through `api`, reads the stations' count, names and
// weights, refuses or warns as the other links do, sets every plan station's
// weight in one call and reads the stations and the total weight back.
// `library` (SimConnect.dll's path) goes into the report's address.
SimReport SendThroughSimConnect(const SimLoad& load, const simconnect::Api& api,
                                const SimConnectWait& wait, const std::string& library);

}  // namespace balvestra::sim
