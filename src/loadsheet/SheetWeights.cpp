#include "loadsheet/SheetWeights.h"

#include <algorithm>
#include <cmath>

#include "loadsheet/TankFill.h"

namespace balvestra {
namespace {

SheetWarning Warning(SheetWarningKind kind, SheetFigure figure, double value, double limit) {
  SheetWarning warning;
  warning.kind = kind;
  warning.figure = figure;
  warning.value = value;
  warning.limit = limit;
  return warning;
}

// The CG and its % MAC of a weight with its moment, checked against the CG
// limits as the ZFW CG is: on the figure shown, to one decimal.
void AddCg(double weight, double moment, SheetFigure figure, std::optional<double>& arm,
           std::optional<double>& mac, LoadSheet& sheet) {
  if (!(weight > 0)) return;
  const double cg = moment / weight;
  if (!std::isfinite(cg)) return;
  arm = cg;
  mac = MacOf(cg, sheet.figures);
  const AircraftFigures& figures = sheet.figures;
  if (!mac || !figures.cgForwardLimit || !figures.cgAftLimit ||
      *figures.cgForwardLimit > *figures.cgAftLimit) {
    return;
  }
  const double shown = std::round(*mac * 10.0) / 10.0;
  if (shown < *figures.cgForwardLimit) {
    sheet.warnings.push_back(
        Warning(SheetWarningKind::CgForwardOfLimit, figure, *mac, *figures.cgForwardLimit));
  } else if (shown > *figures.cgAftLimit) {
    sheet.warnings.push_back(
        Warning(SheetWarningKind::CgAftOfLimit, figure, *mac, *figures.cgAftLimit));
  }
}

}  // namespace

std::optional<double> MacOf(double arm, const AircraftFigures& figures) {
  if (!figures.macChord || !figures.macLeadingEdge || !(*figures.macChord > 0)) {
    return std::nullopt;
  }
  const double mac = (*figures.macLeadingEdge - arm) / *figures.macChord * 100.0;
  if (!std::isfinite(mac)) return std::nullopt;
  return mac;
}

void AddOperatingWeights(const StationPlan& plan, const SheetLoad& load, LoadSheet& sheet) {
  const AircraftFigures& figures = sheet.figures;
  // The empty aircraft with its crew and ballast: the Fixed stations.
  if (figures.emptyWeight) {
    double dow = *figures.emptyWeight;
    double moment = figures.emptyArm ? *figures.emptyWeight * *figures.emptyArm : 0;
    for (const SheetStation& station : sheet.stations) {
      if (!station.fixed) continue;
      dow += station.weight;
      moment += station.weight * station.longitudinal;
    }
    sheet.dow = dow;
    const double arm = moment / dow;
    if (figures.emptyArm && dow > 0 && std::isfinite(arm)) {
      sheet.dowCgArm = arm;
      sheet.dowCgMac = MacOf(arm, figures);
    }
  }
  for (const PlanTank& tank : plan.tanks) {
    sheet.tanks.push_back({tank.name, tank.arm, tank.capacity, 0, 0});
  }
  if (!load.fuel) return;

  // Without tanks the fuel counts in the weights, but where it sits is unknown.
  const double asked = std::max(*load.fuel, 0.0);
  const double trip = std::max(load.tripFuel.value_or(0), 0.0);
  const TankFill fill = FillTanks(plan.tanks, asked, trip);
  const double loaded = plan.tanks.empty() ? asked : fill.loaded;
  const double burnt = plan.tanks.empty() ? std::min(trip, loaded) : fill.burnt;
  for (std::size_t i = 0; i < sheet.tanks.size(); ++i) {
    sheet.tanks[i].takeoff = fill.takeoff[i];
    sheet.tanks[i].landing = fill.landing[i];
  }
  sheet.fuel = loaded;
  if (!plan.tanks.empty() && fill.notLoaded > 0) {
    sheet.warnings.push_back(
        Warning(SheetWarningKind::FuelBeyondTanks, SheetFigure::Fuel, asked, fill.loaded));
  }
  if (load.tripFuel) {
    sheet.tripFuel = burnt;
    if (trip > burnt) {
      sheet.warnings.push_back(
          Warning(SheetWarningKind::TripBeyondFuel, SheetFigure::Fuel, trip, loaded));
    }
  }

  if (!sheet.zfw) return;
  const double tow = *sheet.zfw + loaded;
  sheet.tow = tow;
  if (figures.mtow && tow > *figures.mtow) {
    sheet.warnings.push_back(
        Warning(SheetWarningKind::TowOverMax, SheetFigure::Tow, tow, *figures.mtow));
  }
  const double lw = tow - burnt;
  if (load.tripFuel) {
    sheet.lw = lw;
    if (figures.mlw && lw > *figures.mlw) {
      sheet.warnings.push_back(
          Warning(SheetWarningKind::LwOverMax, SheetFigure::Lw, lw, *figures.mlw));
    }
  }

  if (!sheet.cgArm) return;
  if (plan.tanks.empty() && loaded > 0) {
    SheetWarning warning;
    warning.kind = SheetWarningKind::CannotCompute;
    warning.figure = SheetFigure::TowCg;
    warning.reason =
        "The take-off and landing CG cannot be computed: the aircraft has no tanks in "
        "Configs.ini (Tank1=NAME, ARM, CAPACITY_LBS).";
    sheet.warnings.push_back(warning);
    return;
  }
  double towMoment = *sheet.cgArm * *sheet.zfw;
  double lwMoment = towMoment;
  for (const SheetTank& tank : sheet.tanks) {
    towMoment += tank.takeoff * tank.arm;
    lwMoment += tank.landing * tank.arm;
  }
  AddCg(tow, towMoment, SheetFigure::TowCg, sheet.towCgArm, sheet.towCgMac, sheet);
  if (load.tripFuel) AddCg(lw, lwMoment, SheetFigure::LwCg, sheet.lwCgArm, sheet.lwCgMac, sheet);
}

}  // namespace balvestra
