#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/LoadState.h"
#include "core/SeatClass.h"
#include "loadsheet/EnvelopeShape.h"
#include "loadsheet/StationLine.h"

namespace balvestra {

// What one station carries: seats of one or more classes, a share of the
// checked baggage, the freight, or nothing but the weight its line gives
// (crew, ballast); any but the last may have a structural limit.
struct StationCarries {
  PerClass<std::int64_t> seats;
  std::optional<double> baggagePercent;  // set: it takes that share of the checked baggage
  bool cargo = false;                    // it takes a share of the freight
  bool fixed = false;                    // it keeps the weight of its line
  std::optional<double> maxPounds;

  bool HasSeats() const { return seats.Sum() > 0; }
  // A hold: baggage or freight, no seats.
  bool IsHold() const { return (baggagePercent.has_value() || cargo) && !HasSeats(); }
};

struct PlanStation {
  std::string key;  // "Station3"
  StationLine line;
  StationCarries carries;
  // StationKName: what the station is called where its line does not say
  // (the station_name.N of an FSX aircraft.cfg); "" without one.
  std::string name;
};

// The aircraft's own figures; each is optional in Configs.ini.
struct AircraftFigures {
  std::optional<double> emptyWeight;     // lbs
  std::optional<double> emptyArm;        // longitudinal ft
  std::optional<double> macChord;        // ft
  std::optional<double> macLeadingEdge;  // longitudinal ft of the leading edge
  std::optional<double> cgForwardLimit;  // % MAC
  std::optional<double> cgAftLimit;      // % MAC
  std::optional<double> maxPayload;      // lbs
  std::optional<double> maxZfw;          // lbs
  std::optional<double> mtow;            // lbs, the maximum take-off weight
  std::optional<double> mlw;             // lbs, the maximum landing weight
  std::vector<EnvelopeCorner> envelope;  // Envelope=, empty without one
};

// One fuel tank: TankK=NAME, ARM, CAPACITY_LBS.
struct PlanTank {
  std::string key;  // "Tank2"
  std::string name;
  double arm = 0;       // longitudinal ft
  double capacity = 0;  // lbs of usable fuel, more than 0
};

struct StationPlan {
  std::vector<PlanStation> stations;  // in key order: Station1, Station2, ...
  std::vector<PlanTank> tanks;        // in filling order: Tank1, Tank2, ...
  AircraftFigures figures;
};

// What the aircraft's section says about its stations.
struct PlanReading {
  std::string aircraft;
  // Nothing when the section has none of the keys: the aircraft is loaded
  // with the single station_load line, as without a plan.
  std::optional<StationPlan> plan;
  // Each a message naming the aircraft, the key and what is wrong. When there
  // is any, `plan` holds no stations and no tanks (the figures that could be
  // read stay).
  std::vector<std::string> problems;
};

// A key's value in the aircraft's section (blanks around it and matching
// quotes removed, no length cut), or nothing when the key is missing.
using SectionLookup = std::function<std::optional<std::string>(std::string_view key)>;

// Reads Station1, Station2, ... and Tank1, Tank2, ... up to the first missing
// number, and the keys EmptyWeight, EmptyArm, MAC, CGLimits, MaxPayload,
// MaxZFW, MTOW, MLW and Envelope (ParseEnvelope). A TankK value is the tank's name, its
// longitudinal arm in feet and its usable fuel in lbs: "Tank1=Centre, -1.5, 14000". A StationK
// value is the station's line as it stands in aircraft.cfg or
// flight_model.cfg, a "|", and what the station carries:
//   station_load.3 = 0, 0.0, 0.0, 3.0, Forward economy, 0 | Coach 66
//   station_load.5 = 0, 18.0, 0.0, -3.0 | Baggage 40 max 4650
//   station_load.0 = 170, 9.5, -1.5, 0, Pilot, 1 | Fixed
//   station_load.7 = 0, -4.0, 0.0, -2.0, Main deck | Cargo max 20000
// A StationKName key may give the station's name where its line gives none
// (Station3Name=Business Class). Items join with "+" ("Business 4 + Coach 60", "Coach 4 + Baggage
// 100"). Over all stations each class's seats must equal the aircraft's, and the baggage percents
// must add up to 100 when any station takes baggage.
// `seats` are the aircraft's, as SeatsOf reads them.
PlanReading ReadStationPlan(std::string_view aircraft, const PerClass<double>& seats,
                            const SectionLookup& lookup);

// The plan's problems as one message: "" without any, the problem itself
// when there is one, else "The station plan of NAME in Configs.ini has N
// faults; the payload stays in the single station_load line until they are
// put right:" and each on a line of its own.
std::string PlanProblemsText(const PlanReading& reading);

}  // namespace balvestra
