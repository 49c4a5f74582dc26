#include "loadsheet/SheetText.h"

namespace balvestra {

std::string StationTitle(const SheetStation& station) {
  std::string title = "station_load." + std::to_string(station.index);
  if (!station.name.empty()) title += " (" + station.name + ")";
  return title;
}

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
      return "The ZFW CG at " + MacText(warning.value) +
             "% MAC is forward of the forward limit at " + FigureText(warning.limit) + "% MAC.";
    case SheetWarningKind::CgAftOfLimit:
      return "The ZFW CG at " + MacText(warning.value) + "% MAC is aft of the aft limit at " +
             FigureText(warning.limit) + "% MAC.";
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

std::string SheetTextBlock(const LoadSheet& sheet, WeightUnit unit) {
  if (!sheet.planned) return {};
  std::string block;
  if (!sheet.stations.empty()) {
    block += '\n';
    for (const SheetStation& station : sheet.stations) block += station.line + '\n';
  }
  std::string figures;
  for (const std::string& line :
       {CargoLine(sheet, unit), ZeroFuelWeightLine(sheet, unit), ZfwCgLine(sheet)}) {
    if (!line.empty()) figures += line + '\n';
  }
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
