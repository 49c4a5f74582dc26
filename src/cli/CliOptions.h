#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "generation/StandardWeights.h"
#include "loadsheet/SheetNumbers.h"
#include "sim/SimTarget.h"

namespace balvestra::cli {

enum class OutputFormat { Text, Csv, Json, Cfg };

inline constexpr int kMaxStation = 999;

struct CliOptions {
  // Empty: Configs.ini beside the executable.
  std::filesystem::path configFile;
  bool list = false;
  std::string aircraft;
  std::string profile = "Random";
  // What would be typed into "Specific # of PAX:"; nothing leaves the box empty.
  std::optional<std::string> pax;
  // Nothing: seed from the clock.
  std::optional<std::uint64_t> seed;
  int station = 0;
  OutputFormat format = OutputFormat::Text;
  // The load sheet's weights in text and json; the lines to paste stay in pounds.
  WeightUnit units = WeightUnit::Pounds;
  // Set: print a station plan guessed from this aircraft.cfg or
  // flight_model.cfg for the aircraft, instead of a load.
  std::filesystem::path stationsFrom;
  // Set: print a station plan made from the payload stations of the aircraft
  // running in this simulator (FlightGear only), instead of a load.
  std::optional<sim::SimTarget> stationsFromSim;
  // Set: write the load's station lines into this file as well.
  std::filesystem::path applyTo;
  // Set: write the load & trim sheet as a PDF file there as well.
  std::filesystem::path pdf;
  // The fuel at take-off and the trip fuel, lbs (--fuel, --trip-fuel).
  std::optional<double> fuel;
  std::optional<double> tripFuel;
  // Set: board, fuel and compare the load as this flight plan (OFP) says.
  std::filesystem::path flightPlan;
  // The profile's random weights, or a standard's (--pax-weights).
  PassengerWeights paxWeights = PassengerWeights::Random;
  // A load with warnings exits kExitWarned (and is not written by --apply).
  bool strict = false;
  // Set: send the load's station weights into this running simulator and
  // read them back.
  std::optional<sim::SimTarget> send;
  // With --send: board over this many minutes (0 to 120), in steps.
  std::optional<double> boardMinutes;
  // With --send: take the load off again (back to the stations' fixed weights).
  bool deboard = false;
  // Freight for the holds of the station plan, lbs (--cargo).
  double cargo = 0;
};

// Either the options of a load or listing to make, or the exit status of a
// command line that has been answered already (--help, --version) or refused
// (a usage error; the reason went to `err`).
struct ParsedCommandLine {
  std::optional<CliOptions> options;
  int exitCode = 0;
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err);

// The value checks of the options, each accepting exactly its documented form.
std::optional<std::uint64_t> ParseSeed(std::string_view text);
std::optional<int> ParseStation(std::string_view text);
std::optional<OutputFormat> ParseFormat(std::string_view text);
std::optional<WeightUnit> ParseUnits(std::string_view text);
// The profile's own name ("Vacation") for a name in any case ("vacation").
std::optional<std::string> ParseProfile(std::string_view text);
// A weight in pounds, 0 or more: "5000", "1250.5".
std::optional<double> ParseCargo(std::string_view text);

}  // namespace balvestra::cli
