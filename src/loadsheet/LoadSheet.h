#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/LoadState.h"
#include "generation/RandomSource.h"
#include "loadsheet/StationPlan.h"

namespace balvestra {

// One passenger of the load, whole pounds.
struct SheetPassenger {
  std::optional<SeatClass> seatClass;  // nothing for a slot never written
  double weight = 0;
  double carryOn = 0;
  double baggage = 0;
};

// What the sheet is made from, besides the plan.
struct SheetLoad {
  std::string profile;
  std::vector<SheetPassenger> passengers;  // in manifest order
  // The whole payload as one line, "station_load.0=W.000, 0.000, 0.000, 0.000",
  // pasted when the sheet has no stations.
  std::string singleLine;
  // Freight besides the passengers' baggage, lbs, for the stations that take
  // it (CargoStations).
  double cargo = 0;
  // The fuel on board at take-off and the trip fuel, lbs; nothing leaves the
  // take-off and the landing weight out.
  std::optional<double> fuel = std::nullopt;
  std::optional<double> tripFuel = std::nullopt;
};

// One tank of the sheet with its fuel.
struct SheetTank {
  std::string name;
  double arm = 0;       // longitudinal ft
  double capacity = 0;  // lbs
  double takeoff = 0;   // lbs at take-off
  double landing = 0;   // lbs at landing
};

struct SheetStation {
  std::string key;  // "Station3"
  int index = 0;    // N of station_load.N
  // The name the line gives the station: its fifth field, else the comment
  // after it; "" when it has neither.
  std::string name;
  std::string carries;  // CarriesText
  bool hold = false;
  bool fixed = false;  // it keeps the weight of its line (crew, ballast)
  int passengers = 0;
  double weight = 0;        // lbs
  double longitudinal = 0;  // ft, positive forward
  double vertical = 0;      // ft
  std::optional<double> maxPounds;
  std::string line;      // the station's line with its new weight
  std::string planLine;  // the station's line as the plan gives it
};

// A figure that passes a limit, or a figure that cannot be computed.
enum class SheetWarningKind {
  StationOverMax,
  PayloadOverMax,
  ZfwOverMax,
  CgForwardOfLimit,  // of the ZFW, the TOW or the LW, as the figure says
  CgAftOfLimit,
  CannotCompute,
  FuelBeyondTanks,  // value: the fuel asked for, limit: what the tanks hold
  TripBeyondFuel,   // value: the trip fuel, limit: the fuel loaded
  TowOverMax,
  LwOverMax,
  OutsideEnvelope,  // value: the CG in % MAC, limit: the weight
};

// The figure a warning belongs to, for marking it where it is shown.
enum class SheetFigure { Station, Payload, Zfw, CgArm, CgMac, Fuel, Tow, TowCg, Lw, LwCg };

struct SheetWarning {
  SheetWarningKind kind = SheetWarningKind::CannotCompute;
  SheetFigure figure = SheetFigure::Payload;
  std::size_t station = 0;  // position in LoadSheet::stations, for SheetFigure::Station
  double value = 0;         // lbs, or % MAC for the CG
  double limit = 0;
  std::string reason;  // for CannotCompute: what cannot be computed and why
};

struct LoadSheet {
  std::string aircraft;
  std::string profile;
  // False when the aircraft's section has none of the plan's keys: the load
  // is shown and printed exactly as without a load sheet.
  bool planned = false;
  std::vector<SheetStation> stations;  // in plan order; empty without a usable plan
  double totalPayload = 0;             // lbs: the passengers, their bags and the cargo
  double cargo = 0;                    // lbs of freight loaded
  PerClass<int> classPassengers;       // the load's passengers of each class
  std::optional<double> zfw;           // lbs
  std::optional<double> cgArm;         // longitudinal ft
  std::optional<double> cgMac;         // % MAC
  // The dry operating weight: the empty aircraft with its crew, lbs.
  std::optional<double> dow;
  std::optional<double> dowCgArm;  // longitudinal ft
  std::optional<double> dowCgMac;  // % MAC
  // The fuel in the tanks at take-off, lbs; nothing without fuel on the load.
  std::optional<double> fuel;
  std::optional<double> tripFuel;  // lbs burnt; nothing without a trip
  std::vector<SheetTank> tanks;    // in filling order, with fuel or without
  std::optional<double> tow;       // lbs
  std::optional<double> towCgArm;  // longitudinal ft
  std::optional<double> towCgMac;  // % MAC
  std::optional<double> lw;        // lbs
  std::optional<double> lwCgArm;   // longitudinal ft
  std::optional<double> lwCgMac;   // % MAC
  AircraftFigures figures;         // the limits and the empty aircraft
  std::vector<SheetWarning> warnings;
  // The plan's problems, and the reason the payload could not be spread when
  // the load does not fit the plan's seats.
  std::vector<std::string> problems;
  // The station lines in plan order with their new weights, or the single
  // line when there are no stations.
  std::vector<std::string> pasteLines;

  bool Warns(SheetFigure figure) const;
  bool WarnsStation(std::size_t position) const;
};

// The seed of the seat draws for a load drawn with `loadSeed`: splitmix64 of
// the seed xor 0x5EA7D4A3C0FFEE11. The seat draws take a random source of
// their own, so that they never change the manifest; seeded with this, a
// load of a fixed seed always gets the same station figures.
std::uint64_t SeatDrawSeed(std::uint64_t loadSeed);

// Spreads the load over the plan's stations: each passenger of a class, in
// manifest order, takes a free seat of that class drawn uniformly with one
// seatDraws.Next() (the seats numbered over the stations in plan order); a
// cabin station weighs its passengers' body weight and carry-on, and the
// checked baggage is split by the holds' percents in whole pounds (largest
// remainder, ties to the earlier station); the cargo goes to the freight
// stations (CargoShares) and a Fixed station keeps the weight of its line.
// Then DOW (the empty weight and the Fixed stations), ZFW, CG and %MAC where
// the figures allow; with fuel the tanks are filled and burnt (FillTanks)
// for the take-off and the landing weight and their CG; and a warning for
// each limit passed. Nothing a hand-edited file holds makes it fail.
LoadSheet ComputeLoadSheet(const PlanReading& reading, const SheetLoad& load,
                           IRandomSource& seatDraws);

}  // namespace balvestra
