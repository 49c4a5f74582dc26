#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "aircraftfile/FuelSection.h"

namespace balvestra {

// The Tank1=, Tank2=, ... lines of a station plan guessed from the tanks an
// aircraft's file states (FuelSection), for --fuel and the window's "Fuel:".

struct GuessedTank {
  std::string name;
  double arm = 0;      // longitudinal ft
  double gallons = 0;  // usable US gallons
  double pounds = 0;   // usable lbs, whole, at the fuel's weight per gallon
};

struct TanksGuess {
  std::vector<GuessedTank> tanks;  // in filling order: Tank1, Tank2, ...
  std::string source;              // "[FUEL_SYSTEM]", "[FUEL]", or "" without tanks
  std::string fuel;                // "jet fuel" or "avgas"
  double poundsPerGallon = 0;
  std::string fuelFrom;            // what says so: "fuel_type = 2", "engine_type = 0", ...
  std::vector<std::string> notes;  // without "; "
  std::vector<std::string> lines;  // the block's lines: comments and TankK=
};

// Jet fuel weighs 6.7 lbs a US gallon, avgas 6.0 (fuel_type 1, 3 and 4: the
// two octanes and car petrol; 2 and 5 are jet A and jet B). Without a
// fuel_type, a piston engine (engine_type = 0) burns avgas and any other
// jet fuel; a note says what was assumed.
//
// The filling order: the tanks as the file lists them, centre tanks last.
// Wings are filled first and centre tanks last on the airliners, and the
// load sheet burns the trip from the last tank back, as they burn the
// centre tank first. A tank without usable fuel (MSFS's "Center1 = 0, 0, 0,
// 0, 0" placeholders) is left out, as is a line that cannot be read, with a
// note. Without tanks the guess has none and a note says why.
//
// What a [FUEL] line's capacity field holds depends on the simulator the file
// is for: FSX and Prepar3D keep [FUEL] in aircraft.cfg and give the usable
// fuel there ("Usable(gallons), Unusable (gallons)"), so the unusable fuel is
// not in it; Microsoft Flight Simulator keeps it in flight_model.cfg and
// gives the whole tank ("total fuel capacity"), as [FUEL_SYSTEM]'s Capacity
// does, so the unusable fuel comes off.
enum class FuelLineCapacity { WholeTank, Usable };

// Usable for a file named aircraft.cfg (any case), else WholeTank.
FuelLineCapacity FuelLineCapacityOf(const std::filesystem::path& file);

TanksGuess GuessTanks(const FileFuel& fuel, FuelLineCapacity capacity);

}  // namespace balvestra
