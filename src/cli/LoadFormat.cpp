#include "cli/LoadFormat.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "cli/ClassJson.h"
#include "cli/TextLines.h"
#include "core/Conversions.h"
#include "loadsheet/SheetNumbers.h"
#include "loadsheet/SheetText.h"
#include "platform/FileSystem.h"
#include "tools/WeightConverter.h"

namespace balvestra::cli {
namespace {

using Json = nlohmann::ordered_json;

// Whole values become JSON integers (1000, not 1000.0); other finite values
// stay fractions; a value that is not finite has no JSON form and is null.
Json JsonNumber(double value) {
  if (!std::isfinite(value)) return nullptr;
  // Below 2^53 every whole double converts to int64 exactly.
  constexpr double kExactWholeLimit = 9007199254740992.0;
  if (value == std::floor(value) && std::fabs(value) < kExactWholeLimit) {
    return static_cast<std::int64_t>(value);
  }
  return value;
}

Json JsonClassCounts(const PerClass<double>& counts) { return ClassJson(counts, JsonNumber); }

double RoundToHundredths(double value) { return std::round(value * 100.0) / 100.0; }

Json WeightOrNull(const std::optional<double>& pounds, WeightUnit units) {
  return pounds ? JsonNumber(InUnit(*pounds, units)) : Json(nullptr);
}

const char* UnitName(WeightUnit units) { return units == WeightUnit::Pounds ? "lbs" : "kg"; }

// The aircraft's limits from its section; null where it gives none.
Json Limits(const AircraftFigures& figures, WeightUnit units) {
  Json cgLimits = nullptr;
  if (figures.cgForwardLimit && figures.cgAftLimit) {
    cgLimits = {{"forward", JsonNumber(*figures.cgForwardLimit)},
                {"aft", JsonNumber(*figures.cgAftLimit)}};
  }
  return {{"max_zfw", WeightOrNull(figures.maxZfw, units)},
          {"max_payload", WeightOrNull(figures.maxPayload, units)},
          {"cg_limits", std::move(cgLimits)}};
}

Json Written(const std::optional<WrittenFiles>& written) {
  if (!written) return nullptr;
  Json layoutBackups = Json::array();
  for (const std::filesystem::path& backup : written->layoutBackups) {
    layoutBackups.push_back(PathText(backup));
  }
  return {{"file", PathText(written->file)},
          {"backup", PathText(written->backup)},
          {"layout_backups", std::move(layoutBackups)}};
}

// A CSV field, quoted where it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

double RoundTo(double value, double scale) { return std::round(value * scale) / scale; }

// The sheet's keys, added after "station_load" for an aircraft with a plan:
// whole pounds, or kilograms to two decimals; the CG arm in feet to three
// decimals, the CG in % MAC to two.
void AddSheet(Json& document, const LoadSheet& sheet, WeightUnit units) {
  Json stations = nullptr;
  if (!sheet.stations.empty()) {
    stations = Json::array();
    for (const SheetStation& station : sheet.stations) {
      Json entry = {{"line", station.line},
                    {"index", station.index},
                    {"name", station.name},
                    {"carries", station.carries},
                    {"passengers", station.passengers},
                    {"weight", JsonNumber(InUnit(station.weight, units))},
                    {"arm", JsonNumber(station.longitudinal)},
                    {"max", WeightOrNull(station.maxPounds, units)}};
      // A station that keeps the weight of its line (crew, ballast).
      if (station.fixed) entry["fixed"] = true;
      stations.push_back(std::move(entry));
    }
  }
  const auto weight = [units](const std::optional<double>& pounds) {
    return pounds ? JsonNumber(InUnit(*pounds, units)) : Json(nullptr);
  };
  const auto arm = [](const std::optional<double>& feet) {
    return feet ? JsonNumber(RoundTo(*feet, 1000.0)) : Json(nullptr);
  };
  const auto mac = [](const std::optional<double>& percent) {
    return percent ? JsonNumber(RoundTo(*percent, 100.0)) : Json(nullptr);
  };
  document["stations"] = std::move(stations);
  if (sheet.cargo > 0) document["cargo"] = JsonNumber(InUnit(sheet.cargo, units));
  document["dow"] = weight(sheet.dow);
  document["dow_cg_arm"] = arm(sheet.dowCgArm);
  document["zfw"] = weight(sheet.zfw);
  document["cg_arm"] = arm(sheet.cgArm);
  document["cg_mac"] = mac(sheet.cgMac);
  Json fuel = nullptr;
  if (sheet.fuel) {
    Json tanks = Json::array();
    for (const SheetTank& tank : sheet.tanks) {
      tanks.push_back({{"name", tank.name},
                       {"arm", JsonNumber(RoundTo(tank.arm, 1000.0))},
                       {"weight", weight(tank.takeoff)}});
    }
    fuel = Json{{"total", weight(sheet.fuel)}, {"tanks", std::move(tanks)}};
  }
  document["fuel"] = std::move(fuel);
  document["tow"] = weight(sheet.tow);
  document["tow_cg_arm"] = arm(sheet.towCgArm);
  document["tow_cg_mac"] = mac(sheet.towCgMac);
  document["lw"] = weight(sheet.lw);
  document["lw_cg_arm"] = arm(sheet.lwCgArm);
  document["lw_cg_mac"] = mac(sheet.lwCgMac);
  document["max_zfw"] = weight(sheet.figures.maxZfw);
  document["mtow"] = weight(sheet.figures.mtow);
  document["mlw"] = weight(sheet.figures.mlw);
  document["warnings"] = WarningTexts(sheet, units);
}

// "+1,234 lbs", "-56.70 kg", "0 lbs".
std::string SignedWeight(double pounds, WeightUnit units) {
  const std::string figure = WeightFigure(pounds, units);
  return InUnit(pounds, units) > 0 ? "+" + figure : figure;
}

// Our ZFW less the plan's, when both are known.
std::optional<double> ZfwDifference(const BuiltLoad& load) {
  if (!load.flightPlan || !load.flightPlan->zfw || !load.sheet.zfw) return std::nullopt;
  return *load.sheet.zfw - *load.flightPlan->zfw;
}

// After an empty line: "Flight plan: DLH2060 EDDM-EDDH, A320 (A320-200), 150
// passengers", the plan's fuel, and its ZFW with the difference of this load's.
std::string FlightPlanText(const BuiltLoad& load, WeightUnit units) {
  const FlightPlan& plan = *load.flightPlan;
  std::string header = plan.flightNumber;
  if (!plan.origin.empty() || !plan.destination.empty()) {
    header += (header.empty() ? "" : " ") + plan.origin + "-" + plan.destination;
  }
  if (!plan.aircraftType.empty()) {
    header += (header.empty() ? "" : ", ") + plan.aircraftType;
    if (!plan.aircraftName.empty()) header += " (" + plan.aircraftName + ")";
  }
  header += (header.empty() ? "" : ", ") + std::to_string(plan.passengers) + " passengers";
  std::string text = "\nFlight plan: " + header + "\n";
  text += "Plan fuel: ";
  if (plan.rampFuel) text += "block " + WeightFigure(*plan.rampFuel, units) + ", ";
  text += "take-off " + WeightFigure(plan.takeoffFuel, units) + ", trip " +
          WeightFigure(plan.TripFuel(), units) + "\n";
  if (plan.zfw) {
    text += "Plan ZFW: " + WeightFigure(*plan.zfw, units);
    if (const std::optional<double> difference = ZfwDifference(load)) {
      text += ", difference " + SignedWeight(*difference, units);
    }
    text += "\n";
  }
  return text;
}

// "simulator": name, address, sent, stations (index and the weight read
// back), total_weight in `units`, cg_arm in feet to three decimals, warnings
// and refusals.
Json SimulatorJson(const sim::SimReport& report, WeightUnit units) {
  Json stations = Json::array();
  for (const sim::SimStationReading& station : report.stations) {
    stations.push_back(
        {{"index", station.index},
         {"weight", station.weight ? JsonNumber(InUnit(*station.weight, units)) : Json(nullptr)}});
  }
  return Json{{"name", report.name},
              {"address", report.address},
              {"sent", report.sent},
              {"stations", std::move(stations)},
              {"total_weight",
               report.totalWeight ? JsonNumber(InUnit(*report.totalWeight, units)) : Json(nullptr)},
              {"cg_arm", report.cgArm ? JsonNumber(RoundTo(*report.cgArm, 1000.0)) : Json(nullptr)},
              {"warnings", report.warnings},
              {"refusals", report.refusals},
              {"error", report.error.empty() ? Json(nullptr) : Json(report.error)}};
}

// A manifest line as the window writes it, with the weights in kilograms.
std::string KilogramLine(const PlacedPassenger& passenger) {
  return "Passenger # " + FormatPattern(passenger.number, kPatternThreeDigits) +
         " -- Weight: " + WeightFigure(passenger.weight, WeightUnit::Kilograms) +
         " -- Carry-On: " + WeightFigure(passenger.carryOn, WeightUnit::Kilograms) +
         " -- Baggage: " + WeightFigure(passenger.baggage, WeightUnit::Kilograms) +
         " -- Class: " + std::to_string(CodeOf(passenger.seatClass));
}

// The five totals as the window captions them, or in kilograms.
TotalCaptions CaptionsIn(const BuiltLoad& load, WeightUnit units) {
  if (units == WeightUnit::Pounds) return load.totalCaptions;
  const auto kg = [](double pounds) { return WeightFigure(pounds, WeightUnit::Kilograms); };
  return {.passengerWeight = kg(load.totals.passengerWeight),
          .carryOn = kg(load.totals.carryOn),
          .baggage = kg(load.totals.baggage),
          .cabinPayload = kg(load.totals.cabinPayload),
          .totalPayload = kg(load.totals.totalPayload)};
}

}  // namespace

std::string SimulatorText(const sim::SimReport& report, const LoadSheet& sheet, WeightUnit units) {
  std::string text = "\nSimulator: " + report.name + " at " + report.address + "\n";
  if (!report.sent) {
    text += "Nothing was sent.\n";
  }
  for (std::size_t at = 0; at < report.stations.size(); ++at) {
    const sim::SimStationReading& station = report.stations[at];
    const SheetStation* own = at < sheet.stations.size() ? &sheet.stations[at] : nullptr;
    text += (own ? StationTitle(*own) : "station_load." + std::to_string(station.index)) + ": " +
            (station.weight ? WeightFigure(*station.weight, units) : std::string(kNoFigure));
    if (own) text += " (Balvestra: " + WeightFigure(own->weight, units) + ")";
    text += "\n";
  }
  if (report.sent) {
    text += "Total Weight: " + (report.totalWeight ? WeightFigure(*report.totalWeight, units)
                                                   : std::string(kNoFigure));
    if (sheet.zfw)
      text += " (Balvestra's zero fuel weight: " + WeightFigure(*sheet.zfw, units) + ")";
    text += "\nCG: " + (report.cgArm ? ArmText(*report.cgArm) + " ft" : std::string(kNoFigure));
    if (sheet.cgArm) text += " (Balvestra's ZFW CG: " + ArmText(*sheet.cgArm) + " ft)";
    text += "\n";
  }
  for (const std::string& warning : report.warnings) text += "Warning: " + warning + "\n";
  return text;
}

std::string_view ClassName(std::optional<SeatClass> seatClass) {
  return seatClass ? SeatClassWord(*seatClass) : "none";
}

std::string FormatText(const BuiltLoad& load, WeightUnit units) {
  std::string text = "seed " + std::to_string(load.seed) + "\n";
  if (units == WeightUnit::Pounds) {
    for (const std::string& line : load.manifest) text += line + "\n";
  } else {
    for (const PlacedPassenger& passenger : load.passengers) text += KilogramLine(passenger) + "\n";
  }
  text += '\n';
  text += WithLineFeeds(load.distribution);
  text += "\n\n";
  const TotalCaptions captions = CaptionsIn(load, units);
  text += "Passengers: " + load.passengersCaption + "\n";
  text += "Passenger Weight: " + captions.passengerWeight + "\n";
  text += "Carry-On Weight: " + captions.carryOn + "\n";
  text += "Cabin Payload Wt: " + captions.cabinPayload + "\n";
  text += "Baggage Weight: " + captions.baggage + "\n";
  text += "Total Payload Wt: " + captions.totalPayload + "\n";
  // The station lines replace the single line: one or the other is pasted.
  if (load.sheet.stations.empty()) text += "\n" + load.entryLine + "\n";
  text += SheetTextBlock(load.sheet, units);
  if (load.flightPlan) text += FlightPlanText(load, units);
  return text;
}

std::string FormatCsv(const BuiltLoad& load, WeightUnit units) {
  const std::string unit = UnitName(units);
  std::string csv =
      "passenger,class,weight_" + unit + ",carry_on_" + unit + ",baggage_" + unit + "\n";
  const auto weight = [units](double pounds) {
    return PlainText(units == WeightUnit::Pounds ? pounds : InUnit(pounds, units));
  };
  for (const PlacedPassenger& passenger : load.passengers) {
    csv += PlainText(passenger.number) + "," + std::string(ClassName(passenger.seatClass)) + "," +
           weight(passenger.weight) + "," + weight(passenger.carryOn) + "," +
           weight(passenger.baggage) + "\n";
  }
  return csv;
}

std::string FormatJson(const BuiltLoad& load, WeightUnit units,
                       const std::optional<std::optional<WrittenFiles>>& written,
                       const sim::SimReport* simulator) {
  // Pounds as they are; kilograms to two decimals.
  const auto weight = [units](double pounds) {
    return JsonNumber(units == WeightUnit::Pounds ? pounds : InUnit(pounds, units));
  };
  Json passengers = Json::array();
  for (const PlacedPassenger& passenger : load.passengers) {
    passengers.push_back({{"number", JsonNumber(passenger.number)},
                          {"class", ClassName(passenger.seatClass)},
                          {"weight", weight(passenger.weight)},
                          {"carry_on", weight(passenger.carryOn)},
                          {"baggage", weight(passenger.baggage)}});
  }
  const Json totals{{"passengers", load.passengers.size()},
                    {"passenger_weight", weight(load.totals.passengerWeight)},
                    {"carry_on", weight(load.totals.carryOn)},
                    {"baggage", weight(load.totals.baggage)},
                    {"cabin_payload", weight(load.totals.cabinPayload)},
                    {"total_payload", weight(load.totals.totalPayload)},
                    {"total_payload_kg",
                     JsonNumber(RoundToHundredths(load.totals.totalPayload * kKilogramsPerPound))}};
  Json document{
      {"units", UnitName(units)},
      {"aircraft", load.aircraft},
      {"profile", load.profile},
      {"seed", load.seed},
      {"seats", JsonClassCounts(load.seats)},
      {"occupied", JsonClassCounts(load.occupied)},
      {"passengers", passengers},
      {"totals", totals},
      {"station_load", load.sheet.stations.empty() ? Json(load.entryLine) : Json(nullptr)},
      {"limits", Limits(load.sheet.figures, units)}};
  if (load.sheet.planned) AddSheet(document, load.sheet, units);
  if (load.flightPlan) {
    const FlightPlan& plan = *load.flightPlan;
    const auto inUnits = [units](const std::optional<double>& pounds) {
      return pounds ? JsonNumber(InUnit(*pounds, units)) : Json(nullptr);
    };
    const auto text = [](const std::string& value) {
      return value.empty() ? Json(nullptr) : Json(value);
    };
    const std::optional<double> difference = ZfwDifference(load);
    document["flight_plan"] = {{"flight_number", text(plan.flightNumber)},
                               {"origin", text(plan.origin)},
                               {"destination", text(plan.destination)},
                               {"aircraft", text(plan.aircraftType)},
                               {"passengers", plan.passengers},
                               {"cargo", inUnits(plan.cargo)},
                               {"block_fuel", inUnits(plan.rampFuel)},
                               {"takeoff_fuel", inUnits(plan.takeoffFuel)},
                               {"trip_fuel", inUnits(plan.TripFuel())},
                               {"zfw", inUnits(plan.zfw)},
                               {"difference", inUnits(difference)}};
  }
  if (written) document["written"] = Written(*written);
  if (simulator) document["simulator"] = SimulatorJson(*simulator, units);
  // The aircraft text comes from the command line and need not be UTF-8: a
  // stray byte becomes U+FFFD instead of failing the whole load.
  return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string FormatCfg(const BuiltLoad& load) { return PasteText(load.sheet); }

std::string FormatLoad(const BuiltLoad& load, OutputFormat format, WeightUnit units,
                       const std::optional<std::optional<WrittenFiles>>& written,
                       const sim::SimReport* simulator) {
  switch (format) {
    case OutputFormat::Csv:
      return FormatCsv(load, units);
    case OutputFormat::Json:
      return FormatJson(load, units, written, simulator);
    case OutputFormat::Cfg:
      return FormatCfg(load);
    case OutputFormat::Text:
      break;
  }
  std::string text = FormatText(load, units);
  if (simulator) text += SimulatorText(*simulator, load.sheet, units);
  return text;
}

std::string FormatListing(const std::vector<ListedAircraft>& aircraft, OutputFormat format) {
  if (format == OutputFormat::Json) {
    Json list = Json::array();
    for (const ListedAircraft& entry : aircraft) {
      const PerClass<double>& seats = entry.seats;
      list.push_back({{"name", entry.name},
                      {"seats", JsonClassCounts(seats)},
                      {"max", JsonNumber(seats.Sum())},
                      {"plan", entry.plan}});
    }
    return Json{{"aircraft", std::move(list)}}.dump(2, ' ', false, Json::error_handler_t::replace) +
           "\n";
  }
  if (format == OutputFormat::Csv) {
    std::string csv = "name,first,business,coach,max,plan\n";
    for (const ListedAircraft& entry : aircraft) {
      const PerClass<double>& seats = entry.seats;
      csv += CsvField(entry.name) + "," + PlainText(seats.first) + "," + PlainText(seats.business) +
             "," + PlainText(seats.coach) + "," + PlainText(seats.Sum()) + "," +
             (entry.plan ? "true" : "false") + "\n";
    }
    return csv;
  }
  std::string text;
  for (const ListedAircraft& entry : aircraft) {
    const PerClass<double>& seats = entry.seats;
    text += entry.name + "\t" + PlainText(seats.first) + "\t" + PlainText(seats.business) + "\t" +
            PlainText(seats.coach) + "\t" + PlainText(seats.Sum()) + "\n";
  }
  return text;
}

}  // namespace balvestra::cli
