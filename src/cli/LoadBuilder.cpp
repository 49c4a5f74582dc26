#include "cli/LoadBuilder.h"

#include <string>
#include <vector>

#include "cli/ExitCodes.h"
#include "cli/TextLines.h"
#include "cli/UsageError.h"
#include "config/Catalogue.h"
#include "config/ConfigLookup.h"
#include "config/ConfigMessages.h"
#include "config/IniReader.h"
#include "core/Conversions.h"
#include "core/Totals.h"
#include "generation/GenerationRun.h"
#include "generation/RandomSource.h"
#include "generation/SeatAssignment.h"
#include "tools/EntryLine.h"

namespace balvestra::cli {
namespace {

// What the window would show in message boxes, one message a line.
void Report(const std::vector<std::string>& messages, std::ostream& err) {
  for (const std::string& message : messages) err << WithLineFeeds(message) << '\n';
  err.flush();
}

ClassCounts SeatCounts(const LoadState& state) {
  return {SeatsOf(state, ClassCode::First), SeatsOf(state, ClassCode::Business),
          SeatsOf(state, ClassCode::Coach)};
}

BuiltLoad MakeBuiltLoad(const LoadState& state, const GenerationResult& run,
                        const CliOptions& options, std::uint64_t seed) {
  BuiltLoad load;
  load.seed = seed;
  load.aircraft = options.aircraft;
  load.profile = options.profile;
  load.seats = SeatCounts(state);
  load.occupied = {static_cast<double>(state.FirstOccupied),
                   static_cast<double>(state.BusinessOccupied),
                   static_cast<double>(state.CoachOccupied)};
  load.manifest = run.manifest;
  // The run writes slot n for the n-th line of the manifest.
  for (std::size_t line = 1; line <= load.manifest.size(); ++line) {
    const auto slot = static_cast<long long>(line);
    if (!PassengerSlots<LooseValue>::Contains(slot)) break;
    load.passengers.push_back(
        {state.PaxNumbers[slot].NumberOrZero(), static_cast<ClassCode>(state.PaxClasses[slot]),
         state.PaxWeights[slot].NumberOrZero(), state.PaxCarryOns[slot].NumberOrZero(),
         static_cast<double>(state.PaxBaggages[slot])});
  }
  load.distribution = run.distribution;
  load.passengersCaption = run.passengersCaption;
  load.totalCaptions = run.totals;
  load.totals = TotalsOf(state);
  load.entryLine = EntryLine(state, options.station);
  return load;
}

}  // namespace

ListingResult ListCatalogue(const CliOptions& options, std::ostream& err) {
  IniReader reader(options.configFile);
  const AircraftListing listing = ListAircraft(reader);
  Report(listing.messages, err);
  if (listing.endProgram || (listing.names.empty() && !listing.messages.empty())) {
    return {kExitLoadFailed, {}};
  }
  ListingResult result;
  // Entry k of the list is the Name of section k + 1.
  for (std::size_t entry = 0; entry < listing.names.size(); ++entry) {
    const std::string section = SectionName(static_cast<int>(entry) + 1);
    ClassCounts seats;
    for (auto [key, count] :
         {std::pair{"First", &seats.first}, std::pair{"Business", &seats.business},
          std::pair{"Coach", &seats.coach}}) {
      const std::optional<std::string> text = ReadConfig(reader, section, key);
      if (!text) {
        Report({std::string(kConfigLoadErrorText)}, err);
        return {kExitLoadFailed, {}};
      }
      *count = LeadingValue(*text);
    }
    result.aircraft.push_back({listing.names[entry], seats});
  }
  return result;
}

LoadResult BuildLoad(const CliOptions& options, std::ostream& err) {
  IniReader reader(options.configFile);
  const AircraftListing listing = ListAircraft(reader);
  Report(listing.messages, err);
  if (listing.endProgram || (listing.names.empty() && !listing.messages.empty())) {
    return {kExitLoadFailed, std::nullopt};
  }
  LoadState state;
  const AircraftChoice choice = ChooseAircraft(state, reader, options.aircraft);
  Report(choice.messages, err);
  switch (choice.outcome) {
    case ChooseOutcome::Matched:
      break;
    case ChooseOutcome::NoMatch:
      WriteUsageError(err, "--aircraft: no aircraft type \"" + options.aircraft + "\" in " +
                               options.configFile.string());
      return {kExitUsage, std::nullopt};
    case ChooseOutcome::ConfigError:
    case ChooseOutcome::Ended:
      return {kExitLoadFailed, std::nullopt};
  }
  const std::uint64_t seed = options.seed ? *options.seed : ClockSeed();
  Mt64RandomSource random([seed] { return seed; });
  const GenerationRequest request{options.pax.value_or(""), choice.maximum, options.profile,
                                  options.aircraft};
  const GenerationResult run = Generate(state, request, random);
  Report(run.messages, err);
  if (run.outcome != RunOutcome::Placed) return {kExitLoadFailed, std::nullopt};
  return {kExitDone, MakeBuiltLoad(state, run, options, seed)};
}

}  // namespace balvestra::cli
