#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "aircraftfile/LoadWrite.h"
#include "app/FileSteps.h"
#include "dialogs/Dialogs.h"
#include "flightplan/FlightPlan.h"
#include "loadsheet/LoadSheet.h"
#include "loadsheet/SheetNumbers.h"
#include "platform/FileSystem.h"
#include "report/LoadTrimSheet.h"

namespace balvestra {

// The mark before a figure or a station past its limit; the words after it
// say which way, so that a warning does not rest on colour alone.
inline constexpr const char* kWarningMark = "\u26A0 ";

// "Profile:" before the first load that placed everyone.
inline constexpr const char* kNoLoadYetProfile = "no load yet";

// The tooltips of "Write into the aircraft's file...", enabled and not.
inline constexpr const char* kWriteTip =
    "Writes the lines to paste into the aircraft's aircraft.cfg or flight_model.cfg, with a "
    "backup";
inline constexpr const char* kWriteNeedsPlanTip =
    "Nothing to write yet: this aircraft has no station plan in Configs.ini. Read the stations "
    "from the aircraft's file first and paste them into its section of Configs.ini.";

// Shown for an aircraft without stations.
inline constexpr const char* kNoStationsNote =
    "This aircraft has no stations in Configs.ini, so the whole payload goes into the one line "
    "below. To spread it over the aircraft's own stations, add the keys Station1, Station2, ... "
    "to its section of Configs.ini, each with a station_load line copied from aircraft.cfg or "
    "flight_model.cfg and what the station carries. Section 8 of \"How To Use.txt\" has a worked "
    "example.";

// One row of the sheet's figures: the value with its warning's mark and
// words, the limit beside it, and whether the row shows at all (a figure the
// aircraft's section does not allow is left out, caption, limit and all).
struct FigureShown {
  std::string value;
  bool warned = false;
  std::string limit;
  bool shown = true;
};

// The columns of the stations table.
enum StationColumn {
  kIndexColumn,
  kNameColumn,
  kCarriesColumn,
  kPassengersColumn,
  kPoundsColumn,
  kKilogramsColumn,
  kStationColumns
};

struct StationShown {
  std::array<std::string, kStationColumns> cells;
  // Past its maximum: the weights carry the mark, the row the warning's
  // sentence as its tip.
  bool warned = false;
  std::string tip;
};

// Everything the Load Sheet window shows of one sheet, as text.
struct LoadSheetScreen {
  std::string aircraft;
  std::string profile;
  // Above the stations: why they cannot be used (`noteWarns`), or how to add
  // them; "" hides it.
  std::string note;
  bool noteWarns = false;
  std::vector<StationShown> stations;
  FigureShown payload, zfw, cgArm, cgMac, dow, tow, towCg, lw, lwCg;
  // One line each, marked; "No warnings." alone (not `warned`) when none.
  std::vector<std::string> warnings;
  bool warned = false;
  bool writeEnabled = false;
  std::string writeTip;
  // Fuel goes into a sheet's weights: without a plan there are none.
  bool fuelEnabled = false;
  std::string pasteText;  // each line ended by a line feed
  std::size_t pasteLines = 0;
};

// What the fuel fields gave: the amounts in lbs, or the field whose text was
// refused (its message was shown) and nothing for the owner.
struct FuelEntry {
  std::optional<double> fuel;
  std::optional<double> trip;
  enum class Slip { None, Fuel, Trip } slip = Slip::None;
};

// The logic of the Load Sheet window, without a widget: what it shows of a
// sheet, and what each of its buttons and fields does, with the file chooser,
// the message boxes and the file system it is given. The window puts the
// values on its widgets and hands the user's actions here.
class LoadSheetPresenter {
 public:
  LoadSheetPresenter(IFileChooser& chooser, IMessageBox& messages, FileSystem& files)
      : chooser_(chooser), messages_(messages), files_(files) {}

  // Keeps the sheet and returns what shows of it, weights in `unit` first.
  LoadSheetScreen Show(const LoadSheet& sheet, WeightUnit unit);
  const LoadSheet& Sheet() const { return sheet_; }

  // What the two file buttons need of the sheet's aircraft.
  void SetAircraftFile(const AircraftFileContext& context) { fileContext_ = context; }

  // The printed sheet's header on `date` ("2026-12-24").
  SheetHeader Header(const std::string& date) const;

  // "Save as PDF...": the load & trim sheet in `unit` saved where the user
  // chooses; true when saved.
  bool SavePdf(const std::string& date, WeightUnit unit);
  // "Read stations from the aircraft's file...": the block to paste.
  std::optional<std::string> ReadStations();
  // "Write into the aircraft's file...".
  std::optional<Result<LoadWriteResult>> WriteLoad();
  // "Open flight plan...": the plan chosen, read and checked; a message says
  // why when it cannot be read.
  std::optional<FlightPlan> OpenFlightPlan();

  // The fuel fields' texts as typed.
  FuelEntry FuelTyped(const std::string& fuel, const std::string& trip);
  // The text of a fuel field for pounds (empty for none).
  static std::string FuelText(const std::optional<double>& pounds);

  // "Cargo (lbs):" as typed: the new cargo when it changed; nothing when it
  // did not, or when it is refused (a message says why).
  std::optional<double> CargoTyped(const std::string& typed);
  // The cargo as the owner's load has it; the field's text.
  std::string ShowCargo(double pounds);

 private:
  IFileChooser& chooser_;
  IMessageBox& messages_;
  FileSystem& files_;
  LoadSheet sheet_;
  AircraftFileContext fileContext_;
  double cargo_ = 0;
};

}  // namespace balvestra
