#include "loadsheet/SheetText.h"

namespace balvestra {

std::string StationTitle(const SheetStation& station) {
  std::string title = "station_load." + std::to_string(station.index);
  if (!station.name.empty()) title += " (" + station.name + ")";
  return title;
}

namespace {

// "ZFW", "TOW" or "LW": whose CG a warning is of.
std::string CgOf(SheetFigure figure) {
  if (figure == SheetFigure::TowCg) return "TOW";
  if (figure == SheetFigure::LwCg) return "LW";
  return "ZFW";
}

// "Take Off Weight: 141,210 lbs" for a figure that is there; "" else.
std::string WeightLine(const char* title, const std::optional<double>& pounds, WeightUnit unit) {
  return pounds ? std::string(title) + ": " + WeightFigure(*pounds, unit) : std::string();
}

// "TOW CG: -1.83 ft, 27.4% MAC"; "" without the arm.
std::string CgLine(const char* title, const std::optional<double>& arm,
                   const std::optional<double>& mac) {
  if (!arm) return {};
  std::string line = std::string(title) + " CG: " + ArmText(*arm) + " ft";
  if (mac) line += ", " + MacText(*mac) + "% MAC";
  return line;
}

}  // namespace

std::string WarningText(const LoadSheet& sheet, const SheetWarning& warning, WeightUnit unit) {
  switch (warning.kind) {
    case SheetWarningKind::StationOverMax:
      if (warning.station >= sheet.stations.size()) break;
      return StationTitle(sheet.stations[warning.station]) + " carries " +
             WeightFigure(warning.value, unit) + ", more than its maximum of " +
             WeightFigure(warning.limit, unit) + ".";
    case SheetWarningKind::PayloadOverMax:
      return "The payload of " + WeightFigure(warning.value, unit) +
             " is more than the maximum of " + WeightFigure(warning.limit, unit) + " (MaxPayload).";
    case SheetWarningKind::ZfwOverMax:
      return "The zero-fuel weight of " + WeightFigure(warning.value, unit) +
             " is more than the maximum of " + WeightFigure(warning.limit, unit) + " (MaxZFW).";
    case SheetWarningKind::CgForwardOfLimit:
      return "The " + CgOf(warning.figure) + " CG at " + MacText(warning.value) +
             "% MAC is forward of the forward limit at " + FigureText(warning.limit) + "% MAC.";
    case SheetWarningKind::CgAftOfLimit:
      return "The " + CgOf(warning.figure) + " CG at " + MacText(warning.value) +
             "% MAC is aft of the aft limit at " + FigureText(warning.limit) + "% MAC.";
    case SheetWarningKind::FuelBeyondTanks:
      return "The fuel of " + WeightFigure(warning.value, unit) + " is more than the tanks hold (" +
             WeightFigure(warning.limit, unit) +
             "): " + WeightFigure(warning.value - warning.limit, unit) + " are not loaded.";
    case SheetWarningKind::TripBeyondFuel:
      return "The trip fuel of " + WeightFigure(warning.value, unit) +
             " is more than the fuel on board (" + WeightFigure(warning.limit, unit) + ").";
    case SheetWarningKind::TowOverMax:
      return "The take-off weight of " + WeightFigure(warning.value, unit) +
             " is more than the maximum of " + WeightFigure(warning.limit, unit) + " (MTOW).";
    case SheetWarningKind::LwOverMax:
      return "The landing weight of " + WeightFigure(warning.value, unit) +
             " is more than the maximum of " + WeightFigure(warning.limit, unit) + " (MLW).";
    case SheetWarningKind::OutsideEnvelope:
      return "The " + CgOf(warning.figure) + " of " + WeightFigure(warning.limit, unit) + " at " +
             MacText(warning.value) + "% MAC is outside the envelope (Envelope).";
    case SheetWarningKind::CannotCompute:
      return warning.reason;
  }
  return warning.reason;
}

std::vector<std::string> WarningTexts(const LoadSheet& sheet, WeightUnit unit) {
  std::vector<std::string> texts = sheet.problems;
  for (const SheetWarning& warning : sheet.warnings) {
    texts.push_back(WarningText(sheet, warning, unit));
  }
  return texts;
}

std::string ZeroFuelWeightLine(const LoadSheet& sheet, WeightUnit unit) {
  if (!sheet.zfw) return {};
  return "Zero Fuel Weight: " + WeightFigure(*sheet.zfw, unit);
}

std::string CargoLine(const LoadSheet& sheet, WeightUnit unit) {
  if (!(sheet.cargo > 0)) return {};
  return "Cargo: " + WeightFigure(sheet.cargo, unit);
}

std::string ZfwCgLine(const LoadSheet& sheet) {
  if (!sheet.cgArm) return {};
  std::string line = "ZFW CG: " + ArmText(*sheet.cgArm) + " ft";
  if (sheet.cgMac) line += ", " + MacText(*sheet.cgMac) + "% MAC";
  return line;
}

std::string CgLimitsText(const AircraftFigures& figures) {
  if (!figures.cgForwardLimit || !figures.cgAftLimit) return {};
  return FigureText(*figures.cgForwardLimit) + "% to " + FigureText(*figures.cgAftLimit) + "% MAC";
}

std::string FuelLine(const LoadSheet& sheet, WeightUnit unit) {
  if (!sheet.fuel) return {};
  std::string line = "Take Off Fuel: " + WeightFigure(*sheet.fuel, unit);
  if (sheet.tanks.empty()) return line;
  line += " (";
  for (std::size_t i = 0; i < sheet.tanks.size(); ++i) {
    if (i > 0) line += ", ";
    line += sheet.tanks[i].name + " " + WeightFigure(sheet.tanks[i].takeoff, unit);
  }
  return line + ")";
}

std::string LimitsLine(const AircraftFigures& figures, WeightUnit unit) {
  std::string limits;
  const auto add = [&limits](const std::string& limit) {
    limits += (limits.empty() ? "" : ", ") + limit;
  };
  if (figures.maxZfw) add("MZFW " + WeightFigure(*figures.maxZfw, unit));
  if (figures.mtow) add("MTOW " + WeightFigure(*figures.mtow, unit));
  if (figures.mlw) add("MLW " + WeightFigure(*figures.mlw, unit));
  if (const std::string cg = CgLimitsText(figures); !cg.empty()) add("CG " + cg);
  return limits.empty() ? limits : "Limits: " + limits;
}

std::vector<std::string> WeightLines(const LoadSheet& sheet, WeightUnit unit) {
  std::vector<std::string> lines = {
      CargoLine(sheet, unit),
      WeightLine("Dry Operating Weight", sheet.dow, unit),
      CgLine("DOW", sheet.dowCgArm, sheet.dowCgMac),
      ZeroFuelWeightLine(sheet, unit),
      ZfwCgLine(sheet),
      FuelLine(sheet, unit),
      WeightLine("Take Off Weight", sheet.tow, unit),
      CgLine("TOW", sheet.towCgArm, sheet.towCgMac),
      WeightLine("Trip Fuel", sheet.tripFuel, unit),
      WeightLine("Landing Weight", sheet.lw, unit),
      CgLine("LW", sheet.lwCgArm, sheet.lwCgMac),
      LimitsLine(sheet.figures, unit),
  };
  std::erase(lines, std::string());
  return lines;
}

std::string SheetTextBlock(const LoadSheet& sheet, WeightUnit unit) {
  if (!sheet.planned) return {};
  std::string block;
  if (!sheet.stations.empty()) {
    block += '\n';
    for (const SheetStation& station : sheet.stations) block += station.line + '\n';
  }
  std::string figures;
  for (const std::string& line : WeightLines(sheet, unit)) figures += line + '\n';
  for (const std::string& text : WarningTexts(sheet, unit)) figures += "Warning: " + text + '\n';
  if (!figures.empty()) block += '\n' + figures;
  return block;
}

std::string PasteText(const LoadSheet& sheet) {
  std::string text;
  for (const std::string& line : sheet.pasteLines) text += line + '\n';
  return text;
}

}  // namespace balvestra
