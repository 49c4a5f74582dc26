#include "cli/AircraftFileCommands.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "aircraftfile/AircraftFile.h"
#include "aircraftfile/LoadWrite.h"
#include "aircraftfile/StationsGuess.h"
#include "app/FileSteps.h"
#include "app/SheetWrites.h"
#include "cli/ClassJson.h"
#include "cli/ExitCodes.h"
#include "cli/TextLines.h"
#include "config/IniReader.h"

namespace balvestra::cli {
namespace {

using Json = nlohmann::ordered_json;

// Whole values as JSON integers (170, not 170.0); nothing is null.
Json Number(double value) {
  if (!std::isfinite(value)) return nullptr;
  if (value == std::floor(value) && std::fabs(value) < 9007199254740992.0) {
    return static_cast<std::int64_t>(value);
  }
  return value;
}

Json Optional(const std::optional<double>& value) { return value ? Number(*value) : nullptr; }

}  // namespace

std::string GuessJson(const StationsGuess& guess, const std::string& aircraft,
                      const GuessSource& source) {
  Json stations = Json::array();
  for (std::size_t i = 0; i < guess.stations.size(); ++i) {
    const PlannedStation& station = guess.stations[i];
    const int seats = station.Seats();
    stations.push_back({{"key", "Station" + std::to_string(i + 1)},
                        {"index", station.index},
                        {"name", station.name},
                        {"type_code", station.typeCode ? Json(*station.typeCode) : Json(nullptr)},
                        {"carries", station.CarriesKind()},
                        {"plan", station.Carries()},
                        {"seats", seats > 0 ? Json(seats) : Json(nullptr)},
                        {"classes", ClassJson(station.seats)},
                        {"baggage_percent",
                         station.baggage ? Number(station.baggageTenths / 10.0) : Json(nullptr)},
                        {"max", station.maxPounds ? Json(*station.maxPounds) : Json(nullptr)},
                        {"weight", Number(station.weight)},
                        {"arm", Number(station.longitudinal)},
                        {"line", station.line}});
  }
  const GuessedFigures& figures = guess.figures;
  Json limits = nullptr;
  if (figures.cgForwardLimit && figures.cgAftLimit) {
    limits = Json::array({Number(*figures.cgForwardLimit), Number(*figures.cgAftLimit)});
  }
  const Json seats = guess.seats ? ClassJson(*guess.seats) : Json(nullptr);
  Json tanks = Json::array();
  for (std::size_t i = 0; i < guess.tanks.tanks.size(); ++i) {
    const GuessedTank& tank = guess.tanks.tanks[i];
    tanks.push_back({{"key", "Tank" + std::to_string(i + 1)},
                     {"name", tank.name},
                     {"arm", Number(tank.arm)},
                     {"usable_gal", Number(tank.gallons)},
                     {"usable_lbs", Number(tank.pounds)}});
  }
  Json fuel = nullptr;
  if (!guess.tanks.fuel.empty()) {
    fuel = {{"section", guess.tanks.source.empty() ? Json(nullptr) : Json(guess.tanks.source)},
            {"type", guess.tanks.fuel},
            {"lbs_per_gal", Number(guess.tanks.poundsPerGallon)},
            {"from", guess.tanks.fuelFrom}};
  }
  Json document{{"aircraft", aircraft},
                {"file", source.file ? Json(PathText(*source.file)) : Json(nullptr)}};
  if (!source.simulator.empty()) {
    document["simulator"] = {{"name", source.simulator}, {"address", source.address}};
  }
  document.update(Json{{"seats", seats},
                       {"stations", stations},
                       {"figures",
                        {{"empty_weight", Optional(figures.emptyWeight)},
                         {"empty_arm", Optional(figures.emptyArm)},
                         {"mac", Optional(figures.macChord)},
                         {"mac_leading_edge", Optional(figures.macLeadingEdge)},
                         {"cg_limits", limits},
                         {"max_gross_weight", Optional(figures.maxGrossWeight)},
                         {"max_zfw", Optional(figures.maxZfw)},
                         {"max_payload", Optional(figures.maxPayload)}}},
                       {"tanks", tanks},
                       {"fuel", fuel},
                       {"notes", guess.notes},
                       {"block", BlockText(guess)}});
  return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

int PrintStationsBlock(const CliOptions& options, FileSystem& files, std::ostream& out,
                       std::ostream& err) {
  IniReader reader(files, options.configFile);
  int exitCode = kExitDone;
  const std::optional<ChosenAircraft> chosen = ChooseListed(reader, options, err, exitCode);
  if (!chosen) return exitCode;
  const Result<AircraftFile> file = ReadAircraftFile(options.stationsFrom, files);
  if (!file) {
    err << WithLineFeeds(file.message()) << '\n';
    return kExitLoadFailed;
  }
  const Result<StationsGuess> guess = GuessStations(*file, WholeSeatCounts(chosen->state));
  if (!guess) {
    err << WithLineFeeds(guess.message()) << '\n';
    return kExitLoadFailed;
  }
  if (options.format == OutputFormat::Json) {
    out << GuessJson(*guess, chosen->listedName, GuessSource{options.stationsFrom, {}, {}});
  } else {
    out << BlockText(*guess);
  }
  return kExitDone;
}

int ApplyToFile(const BuiltLoad& load, const std::filesystem::path& file, FileSystem& files,
                std::ostream& err, std::optional<WrittenFiles>& written) {
  written.reset();
  if (const std::string reason = NothingToWriteReason(load.sheet); !reason.empty()) {
    err << reason << '\n';
    return kExitLoadFailed;
  }
  const Result<LoadWriteResult> result = ApplyLoad(file, SheetWrites(load.sheet), files);
  err << WithLineFeeds(WriteMessage(result)) << '\n';
  if (!result) return kExitLoadFailed;
  // A path with a line break in it is quoted and escaped: it stays on its line.
  err << "backup " << PathLineText(result->backup) << '\n';
  written = WrittenFiles{result->file, result->backup, result->layoutBackups};
  for (const std::filesystem::path& backup : result->layoutBackups) {
    err << "layout backup " << PathLineText(backup) << '\n';
  }
  return kExitDone;
}

}  // namespace balvestra::cli
