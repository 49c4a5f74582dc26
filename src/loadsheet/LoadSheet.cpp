#include "loadsheet/LoadSheet.h"

#include <cmath>

#include "core/SplitMix64.h"
#include "core/Text.h"
#include "loadsheet/Envelope.h"
#include "loadsheet/SheetNumbers.h"
#include "loadsheet/SheetWeights.h"
#include "loadsheet/StationCarries.h"
#include "loadsheet/StationSplit.h"

namespace balvestra {
namespace {

// The fifth field of the line, else its comment after ";" or "//".
std::string StationName(const StationLine& line) {
  if (line.name.size() >= 2 && line.name.front() == '"' && line.name.back() == '"') {
    return std::string(TrimBlanks(std::string_view(line.name).substr(1, line.name.size() - 2)));
  }
  if (!line.name.empty()) return line.name;
  const std::string_view text = line.text;
  for (std::size_t i = line.weightAt; i < text.size(); ++i) {
    if (text[i] == ';') return std::string(TrimBlanks(text.substr(i + 1)));
    if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      return std::string(TrimBlanks(text.substr(i + 2)));
    }
  }
  return {};
}

SheetWarning CannotCompute(SheetFigure figure, std::string reason) {
  SheetWarning warning;
  warning.kind = SheetWarningKind::CannotCompute;
  warning.figure = figure;
  warning.reason = std::move(reason);
  return warning;
}

SheetWarning Passed(SheetWarningKind kind, SheetFigure figure, double value, double limit) {
  SheetWarning warning;
  warning.kind = kind;
  warning.figure = figure;
  warning.value = value;
  warning.limit = limit;
  return warning;
}

// The CG as the sheet shows it, to one decimal: a CG shown at 15.0% MAC is
// not forward of a limit at 15.
double ShownMac(double percent) { return std::round(percent * 10.0) / 10.0; }

void AddStations(const PlanReading& reading, const SheetLoad& load, IRandomSource& seatDraws,
                 LoadSheet& sheet) {
  const std::vector<PlanStation>& planned = reading.plan->stations;
  double cargo = load.cargo > 0 && std::isfinite(load.cargo) ? load.cargo : 0;
  if (cargo > 0 && CargoStations(planned).empty()) {
    sheet.problems.push_back(reading.aircraft +
                             ": no station of the plan takes cargo (Cargo or "
                             "Baggage), so the " +
                             WeightFigure(cargo, WeightUnit::Pounds) + " of cargo are not loaded.");
    cargo = 0;
  }
  const Result<StationShares> shares =
      SplitOverStations(planned, load.passengers, cargo, seatDraws);
  if (!shares) {
    sheet.problems.push_back(reading.aircraft + ": " + shares.message() + ".");
    return;
  }
  sheet.cargo = cargo;
  sheet.totalPayload += cargo;
  for (std::size_t i = 0; i < planned.size(); ++i) {
    const PlanStation& plan = planned[i];
    SheetStation station;
    station.key = plan.key;
    station.index = plan.line.index;
    station.name = plan.name.empty() ? StationName(plan.line) : plan.name;
    station.carries = CarriesText(plan.carries);
    station.hold = plan.carries.IsHold();
    station.fixed = plan.carries.fixed;
    station.passengers = shares->passengers[i];
    station.weight = shares->weights[i];
    station.longitudinal = plan.line.longitudinal;
    station.vertical = plan.line.vertical;
    station.maxPounds = plan.carries.maxPounds;
    station.line = WithWeight(plan.line, station.weight);
    station.planLine = plan.line.text;
    sheet.stations.push_back(std::move(station));
  }
}

void AddFigures(LoadSheet& sheet) {
  const AircraftFigures& figures = sheet.figures;
  for (std::size_t i = 0; i < sheet.stations.size(); ++i) {
    const SheetStation& station = sheet.stations[i];
    if (!station.maxPounds || station.weight <= *station.maxPounds) continue;
    SheetWarning warning = Passed(SheetWarningKind::StationOverMax, SheetFigure::Station,
                                  station.weight, *station.maxPounds);
    warning.station = i;
    sheet.warnings.push_back(warning);
  }
  // What the stations weigh besides the payload: the crew and ballast of
  // the Fixed stations.
  double fixedWeight = 0;
  for (const SheetStation& station : sheet.stations) {
    if (station.fixed) fixedWeight += station.weight;
  }
  if (figures.maxPayload && sheet.totalPayload > *figures.maxPayload) {
    sheet.warnings.push_back(Passed(SheetWarningKind::PayloadOverMax, SheetFigure::Payload,
                                    sheet.totalPayload, *figures.maxPayload));
  }

  if (!figures.emptyWeight) return;
  const double zfw = *figures.emptyWeight + sheet.totalPayload + fixedWeight;
  if (!std::isfinite(zfw)) {
    sheet.warnings.push_back(CannotCompute(
        SheetFigure::Zfw, "The zero-fuel weight cannot be computed: the weights are too large."));
    return;
  }
  sheet.zfw = zfw;
  if (figures.maxZfw && zfw > *figures.maxZfw) {
    sheet.warnings.push_back(
        Passed(SheetWarningKind::ZfwOverMax, SheetFigure::Zfw, zfw, *figures.maxZfw));
  }

  // Where the payload sits is known only from the stations.
  if (!figures.emptyArm || sheet.stations.empty()) return;
  if (!(zfw > 0)) {
    sheet.warnings.push_back(
        CannotCompute(SheetFigure::CgArm,
                      "The ZFW CG cannot be computed: the zero-fuel weight is not more than 0."));
    return;
  }
  double moment = *figures.emptyWeight * *figures.emptyArm;
  for (const SheetStation& station : sheet.stations)
    moment += station.weight * station.longitudinal;
  const double arm = moment / zfw;
  if (!std::isfinite(arm)) {
    sheet.warnings.push_back(CannotCompute(
        SheetFigure::CgArm, "The ZFW CG cannot be computed: the figures are too large."));
    return;
  }
  sheet.cgArm = arm;

  if (!figures.macChord || !figures.macLeadingEdge) return;
  if (!(*figures.macChord > 0)) {
    sheet.warnings.push_back(
        CannotCompute(SheetFigure::CgMac, "The CG in % MAC cannot be computed: the MAC chord is " +
                                              FigureText(*figures.macChord) +
                                              " ft, and it must be more than 0."));
    return;
  }
  // Arms grow forward, so the CG lies aft of the leading edge by LE - arm.
  const double mac = (*figures.macLeadingEdge - arm) / *figures.macChord * 100.0;
  if (!std::isfinite(mac)) {
    sheet.warnings.push_back(CannotCompute(
        SheetFigure::CgMac, "The CG in % MAC cannot be computed: the figures are too large."));
    return;
  }
  sheet.cgMac = mac;

  if (!figures.cgForwardLimit || !figures.cgAftLimit) return;
  if (*figures.cgForwardLimit > *figures.cgAftLimit) {
    sheet.warnings.push_back(
        CannotCompute(SheetFigure::CgMac, "The CG limits cannot be checked: the forward limit (" +
                                              FigureText(*figures.cgForwardLimit) +
                                              "% MAC) is larger than the aft limit (" +
                                              FigureText(*figures.cgAftLimit) + "% MAC)."));
    return;
  }
  const double shown = ShownMac(mac);
  if (shown < *figures.cgForwardLimit) {
    sheet.warnings.push_back(Passed(SheetWarningKind::CgForwardOfLimit, SheetFigure::CgMac, mac,
                                    *figures.cgForwardLimit));
  } else if (shown > *figures.cgAftLimit) {
    sheet.warnings.push_back(
        Passed(SheetWarningKind::CgAftOfLimit, SheetFigure::CgMac, mac, *figures.cgAftLimit));
  }
}

}  // namespace

bool LoadSheet::Warns(SheetFigure figure) const {
  for (const SheetWarning& warning : warnings) {
    if (warning.figure == figure) return true;
  }
  return false;
}

bool LoadSheet::WarnsStation(std::size_t position) const {
  for (const SheetWarning& warning : warnings) {
    if (warning.figure == SheetFigure::Station && warning.station == position) return true;
  }
  return false;
}

std::uint64_t SeatDrawSeed(std::uint64_t loadSeed) {
  // splitmix64: a load seed and its neighbours give unrelated seat seeds.
  return SplitMix64(loadSeed ^ 0x5EA7D4A3C0FFEE11ULL);
}

LoadSheet ComputeLoadSheet(const PlanReading& reading, const SheetLoad& load,
                           IRandomSource& seatDraws) {
  LoadSheet sheet;
  sheet.aircraft = reading.aircraft;
  sheet.profile = load.profile;
  sheet.planned = reading.plan.has_value();
  sheet.problems = reading.problems;
  for (const SheetPassenger& passenger : load.passengers) {
    sheet.totalPayload += passenger.weight + passenger.carryOn + passenger.baggage;
    if (passenger.seatClass) ++sheet.classPassengers[*passenger.seatClass];
  }
  if (reading.plan) {
    sheet.figures = reading.plan->figures;
    if (!reading.plan->stations.empty()) AddStations(reading, load, seatDraws, sheet);
    AddFigures(sheet);
    AddOperatingWeights(*reading.plan, load, sheet);
    AddEnvelopeWarnings(sheet);
  }
  for (const SheetStation& station : sheet.stations) sheet.pasteLines.push_back(station.line);
  if (sheet.stations.empty()) sheet.pasteLines.push_back(load.singleLine);
  return sheet;
}

}  // namespace balvestra
