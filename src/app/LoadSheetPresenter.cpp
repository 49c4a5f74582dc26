#include "app/LoadSheetPresenter.h"

#include <cmath>

#include "core/Conversions.h"
#include "loadsheet/FuelAmount.h"
#include "loadsheet/SheetText.h"

namespace balvestra {
namespace {

// The unit chosen first, then the other.
std::string BothUnits(double pounds, WeightUnit first) {
  const WeightUnit second =
      first == WeightUnit::Pounds ? WeightUnit::Kilograms : WeightUnit::Pounds;
  return WeightFigure(pounds, first) + "   " + WeightFigure(pounds, second);
}

// The mark of a warned figure and which way it is off; "" when it is not.
std::string MarkOf(const LoadSheet& sheet, SheetFigure figure) {
  for (const SheetWarning& warning : sheet.warnings) {
    if (warning.figure != figure) continue;
    switch (warning.kind) {
      case SheetWarningKind::CgForwardOfLimit:
        return "\u26A0 forward of the limit";
      case SheetWarningKind::CgAftOfLimit:
        return "\u26A0 aft of the limit";
      case SheetWarningKind::CannotCompute:
        return "\u26A0 cannot be computed";
      case SheetWarningKind::OutsideEnvelope:
        return "\u26A0 outside the envelope";
      default:
        return "\u26A0 over the maximum";
    }
  }
  return {};
}

// A figure followed by its mark; only the mark when there is no figure. A
// row without either is not shown.
FigureShown Figure(const LoadSheet& sheet, SheetFigure figure,
                   const std::optional<std::string>& text) {
  const std::string mark = MarkOf(sheet, figure);
  FigureShown shown;
  shown.value = !text ? mark : mark.empty() ? *text : *text + "   " + mark;
  shown.warned = !mark.empty();
  shown.shown = !shown.value.empty();
  return shown;
}

// "max 1,234 lbs" when the aircraft has the limit and the sheet the figure.
std::string MaxCaption(const std::optional<double>& limit, bool figure, WeightUnit unit) {
  return limit && figure ? "max " + WeightFigure(*limit, unit) : "";
}

std::optional<std::string> CgText(const std::optional<double>& arm,
                                  const std::optional<double>& mac) {
  if (!arm) return std::nullopt;
  return ArmText(*arm) + " ft" + (mac ? ", " + MacText(*mac) + "% MAC" : "");
}

std::vector<StationShown> Stations(const LoadSheet& sheet, WeightUnit unit) {
  std::vector<StationShown> rows;
  rows.reserve(sheet.stations.size());
  for (std::size_t i = 0; i < sheet.stations.size(); ++i) {
    const SheetStation& station = sheet.stations[i];
    StationShown row;
    row.warned = sheet.WarnsStation(i);
    const std::string mark = row.warned ? kWarningMark : "";
    row.cells = {std::to_string(station.index),
                 station.name,
                 station.carries,
                 station.hold || station.fixed ? "" : std::to_string(station.passengers),
                 mark + GroupedPounds(station.weight),
                 mark + GroupedKilograms(station.weight)};
    for (const SheetWarning& warning : sheet.warnings) {
      if (warning.figure == SheetFigure::Station && warning.station == i) {
        row.tip = WarningText(sheet, warning, unit);
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string Note(const LoadSheet& sheet) {
  if (!sheet.problems.empty()) {
    std::string note =
        "The station plan in Configs.ini cannot be used, so the whole payload stays in the one "
        "line below:";
    for (const std::string& problem : sheet.problems) note += "\n\u26A0 " + problem;
    return note;
  }
  return sheet.stations.empty() ? kNoStationsNote : "";
}

std::string WriteTip(const LoadSheet& sheet) {
  if (!sheet.planned) return kWriteNeedsPlanTip;
  if (sheet.stations.empty()) {
    return "Nothing to write: the station plan of " + sheet.aircraft +
           " in Configs.ini cannot be used until it is put right (see the note above).";
  }
  return kWriteTip;
}

}  // namespace

LoadSheetScreen LoadSheetPresenter::Show(const LoadSheet& sheet, WeightUnit unit) {
  sheet_ = sheet;
  const AircraftFigures& figures = sheet.figures;
  LoadSheetScreen screen;
  screen.aircraft = sheet.aircraft;
  screen.profile = sheet.profile.empty() ? kNoLoadYetProfile : sheet.profile;
  screen.note = Note(sheet);
  screen.noteWarns = !sheet.problems.empty();
  screen.stations = Stations(sheet, unit);

  const auto both = [unit](const std::optional<double>& pounds) {
    return pounds ? std::optional(BothUnits(*pounds, unit)) : std::nullopt;
  };
  screen.payload = Figure(sheet, SheetFigure::Payload, BothUnits(sheet.totalPayload, unit));
  screen.payload.limit = MaxCaption(figures.maxPayload, true, unit);
  screen.zfw = Figure(sheet, SheetFigure::Zfw, both(sheet.zfw));
  screen.zfw.limit = MaxCaption(figures.maxZfw, sheet.zfw.has_value(), unit);
  screen.cgArm =
      Figure(sheet, SheetFigure::CgArm,
             sheet.cgArm
                 ? std::optional(ArmText(*sheet.cgArm) + " ft from the datum (forward is positive)")
                 : std::nullopt);
  screen.cgMac =
      Figure(sheet, SheetFigure::CgMac,
             sheet.cgMac ? std::optional(MacText(*sheet.cgMac) + "% MAC") : std::nullopt);
  const std::string limits = CgLimitsText(figures);
  screen.cgMac.limit = sheet.cgMac && !limits.empty() ? "limits " + limits : "";
  screen.dow.value = sheet.dow ? BothUnits(*sheet.dow, unit) : "";
  screen.dow.shown = sheet.dow.has_value();
  screen.tow = Figure(sheet, SheetFigure::Tow, both(sheet.tow));
  screen.tow.limit = MaxCaption(figures.mtow, sheet.tow.has_value(), unit);
  screen.towCg = Figure(sheet, SheetFigure::TowCg, CgText(sheet.towCgArm, sheet.towCgMac));
  screen.lw = Figure(sheet, SheetFigure::Lw, both(sheet.lw));
  screen.lw.limit = MaxCaption(figures.mlw, sheet.lw.has_value(), unit);
  screen.lwCg = Figure(sheet, SheetFigure::LwCg, CgText(sheet.lwCgArm, sheet.lwCgMac));
  // The payload always has a figure, and its row always shows.
  screen.payload.shown = true;

  for (const SheetWarning& warning : sheet.warnings) {
    screen.warnings.push_back(kWarningMark + WarningText(sheet, warning, unit));
  }
  screen.warned = !screen.warnings.empty();
  if (!screen.warned) screen.warnings.emplace_back("No warnings.");

  // Only a plan's stations can be written; the pilot's station_load.0 never.
  screen.writeEnabled = !sheet.stations.empty();
  screen.writeTip = WriteTip(sheet);
  screen.fuelEnabled = sheet.planned;
  screen.pasteText = PasteText(sheet);
  screen.pasteLines = sheet.pasteLines.size();
  return screen;
}

SheetHeader LoadSheetPresenter::Header(const std::string& date) const {
  SheetHeader header;
  header.aircraft = sheet_.aircraft;
  header.profile = sheet_.profile;
  header.date = date;
  return header;
}

bool LoadSheetPresenter::SavePdf(const std::string& date, WeightUnit unit) {
  return SavePdfStep(LoadTrimSheetPdf(sheet_, Header(date), unit), "loadsheet.pdf", chooser_,
                     messages_, files_);
}

std::optional<std::string> LoadSheetPresenter::ReadStations() {
  return ReadStationsStep(fileContext_, chooser_, messages_, files_);
}

std::optional<Result<LoadWriteResult>> LoadSheetPresenter::WriteLoad() {
  return WriteLoadStep(sheet_, fileContext_, chooser_, messages_, files_);
}

std::optional<FlightPlan> LoadSheetPresenter::OpenFlightPlan() {
  const std::optional<std::filesystem::path> file =
      chooser_.Choose("Open the flight plan (OFP, saved as XML)", {});
  if (!file) return std::nullopt;
  Result<FlightPlan> plan = ReadFlightPlan(*file, files_);
  if (!plan) {
    messages_.Show(plan.message(), kAppTitle, MessageButtons::Ok, MessageIcon::None);
    return std::nullopt;
  }
  return std::move(*plan);
}

FuelEntry LoadSheetPresenter::FuelTyped(const std::string& fuel, const std::string& trip) {
  FuelEntry entry;
  const std::pair<const std::string*, FuelEntry::Slip> fields[] = {{&fuel, FuelEntry::Slip::Fuel},
                                                                   {&trip, FuelEntry::Slip::Trip}};
  std::optional<double>* amounts[] = {&entry.fuel, &entry.trip};
  for (int i = 0; i < 2; ++i) {
    const std::string& typed = *fields[i].first;
    if (typed.empty()) continue;
    *amounts[i] = ParseFuelAmount(typed);
    if (!*amounts[i]) {
      messages_.Show("\"" + typed +
                         "\" is not an amount of fuel from 0 to 2,000,000 lbs. Type the pounds, "
                         "such as 12000, or kilograms with kg, such as 5443kg.",
                     kAppTitle, MessageButtons::Ok, MessageIcon::None);
      return {std::nullopt, std::nullopt, fields[i].second};
    }
  }
  // A trip without fuel to burn it from is no landing weight yet.
  if (!entry.fuel) entry.trip.reset();
  return entry;
}

std::string LoadSheetPresenter::FuelText(const std::optional<double>& pounds) {
  return pounds ? FigureText(std::round(*pounds)) : "";
}

std::optional<double> LoadSheetPresenter::CargoTyped(const std::string& typed) {
  const std::optional<double> pounds =
      typed.empty() ? std::optional<double>(0) : StrictNumber(typed);
  if (!pounds || !(*pounds >= 0) || *pounds > 1e9) {
    messages_.Show(
        "The cargo must be a weight in lbs from 0 to 1000000000, such as 5000. It "
        "now reads: \"" +
            typed + "\"",
        kAppTitle, MessageButtons::Ok, MessageIcon::None);
    return std::nullopt;
  }
  if (*pounds == cargo_) return std::nullopt;
  cargo_ = *pounds;
  return cargo_;
}

std::string LoadSheetPresenter::ShowCargo(double pounds) {
  cargo_ = pounds;
  return pounds > 0 ? FigureText(std::round(pounds)) : "";
}

}  // namespace balvestra
