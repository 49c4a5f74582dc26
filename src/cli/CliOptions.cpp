#include "cli/CliOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <limits>
#include <tuple>

#include "cli/ExitCodes.h"
#include "cli/UsageError.h"
#include "core/Conversions.h"
#include "generation/LoadProfile.h"
#include "loadsheet/FuelAmount.h"
#include "platform/PathText.h"

#ifndef BALVESTRA_CLI_VERSION
#error "BALVESTRA_CLI_VERSION must be defined by the build"
#endif

namespace balvestra::cli {
namespace {

constexpr const char* kInterface =
    "Builds a random passenger load for an aircraft type of Configs.ini.\n"
    "\n"
    "  balvestra-cli [--config FILE] --list [--format text|csv|json]\n"
    "  balvestra-cli [--config FILE] --aircraft NAME [--profile NAME] [--pax COUNT]\n"
    "                [--seed N] [--station N] [--format text|csv|json|cfg]\n"
    "                [--units lbs|kg] [--cargo LBS] [--fuel AMOUNT [--trip-fuel AMOUNT]]\n"
    "                [--pax-weights random|easa|faa|faa-winter] [--apply FILE] [--pdf FILE]\n"
    "                [--strict]\n"
    "                [--send flightgear|xplane|xplane11[:HOST:PORT] | simconnect]\n"
    "                [--board-minutes M] [--deboard]\n"
    "  balvestra-cli [--config FILE] --aircraft NAME --simbrief FILE [--seed N] ...\n"
    "  balvestra-cli [--config FILE] --stations-from FILE|flightgear[:HOST:PORT]\n"
    "                --aircraft NAME [--format text|json]\n"
    "  balvestra-cli --help | --version\n";

constexpr const char* kExitStatus =
    "Exit status: 0 done; 1 the load could not be built (too many passengers, or a\n"
    "configuration error), the stations could not be read, --apply wrote nothing, or\n"
    "--send sent nothing (the simulator did not answer, or refused the load);\n"
    "2 usage error (unknown option, bad value, unknown aircraft or profile); 3 with\n"
    "--strict, the load was printed but came with warnings (a station over its\n"
    "maximum, a limit passed, the CG outside its limits, a plan or a seat count that\n"
    "cannot be read as written), and --apply wrote nothing and --send sent nothing.";

template <typename Number>
std::optional<Number> WholeNumber(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

ParsedCommandLine Refuse(std::ostream& err, const std::string& reason) {
  WriteUsageError(err, reason);
  return {std::nullopt, kExitUsage};
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
  return WholeNumber<std::uint64_t>(text);
}

std::optional<int> ParseStation(std::string_view text) {
  const std::optional<int> station = WholeNumber<int>(text);
  if (!station || *station < 0 || *station > kMaxStation) return std::nullopt;
  return station;
}

std::optional<OutputFormat> ParseFormat(std::string_view text) {
  if (text == "text") return OutputFormat::Text;
  if (text == "csv") return OutputFormat::Csv;
  if (text == "json") return OutputFormat::Json;
  if (text == "cfg") return OutputFormat::Cfg;
  return std::nullopt;
}

std::optional<WeightUnit> ParseUnits(std::string_view text) {
  if (text == "lbs") return WeightUnit::Pounds;
  if (text == "kg") return WeightUnit::Kilograms;
  return std::nullopt;
}

std::optional<std::string> ParseProfile(std::string_view text) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  for (const LoadProfile profile : kLoadProfiles) {
    const std::string_view name = ProfileName(profile);
    if (name.size() == text.size() &&
        std::equal(name.begin(), name.end(), text.begin(),
                   [&](char a, char b) { return lower(a) == lower(b); })) {
      return std::string(name);
    }
  }
  return std::nullopt;
}

std::optional<double> ParseCargo(std::string_view text) {
  const std::optional<double> pounds = StrictNumber(text);
  if (!pounds || !(*pounds >= 0) || *pounds > 1e9) return std::nullopt;
  return pounds;
}

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err) {
  CLI::App app(kInterface, std::string(kProgramName));
  app.footer(kExitStatus);
  app.set_version_flag("--version", std::string(kProgramName) + " " + BALVESTRA_CLI_VERSION,
                       "Print the version and exit");

  CliOptions options;
  std::string configFile;
  std::string pax;
  std::string seed;
  std::string station;
  std::string format;
  std::string units;
  std::string stationsFrom;
  std::string applyTo;
  std::string fuel;
  std::string tripFuel;
  std::string flightPlan;
  std::string paxWeights;
  std::string pdf;
  std::string send;
  std::string boardMinutes;
  std::string cargo;
  CLI::Option* configOption =
      app.add_option("--config", configFile,
                     "Configs.ini to read (default: the one beside the program)")
          ->type_name("FILE");
  app.add_flag("--list", options.list, "List the aircraft types with their seats");
  CLI::Option* aircraftOption =
      app.add_option("--aircraft", options.aircraft, "Aircraft type to load, as listed")
          ->type_name("NAME");
  CLI::Option* profileOption =
      app.add_option("--profile", options.profile,
                     "Load profile: Random (default), Weekend, Vacation or Business")
          ->type_name("NAME");
  CLI::Option* paxOption =
      app.add_option("--pax", pax, "Passenger count instead of the profile's")->type_name("COUNT");
  CLI::Option* seedOption =
      app.add_option("--seed", seed, "Seed, 0 to 18446744073709551615 (default: from the clock)")
          ->type_name("N");
  CLI::Option* stationOption =
      app.add_option("--station", station, "Index after station_load., 0 to 999 (default 0)")
          ->type_name("N");
  CLI::Option* formatOption =
      app.add_option("--format", format,
                     "Output format (default text); cfg prints only the station_load lines to "
                     "paste; --list takes text, csv or json")
          ->type_name("text|csv|json|cfg");
  CLI::Option* unitsOption =
      app.add_option("--units", units,
                     "Weights in text and json (default lbs); kg to two decimals; the lines "
                     "to paste stay in lbs")
          ->type_name("lbs|kg");
  CLI::Option* cargoOption =
      app.add_option("--cargo", cargo,
                     "Freight besides the passengers' bags, in lbs, shared by the holds of the "
                     "station plan by their max")
          ->type_name("LBS");
  CLI::Option* applyOption =
      app.add_option("--apply", applyTo,
                     "Also write the load's station lines into this aircraft.cfg or "
                     "flight_model.cfg, with a backup beside it (the aircraft needs a station "
                     "plan)")
          ->type_name("FILE");
  CLI::Option* fuelOption =
      app.add_option("--fuel", fuel,
                     "Fuel at take-off, lbs or with a unit (5443kg), filled into the aircraft's "
                     "tanks in their order: adds the take-off weight to the load sheet")
          ->type_name("AMOUNT");
  CLI::Option* tripFuelOption =
      app.add_option("--trip-fuel", tripFuel,
                     "Fuel burnt on the trip, lbs or with a unit, from the last tank back: adds "
                     "the landing weight (needs --fuel)")
          ->type_name("AMOUNT");
  CLI::Option* flightPlanOption =
      app.add_option("--simbrief", flightPlan,
                     "Board the passengers and load the cargo and fuel of this flight plan (the "
                     "online planner's OFP saved as XML) and compare its ZFW (not with --pax, "
                     "--profile, --cargo or --fuel)")
          ->type_name("FILE");
  CLI::Option* paxWeightsOption =
      app.add_option("--pax-weights", paxWeights,
                     "Passenger weights: the profile's random ones (default), the standard "
                     "masses of EASA or the FAA (summer, or faa-winter), or the aircraft's own "
                     "(custom: PaxWeightAdult=, BagWeight=, ChildShare=, PaxWeightChild= in its "
                     "section)")
          ->type_name("random|easa|faa|faa-winter|custom");
  CLI::Option* pdfOption =
      app.add_option("--pdf", pdf,
                     "Also write the load & trim sheet on one A4 page into this PDF file (the "
                     "output is printed as well)")
          ->type_name("FILE");
  CLI::Option* stationsFromOption =
      app.add_option("--stations-from", stationsFrom,
                     "Print a StationK= block for the aircraft's section of Configs.ini, guessed "
                     "from this aircraft.cfg or flight_model.cfg, or from the payload stations "
                     "of the aircraft running in FlightGear (needs --aircraft)")
          ->type_name("FILE|flightgear[:HOST:PORT]");
  CLI::Option* sendOption =
      app.add_option("--send", send,
                     "Also send the station weights into the running simulator and read them "
                     "back (the aircraft needs a station plan); HOST defaults to 127.0.0.1, "
                     "PORT to 8080 (FlightGear's --httpd), 8086 (X-Plane 12) or 49000 "
                     "(X-Plane 11); simconnect (or msfs, p3d, fsx) for Microsoft Flight "
                     "Simulator, Prepar3D and FSX on Windows, through SimConnect.dll")
          ->type_name("flightgear|xplane|xplane11[:HOST:PORT]|simconnect");
  CLI::Option* boardOption =
      app.add_option("--board-minutes", boardMinutes,
                     "With --send: board over M minutes (0 to 120), in steps of about 10 s, "
                     "the aft cabin first, the bags rising with the passengers")
          ->type_name("M");
  CLI::Option* deboardOption = app.add_flag(
      "--deboard", options.deboard,
      "With --send: take the load off again, back to the stations' fixed weights (over "
      "--board-minutes when given)");
  CLI::Option* strictOption = app.add_flag(
      "--strict", options.strict,
      "Exit 3 when the load comes with warnings (any \"Warning:\" line: a station over its "
      "maximum, a limit passed, the CG outside its limits); --apply then writes nothing and "
      "--send sends nothing");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return {std::nullopt, kExitDone};
  } catch (const CLI::CallForVersion& version) {
    out << version.what() << '\n';
    return {std::nullopt, kExitDone};
  } catch (const CLI::ParseError& error) {
    return Refuse(err, error.what());
  }

  const bool loadWanted = aircraftOption->count() > 0;
  if (options.list && loadWanted) return Refuse(err, "give either --list or --aircraft, not both");
  if (!options.list && !loadWanted) {
    if (stationsFromOption->count() > 0) return Refuse(err, "--stations-from needs --aircraft");
    if (flightPlanOption->count() > 0) return Refuse(err, "--simbrief needs --aircraft");
    return Refuse(err, "give --list or --aircraft NAME");
  }
  const std::initializer_list<const CLI::Option*> loadOptions = {
      profileOption, paxOption,   seedOption,  stationOption,  formatOption,     unitsOption,
      cargoOption,   applyOption, fuelOption,  tripFuelOption, flightPlanOption, paxWeightsOption,
      pdfOption,     sendOption,  boardOption, deboardOption,  strictOption};
  for (const CLI::Option* loadOption : loadOptions) {
    // The listing has formats of its own.
    if (!loadWanted && loadOption->count() > 0 && loadOption != formatOption) {
      return Refuse(err, loadOption->get_name() + " needs --aircraft");
    }
    // Reading the stations makes no load; it prints as text or json.
    if (stationsFromOption->count() > 0 && loadOption->count() > 0 && loadOption != formatOption) {
      return Refuse(err, loadOption->get_name() + " cannot go with --stations-from");
    }
  }
  // The plan says how many board, what cargo and how much fuel there is.
  for (const CLI::Option* planned :
       {paxOption, profileOption, cargoOption, fuelOption, tripFuelOption}) {
    if (flightPlanOption->count() > 0 && planned->count() > 0) {
      return Refuse(err, planned->get_name() + " cannot go with --simbrief");
    }
  }
  if (stationsFromOption->count() > 0 && formatOption->count() > 0 && format != "text" &&
      format != "json") {
    return Refuse(err, "--format: " + Quoted(format) +
                           " is not text or json, the formats of "
                           "--stations-from");
  }
  if (cargoOption->count() > 0) {
    const std::optional<double> pounds = ParseCargo(cargo);
    if (!pounds) {
      return Refuse(err,
                    "--cargo: " + Quoted(cargo) + " is not a weight in lbs from 0 to 1000000000");
    }
    options.cargo = *pounds;
  }
  // "flightgear" or "flightgear:..." names the simulator; a file of that name
  // is "./flightgear".
  const bool stationsFromSim = stationsFromOption->count() > 0 &&
                               sim::NamesSimulator(stationsFrom, sim::SimKind::FlightGear);
  if (stationsFromSim) {
    std::string why;
    options.stationsFromSim = sim::ParseSimTarget(stationsFrom, why);
    if (!options.stationsFromSim) return Refuse(err, "--stations-from: " + why);
  }
  if (sendOption->count() > 0) {
    std::string why;
    options.send = sim::ParseSimTarget(send, why);
    if (!options.send) {
      return Refuse(
          err, "--send: " + (why.empty() ? Quoted(send) +
                                               " is not flightgear, xplane, xplane11 or simconnect "
                                               "(msfs, p3d, fsx)"
                                         : why));
    }
  }
  for (const CLI::Option* boarding : {boardOption, deboardOption}) {
    if (boarding->count() > 0 && sendOption->count() == 0) {
      return Refuse(err, boarding->get_name() + " needs --send");
    }
  }
  if (boardOption->count() > 0) {
    const std::optional<double> minutes = StrictNumber(boardMinutes);
    if (!minutes || *minutes < 0 || *minutes > 120) {
      return Refuse(err, "--board-minutes: " + Quoted(boardMinutes) +
                             " is not a number of minutes from 0 to 120");
    }
    options.boardMinutes = *minutes;
  }
  for (const auto& [option, text, path] :
       {std::tuple{stationsFromOption, &stationsFrom, &options.stationsFrom},
        std::tuple{applyOption, &applyTo, &options.applyTo},
        std::tuple{flightPlanOption, &flightPlan, &options.flightPlan},
        std::tuple{pdfOption, &pdf, &options.pdf}}) {
    if (option->count() == 0 || (option == stationsFromOption && stationsFromSim)) continue;
    if (text->empty()) return Refuse(err, option->get_name() + " needs a file name");
    *path = PathFromUtf8(*text);
  }
  if (loadWanted && options.aircraft.empty()) {
    return Refuse(err, "--aircraft needs the name of an aircraft type");
  }
  if (configOption->count() > 0) {
    if (configFile.empty()) return Refuse(err, "--config needs a file name");
    options.configFile = PathFromUtf8(configFile);
  }
  const std::optional<std::string> profile = ParseProfile(options.profile);
  if (!profile) {
    return Refuse(err, "--profile: " + Quoted(options.profile) +
                           " is not one of Random, Weekend, Vacation, Business");
  }
  options.profile = *profile;
  if (paxOption->count() > 0) {
    const std::optional<double> count = StrictNumber(pax);
    if (!count) return Refuse(err, "--pax: " + Quoted(pax) + " is not a number");
    // The window would place nobody; a script asked for something else.
    if (*count < 0) return Refuse(err, "--pax: " + Quoted(pax) + " is less than 0");
    options.pax = pax;
  }
  if (seedOption->count() > 0) {
    options.seed = ParseSeed(seed);
    if (!options.seed) {
      return Refuse(err, "--seed: " + Quoted(seed) + " is not a whole number from 0 to " +
                             std::to_string(std::numeric_limits<std::uint64_t>::max()));
    }
  }
  if (stationOption->count() > 0) {
    const std::optional<int> index = ParseStation(station);
    if (!index) {
      return Refuse(err, "--station: " + Quoted(station) + " is not a whole number from 0 to " +
                             std::to_string(kMaxStation));
    }
    options.station = *index;
  }
  if (formatOption->count() > 0) {
    const std::optional<OutputFormat> chosen = ParseFormat(format);
    if (!chosen) {
      return Refuse(err, "--format: " + Quoted(format) + " is not text, csv, json or cfg");
    }
    options.format = *chosen;
    if (options.list && *chosen == OutputFormat::Cfg) {
      return Refuse(err, "--format cfg cannot go with --list; give text, csv or json");
    }
  }
  if (unitsOption->count() > 0) {
    const std::optional<WeightUnit> chosen = ParseUnits(units);
    if (!chosen) return Refuse(err, "--units: " + Quoted(units) + " is not lbs or kg");
    options.units = *chosen;
  }
  if (paxWeightsOption->count() > 0) {
    const std::optional<PassengerWeights> chosen = PassengerWeightsFromName(paxWeights);
    if (!chosen) {
      return Refuse(
          err, "--pax-weights: " + Quoted(paxWeights) +
                               " is not random, easa, faa, faa-winter or custom");
    }
    options.paxWeights = *chosen;
  }
  if (tripFuelOption->count() > 0 && fuelOption->count() == 0) {
    return Refuse(err, "--trip-fuel needs --fuel");
  }
  for (const auto& [option, text, amount] :
       {std::tuple{fuelOption, &fuel, &options.fuel},
        std::tuple{tripFuelOption, &tripFuel, &options.tripFuel}}) {
    if (option->count() == 0) continue;
    *amount = ParseFuelAmount(*text);
    if (!*amount) {
      return Refuse(err, option->get_name() + ": " + Quoted(*text) +
                             " is not an amount of fuel from 0 to 2000000 lbs, such as 12000 or "
                             "5443kg");
    }
  }
  return {options, kExitDone};
}

}  // namespace balvestra::cli
