#include "cli/LoadBuilder.h"

#include <string>
#include <vector>

#include "app/LoadOfState.h"
#include "app/RunCaptions.h"
#include "cli/AircraftPick.h"
#include "cli/ExitCodes.h"
#include "cli/TextLines.h"
#include "cli/UsageError.h"
#include "config/Catalogue.h"
#include "config/ConfigLookup.h"
#include "config/IniReader.h"
#include "core/Conversions.h"
#include "core/Totals.h"
#include "flightplan/FlightPlan.h"
#include "flightplan/PlanAircraft.h"
#include "generation/GenerationRun.h"
#include "generation/LoadProfile.h"
#include "generation/RandomSource.h"
#include "generation/SeatAssignment.h"
#include "generation/StandardWeights.h"
#include "loadsheet/SheetNumbers.h"
#include "loadsheet/StationPlan.h"
#include "platform/FileSystem.h"
#include "tools/EntryLine.h"

namespace balvestra::cli {
namespace {

// A double holds every whole number below 2^53 exactly.
constexpr int kJsonExactBits = 53;

// The window's advice names its box; a script is told of --pax.
std::vector<std::string> CliRunMessages(const GenerationResult& run, const RunCaptions& captions,
                                        const CliOptions& options, const std::string& maximum) {
  if (run.outcome != RunOutcome::TooMany) return captions.messages;
  if (options.pax) {
    return {kTooManyPassengers, "Give --pax a count no larger than the aircraft's " + maximum +
                                    " seats (--list shows them)."};
  }
  return {kTooManyPassengers, "The " + options.profile +
                                  " profile asked for more passengers than the aircraft's " +
                                  maximum +
                                  " seats; check its seats in the configuration file "
                                  "(--list shows them)."};
}

// What the window would show in message boxes, one message a line.
void Report(const std::vector<std::string>& messages, std::ostream& err,
            std::string_view prefix = {}) {
  for (const std::string& message : messages) err << prefix << WithLineFeeds(message) << '\n';
  err.flush();
}

// The window says only "Error loading data from Configs.ini"; a script is
// told which file, section and key.
void ReportEmptyValue(const std::filesystem::path& file, const EmptyValue& empty,
                      std::ostream& err) {
  err << "Error loading data from " << PathText(file) << ": " << empty.key << " in ["
      << empty.section << "] has no value.\n";
  err.flush();
}

// The listing as the window gets it when it opens; nothing when there is no
// aircraft to go on (the reason went to `err`).
std::optional<AircraftListing> ListOrReport(IniReader& reader, const CliOptions& options,
                                            std::ostream& err) {
  AircraftListing listing = ListAircraft(reader);
  Report(listing.messages, err);
  if (listing.emptyValue) {
    ReportEmptyValue(options.configFile, *listing.emptyValue, err);
    return std::nullopt;
  }
  if (listing.names.empty() && !listing.messages.empty()) return std::nullopt;
  return listing;
}

// A plan whose stations the load can be spread over; its problems are told
// when the aircraft is loaded, not in the listing.
bool HasUsablePlan(IniReader& reader, const std::string& section, const std::string& name,
                   const PerClass<double>& seats) {
  const PlanReading reading = ReadStationPlan(
      name, seats, [&reader, &section](std::string_view key) { return reader.Find(section, key); });
  return reading.plan && !reading.plan->stations.empty() && reading.problems.empty();
}

BuiltLoad MakeBuiltLoad(const LoadState& state, const GenerationRequest& request,
                        const GenerationResult& run, const CliOptions& options,
                        const std::string& aircraft, const PlanReading& plan, std::uint64_t seed) {
  BuiltLoad load;
  load.seed = seed;
  load.aircraft = aircraft;
  load.profile = options.profile;
  load.seats = SeatsOf(state);
  for (const SeatClass seatClass : kSeatClasses) {
    load.occupied[seatClass] = static_cast<double>(state.Occupied(seatClass));
  }
  load.manifest = run.manifest;
  // The run writes slot n for the n-th line of the manifest.
  for (std::size_t line = 1; line <= load.manifest.size(); ++line) {
    const auto slot = static_cast<long long>(line);
    if (!PassengerSlots<LooseValue>::Contains(slot)) break;
    load.passengers.push_back(
        {state.PaxNumbers[slot].NumberOrZero(), SeatClassOfCode(state.PaxClasses[slot]),
         state.PaxWeights[slot].NumberOrZero(), state.PaxCarryOns[slot].NumberOrZero(),
         static_cast<double>(state.PaxBaggages[slot])});
  }
  const RunCaptions captions = CaptionsOf(run, request, state, aircraft);
  load.distribution = captions.distribution;
  load.passengersCaption = captions.passengers;
  load.totalCaptions = captions.totals;
  load.totals = run.totals;
  load.entryLine = EntryLine(state, options.station);
  // The seat draws have a source of their own: the manifest is the same with
  // or without a plan, and the same seed gives the same station figures.
  SheetLoad sheetLoad = SheetLoadOf(state, load.manifest.size(), options.profile, load.entryLine);
  sheetLoad.fuel = options.fuel;
  sheetLoad.tripFuel = options.tripFuel;
  sheetLoad.cargo = options.cargo;
  load.sheet = SheetOf(plan, sheetLoad, SeatDrawSeed(seed));
  return load;
}

// The flight plan of options.flightPlan, checked against the aircraft, and
// the options with its passengers and fuel; nothing, with the reason on
// `err`, when the plan cannot be used.
std::optional<FlightPlan> PlanFor(const ChosenAircraft& chosen, CliOptions& options,
                                  FileSystem& files, std::ostream& err) {
  Result<FlightPlan> reading = ReadFlightPlan(options.flightPlan, files);
  if (!reading) {
    Report({reading.message()}, err);
    return std::nullopt;
  }
  const FlightPlan& plan = *reading;
  const double allSeats = SeatsOf(chosen.state).Sum();
  if (plan.passengers > allSeats) {
    Report({"Cannot use the flight plan " + QuotedPathText(options.flightPlan) + ": it is for " +
            std::to_string(plan.passengers) + " passengers, but " + chosen.listedName + " has " +
            PlainText(allSeats) + " seats."},
           err);
    return std::nullopt;
  }
  if (!PlanAircraftMayMatch(plan, chosen.listedName)) {
    Report({"The flight plan is for " + plan.aircraftType +
            (plan.aircraftName.empty() ? "" : " (" + plan.aircraftName + ")") +
            ", which does not look like " + chosen.listedName + "."},
           err, "Warning: ");
  }
  options.pax = std::to_string(plan.passengers);
  options.cargo = plan.cargo;
  options.fuel = plan.takeoffFuel;
  options.tripFuel = plan.TripFuel();
  return std::move(*reading);
}

}  // namespace

std::uint64_t CliClockSeed() { return ClockSeed() >> (64 - kJsonExactBits); }

ListingResult ListCatalogue(const CliOptions& options, FileSystem& files, std::ostream& err) {
  IniReader reader(files, options.configFile);
  const IniReader::Batch batch(reader);
  const std::optional<AircraftListing> listing = ListOrReport(reader, options, err);
  if (!listing) return {kExitLoadFailed, {}};
  ListingResult result;
  // Entry k of the list is the Name of section k + 1.
  for (std::size_t entry = 0; entry < listing->names.size(); ++entry) {
    const std::string section = SectionName(static_cast<int>(entry) + 1);
    PerClass<double> seats;
    for (const SeatClass seatClass : kSeatClasses) {
      const std::string_view key = SeatClassName(seatClass);
      const std::optional<std::string> text = ReadConfig(reader, section, key);
      if (!text) {
        ReportEmptyValue(options.configFile, {section, std::string(key)}, err);
        return {kExitLoadFailed, {}};
      }
      seats[seatClass] = LeadingValue(*text);
    }
    result.aircraft.push_back({listing->names[entry], seats,
                               HasUsablePlan(reader, section, listing->names[entry], seats)});
  }
  return result;
}

std::optional<ChosenAircraft> ChooseListed(IniReader& reader, const CliOptions& options,
                                           std::ostream& err, int& exitCode) {
  exitCode = kExitLoadFailed;
  const std::optional<AircraftListing> listing = ListOrReport(reader, options, err);
  if (!listing) return std::nullopt;
  // A script picks nothing from a list: the name must say which aircraft.
  const Result<std::string> pick =
      PickAircraft(listing->names, options.aircraft, options.configFile);
  if (!pick) {
    WriteUsageError(err, pick.message());
    exitCode = kExitUsage;
    return std::nullopt;
  }
  ChosenAircraft chosen;
  chosen.listedName = *pick;
  chosen.choice = ChooseAircraft(chosen.state, reader, *pick);
  switch (chosen.choice.outcome) {
    case ChooseOutcome::Matched:
      // What the window shows on choosing is a warning here: the work goes on.
      Report(chosen.choice.messages, err, "Warning: ");
      exitCode = kExitDone;
      return chosen;
    case ChooseOutcome::NoMatch:
      // The file changed between the listing and the choice.
    case ChooseOutcome::ConfigError:
      Report(chosen.choice.messages, err);
      return std::nullopt;
    case ChooseOutcome::Ended:
      ReportEmptyValue(options.configFile, *chosen.choice.emptyValue, err);
      return std::nullopt;
  }
  return std::nullopt;
}

LoadResult BuildLoad(const CliOptions& asked, FileSystem& files, std::ostream& err) {
  CliOptions options = asked;
  IniReader reader(files, options.configFile);
  int exitCode = kExitDone;
  std::optional<ChosenAircraft> chosen = ChooseListed(reader, options, err, exitCode);
  if (!chosen) return {exitCode, std::nullopt};
  std::optional<FlightPlan> flightPlan;
  if (!options.flightPlan.empty()) {
    flightPlan = PlanFor(*chosen, options, files, err);
    if (!flightPlan) return {kExitLoadFailed, std::nullopt};
  }
  LoadState& state = chosen->state;
  const AircraftChoice& choice = chosen->choice;
  const std::string& name = chosen->listedName;
  // The plan is read with the seats, as the window reads it on choosing.
  const PlanReading plan = ReadAircraftPlan(reader, choice.section, choice.name, state);
  Report(plan.problems, err, "Warning: ");
  const std::uint64_t seed = options.seed ? *options.seed : CliClockSeed();
  Mt64RandomSource random([seed] { return seed; });
  // CliOptions took the profile's name in any case and gave its own.
  const GenerationRequest request{options.pax.value_or(""), choice.maximum,
                                  ProfileFromName(options.profile)};
  GenerationResult run = Generate(state, request, random);
  Report(CliRunMessages(run, CaptionsOf(run, request, state, name), options, choice.maximum), err);
  if (run.outcome != RunOutcome::Placed) return {kExitLoadFailed, std::nullopt};
  const Result<void> weighed = ApplyPassengerWeights(
      options.paxWeights, name,
      [&reader, &choice](std::string_view key) { return reader.Find(choice.section, key); }, state,
      run);
  if (!weighed) {
    Report({weighed.message()}, err);
    return {kExitLoadFailed, std::nullopt};
  }
  BuiltLoad load = MakeBuiltLoad(state, request, run, options, name, plan, seed);
  load.flightPlan = std::move(flightPlan);
  const bool cargoUnloaded = options.cargo > 0 && !load.sheet.planned;
  if (cargoUnloaded) {
    Report({name + ": --cargo needs a station plan in Configs.ini; the cargo is not loaded."}, err,
           "Warning: ");
  }
  // Problems the plan had are told above; what is left is a load its seats
  // could not take.
  Report({load.sheet.problems.begin() + static_cast<std::ptrdiff_t>(plan.problems.size()),
          load.sheet.problems.end()},
         err, "Warning: ");
  const bool fuelUnloaded = options.fuel && !load.sheet.planned;
  if (fuelUnloaded) {
    Report({"The fuel is left out: " + name +
            " has no load sheet (no station plan or figures in its section of Configs.ini)."},
           err, "Warning: ");
  }
  const bool otherAircraft = load.flightPlan && !PlanAircraftMayMatch(*load.flightPlan, name);
  load.warned = cargoUnloaded || fuelUnloaded || otherAircraft || !choice.messages.empty() ||
                !load.sheet.problems.empty() || !load.sheet.warnings.empty();
  return {kExitDone, std::move(load)};
}

}  // namespace balvestra::cli
