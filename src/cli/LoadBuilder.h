#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "core/LoadState.h"

namespace balvestra::cli {

struct ClassCounts {
  double first = 0;
  double business = 0;
  double coach = 0;
};

struct ListedAircraft {
  std::string name;
  // The leading values of the seat texts, as the seat assignment reads them.
  ClassCounts seats;
};

struct PlacedPassenger {
  double number = 0;
  ClassCode seatClass = ClassCode::None;
  double weight = 0;
  double carryOn = 0;
  double baggage = 0;
};

// One generated load, as the main window shows it after the run.
struct BuiltLoad {
  std::uint64_t seed = 0;
  std::string aircraft;  // the chosen text, as cboAircraft shows it
  std::string profile;
  ClassCounts seats;
  ClassCounts occupied;
  std::vector<std::string> manifest;  // the lines of lstPaxs
  std::vector<PlacedPassenger> passengers;
  std::string distribution;  // lblVerteilung, CR LF between lines

  // Captions of lblPassengers, lblPasWeight, lblCOweight, lblPayloadWeight,
  // lblBAGweight and lblTotalPL.
  std::string passengersCaption;
  std::string passengerWeightCaption;
  std::string carryOnCaption;
  std::string cabinPayloadCaption;
  std::string baggageCaption;
  std::string totalPayloadCaption;

  double passengerWeight = 0;
  double carryOnWeight = 0;
  double baggageWeight = 0;
  double cabinPayload = 0;
  double totalPayload = 0;

  std::string entryLine;  // station_load.N=...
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
ListingResult ListCatalogue(const CliOptions& options, std::ostream& err);

// Lists the aircraft as the main window does when it opens, picks
// options.aircraft, and generates a load with options.profile, options.pax and
// the seed (options.seed, or one from the clock). Every message the window
// would show goes to `err`; on a failure there is no load.
LoadResult BuildLoad(const CliOptions& options, std::ostream& err);

}  // namespace balvestra::cli
