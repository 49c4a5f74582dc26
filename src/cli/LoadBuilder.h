#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/RunCaptions.h"
#include "cli/CliOptions.h"
#include "config/Catalogue.h"
#include "config/IniReader.h"
#include "core/LoadState.h"
#include "core/SeatClass.h"
#include "core/Totals.h"
#include "flightplan/FlightPlan.h"
#include "generation/GenerationRun.h"
#include "loadsheet/LoadSheet.h"

namespace balvestra::cli {

struct ListedAircraft {
  std::string name;
  // The leading values of the seat texts, as the seat assignment reads them.
  PerClass<double> seats;
  // Its section has keys of a station plan.
  bool plan = false;
};

struct PlacedPassenger {
  double number = 0;
  std::optional<SeatClass> seatClass;  // nothing for a slot never written
  double weight = 0;
  double carryOn = 0;
  double baggage = 0;
};

// One generated load, as the main window shows it after the run.
struct BuiltLoad {
  std::uint64_t seed = 0;
  std::string aircraft;  // the chosen text, as cboAircraft shows it
  std::string profile;
  PerClass<double> seats;
  PerClass<double> occupied;
  std::vector<std::string> manifest;  // the lines of lstPaxs
  std::vector<PlacedPassenger> passengers;
  std::string distribution;  // lblVerteilung, CR LF between lines

  std::string passengersCaption;  // "Passengers:" as the window shows it
  TotalCaptions totalCaptions;    // the five totals as the window shows them
  LoadTotals totals;

  std::string entryLine;  // station_load.N=...

  // The load over the aircraft's stations; its seat draws are seeded from
  // `seed`. Not `planned` for an aircraft without a station plan.
  LoadSheet sheet;

  // The flight plan the load was made from (--simbrief), if any.
  std::optional<FlightPlan> flightPlan;

  // Something was told as a "Warning: " line on the way: the choice, the
  // plan or the sheet.
  bool warned = false;
};

// What --apply wrote: the file (links followed) and its backup, and the
// backups of the packages' layout.json files brought up to date.
struct WrittenFiles {
  std::filesystem::path file;
  std::filesystem::path backup;
  std::vector<std::filesystem::path> layoutBackups;
};

struct ListingResult {
  int exitCode = 0;
  std::vector<ListedAircraft> aircraft;
};

struct LoadResult {
  int exitCode = 0;
  std::optional<BuiltLoad> load;
};

// The aircraft of options.configFile in section order, each with the seats of
// its own section. Configuration messages go to `err`.
ListingResult ListCatalogue(const CliOptions& options, FileSystem& files, std::ostream& err);

// An aircraft of Configs.ini chosen as the main window chooses it.
struct ChosenAircraft {
  std::string listedName;  // as listed, which options.aircraft named
  LoadState state;         // its seats
  AircraftChoice choice;   // Matched; its messages went to `err` as warnings
};

// A seed from the clock, below 2^53 so that every JSON reader reads it
// exactly; --seed takes the whole 64-bit range.
std::uint64_t CliClockSeed();

// Lists the aircraft as the main window does when it opens and chooses the
// one options.aircraft names. Nothing, with the reason on `err` and
// `exitCode` set, when there is no such aircraft or the file is broken.
std::optional<ChosenAircraft> ChooseListed(IniReader& reader, const CliOptions& options,
                                           std::ostream& err, int& exitCode);

// Lists the aircraft as the main window does when it opens, picks
// options.aircraft, and generates a load with options.profile, options.pax and
// the seed (options.seed, or one from the clock), and spreads it over the
// aircraft's station plan. Every message the window would show goes to `err`,
// one per line, the plan's as warnings; on a failure there is no load. The
// window's "too many passengers" advice speaks of its box; here it speaks of
// --pax. With options.flightPlan the plan's passengers board and its fuel is
// loaded; a plan that cannot be read or has more passengers than the aircraft
// has seats makes no load.
LoadResult BuildLoad(const CliOptions& options, FileSystem& files, std::ostream& err);

}  // namespace balvestra::cli
