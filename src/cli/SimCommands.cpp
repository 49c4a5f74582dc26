#include "cli/SimCommands.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>

#include "aircraftfile/AircraftFile.h"
#include "aircraftfile/StationsGuess.h"
#include "cli/AircraftFileCommands.h"
#include "app/FileSteps.h"
#include "cli/ExitCodes.h"
#include "cli/TextLines.h"
#include "config/IniReader.h"
#include "core/Text.h"
#include "loadsheet/SheetNumbers.h"
#include "sim/Boarding.h"
#include "sim/FlightGearLink.h"
#include "sim/SimSend.h"
#include "sim/UdpDatagramLink.h"

namespace balvestra::cli {
namespace {

void Sleep(std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); }

// A station's name as a field of a station_load line: nothing that would end
// the field, the line or start a comment.
std::string FieldText(const std::string& name) {
  std::string field;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    const bool breaks =
        byte < 0x20 || byte == 0x7F || c == ',' || c == ';' || c == '|' || c == '"' || c == '/';
    field += breaks ? ' ' : c;
  }
  return std::string(Trim(field, " "));
}

std::string Number(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, std::isfinite(value) ? value : 0.0);
  return text;
}

// The running aircraft's stations as the lines of an aircraft.cfg section,
// for the same guess that reads an aircraft's own file.
std::string StationLines(const std::vector<sim::SimStationReading>& stations) {
  std::string bytes = "[WEIGHT_AND_BALANCE]\n";
  for (const sim::SimStationReading& station : stations) {
    bytes += "station_load." + std::to_string(station.index) + " = " +
             Number(station.weight.value_or(0.0), 1) + ", " +
             Number(station.longitudinal.value_or(0.0), 3) + ", 0.000, 0.000";
    if (const std::string name = FieldText(station.name); !name.empty()) bytes += ", " + name;
    bytes += "\n";
  }
  return bytes;
}

}  // namespace

std::optional<sim::SimReport> SendToSimulator(const BuiltLoad& load, const sim::SimTarget& target,
                                              http::HttpTransport& transport, std::ostream& err,
                                              std::optional<double> boardMinutes, bool deboard) {
  if (!load.sheet.planned) {
    // Only FlightGear tells its stations to --stations-from; for the others the
    // aircraft's own file does.
    err << "Nothing was sent: " << load.aircraft
        << " has no station plan in Configs.ini (Station1=, Station2=, ...); "
        << (target.kind == sim::SimKind::FlightGear
                ? "--stations-from flightgear makes one from the running aircraft.\n"
                : "--stations-from FILE makes one from the aircraft's aircraft.cfg or "
                  "flight_model.cfg.\n");
    return std::nullopt;
  }
  if (load.sheet.stations.empty()) {
    err << "Nothing was sent: the station plan of " << load.aircraft
        << " in Configs.ini cannot be used until it is put right:";
    for (const std::string& problem : load.sheet.problems) err << '\n' << WithLineFeeds(problem);
    err << '\n';
    return std::nullopt;
  }
  sim::UdpDatagramLink datagrams(target.host, target.port);
  sim::SimReport report;
  if (!boardMinutes && !deboard) {
    report = sim::SendLoad(sim::SimLoadOf(load.sheet), target, transport, datagrams, Sleep);
  } else {
    const sim::BoardingPlan plan = sim::PlanBoarding(load.sheet, boardMinutes.value_or(0), deboard);
    const char* what = deboard ? "Deboarding" : "Boarding";
    for (std::size_t step = 0; step < plan.steps.size(); ++step) {
      if (step > 0) Sleep(plan.interval);
      report = sim::SendLoad(plan.steps[step], target, transport, datagrams, Sleep);
      double pounds = 0;
      for (const sim::SimStationLoad& station : plan.steps[step].stations) pounds += station.weight;
      err << what << ": step " << (step + 1) << " of " << plan.steps.size() << ", "
          << WeightFigure(pounds, WeightUnit::Pounds) << (report.sent ? " sent" : " not sent")
          << '\n';
      err.flush();
      if (report.Failed()) break;
    }
  }
  if (!report.error.empty()) err << report.error << '\n';
  for (const std::string& refusal : report.refusals) err << "Refused: " << refusal << '\n';
  if (!report.refusals.empty()) err << "Nothing was sent to " << report.name << ".\n";
  err.flush();
  return report;
}

int PrintSimStationsBlock(const CliOptions& options, FileSystem& files,
                          http::HttpTransport& transport, std::ostream& out, std::ostream& err) {
  IniReader reader(files, options.configFile);
  int exitCode = kExitDone;
  const std::optional<ChosenAircraft> chosen = ChooseListed(reader, options, err, exitCode);
  if (!chosen) return exitCode;
  std::string message;
  const std::optional<std::vector<sim::SimStationReading>> stations =
      sim::ReadFlightGearStations(transport, options.stationsFromSim->Address(), message);
  if (!stations) {
    err << message << '\n';
    return kExitLoadFailed;
  }
  const auto noStations = [&options, &err] {
    err << "FlightGear at " << options.stationsFromSim->Address()
        << " has no payload stations to plan (/payload/weight[N]).\n";
    return kExitLoadFailed;
  };
  const AircraftFile file = ParseAircraftFile(StationLines(*stations));
  Result<StationsGuess> guessed = GuessStations(file, WholeSeatCounts(chosen->state));
  if (!guessed) return noStations();
  StationsGuess& guess = *guessed;
  // Each station gets FlightGear's own max-lb as its limit.
  std::size_t planned = 0;
  for (std::string& line : guess.lines) {
    if (line.rfind("Station", 0) != 0 || planned >= guess.stations.size()) continue;
    PlannedStation& station = guess.stations[planned++];
    for (const sim::SimStationReading& reading : *stations) {
      if (reading.index != station.index || station.maxPounds || !reading.maxPounds) continue;
      if (*reading.maxPounds >= 1 && *reading.maxPounds < 1e9) {
        station.maxPounds = static_cast<int>(std::floor(*reading.maxPounds));
      }
    }
    line = "Station" + std::to_string(planned) + "=" + station.line + " | " + station.Carries();
  }
  // The figures a file would state are not FlightGear's to tell: one note
  // in place of the file's.
  std::vector<std::string> lines;
  bool inFigures = false;
  for (const std::string& line : guess.lines) {
    if (line == "; The aircraft's figures from the file:") {
      inFigures = true;
      const std::string note =
          "The aircraft's figures: add EmptyWeight= (lbs), EmptyArm= (ft forward of the flight "
          "model's origin, its inches aft / -12), MAC= and CGLimits= from the aircraft's "
          "documents";
      lines.push_back("; " + note);
      guess.notes.push_back(note);
      continue;
    }
    if (inFigures && line.rfind("Station", 0) != 0 && line.rfind("; station_load", 0) != 0) {
      continue;
    }
    inFigures = false;
    lines.push_back(line);
  }
  guess.lines = std::move(lines);
  // The notes are the block's comments: those about the figures went with them.
  std::erase_if(guess.notes, [&](const std::string& note) {
    return std::find(guess.lines.begin(), guess.lines.end(), "; " + note) == guess.lines.end();
  });
  const std::string block = BlockText(guess);
  if (block.empty()) return noStations();
  if (options.format == OutputFormat::Json) {
    out << GuessJson(guess, chosen->listedName,
                     GuessSource{std::nullopt, "FlightGear", options.stationsFromSim->Address()});
  } else {
    out << block;
  }
  return kExitDone;
}

}  // namespace balvestra::cli
