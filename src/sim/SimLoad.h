#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "loadsheet/LoadSheet.h"

namespace balvestra::sim {

// One plan station as it goes to the simulator.
struct SimStationLoad {
  int index = 0;  // N of station_load.N: the simulator's station N
  std::string name;
  double weight = 0;        // lbs
  double longitudinal = 0;  // ft from the datum, positive forward
  std::optional<double> maxPounds;
};

// What is sent: the sheet's stations and Balvestra's own figures to compare.
struct SimLoad {
  std::vector<SimStationLoad> stations;
  std::optional<double> zfw;    // lbs
  std::optional<double> cgArm;  // ft, positive forward
};

SimLoad SimLoadOf(const LoadSheet& sheet);

// "station_load.3 (Hold)": how the links' messages name a plan station.
std::string SimStationTitle(const SimStationLoad& station);

// A station's name with only its letters and digits, in lower case: names
// that differ in case, blanks or punctuation only are the same station.
std::string FoldedName(std::string_view name);

// One station as the simulator has it.
struct SimStationReading {
  int index = 0;
  std::string name;
  std::optional<double> weight;  // lbs
  std::optional<double> maxPounds;
  std::optional<double> longitudinal;  // ft, positive forward, where the simulator tells it
};

// What came of a send.
struct SimReport {
  std::string name;     // "FlightGear"
  std::string address;  // "127.0.0.1:8080"
  // Why nothing could be done (no connection, not the simulator's answer):
  // one message for the user. Empty when the simulator answered.
  std::string error;
  // What stopped the send before anything was sent; empty when it was sent.
  std::vector<std::string> refusals;
  std::vector<std::string> warnings;
  bool sent = false;
  std::vector<SimStationReading> stations;  // read back after the send, plan order
  std::optional<double> totalWeight;        // lbs, as the flight model reports it
  std::optional<double> cgArm;              // ft, positive forward

  bool Failed() const { return !error.empty() || !refusals.empty(); }
};

}  // namespace balvestra::sim
