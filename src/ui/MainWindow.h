#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "aircraftfile/FileSteps.h"
#include "config/IniReader.h"
#include "core/LoadState.h"
#include "flightplan/FlightPlan.h"
#include "generation/RandomSource.h"
#include "loadsheet/LoadSheet.h"
#include "loadsheet/StationPlan.h"
#include "ui/MainWindowPresenter.h"
#include "ui/MainWindowWidgets.h"
#include "ui/QtDialogs.h"

namespace balvestra {

class ProfileChooser;
class EntryWindow;
class LoadSheetWindow;

// The main window ("Form1"). It owns the load state, reads Configs.ini from
// the program's directory, hands every control's event to the logic that
// handles it and shows the result, and opens the profile chooser, the entry
// window and the load sheet.
class MainWindow final : public QWidget {
  Q_OBJECT

 public:
  // `programDirectory` is where Configs.ini is looked for; `random` draws the
  // loads and the chooser's random pick. The aircraft list is filled here,
  // before the window is first shown.
  MainWindow(const QString& programDirectory, IRandomSource& random, QWidget* parent = nullptr);
  ~MainWindow() override;

  // True once the program was ended (confirmed exit, or a configuration value
  // that could not be read); from then on no handler runs.
  bool ProgramEnded() const { return program_.Ended(); }
  // What the program exits with once ended: 0 for a confirmed exit, 1 when
  // Configs.ini could not be read.
  int ExitStatus() const { return program_.ExitStatus(); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ConnectHandlers();
  void ConnectButton(WrappingButton& button, void (MainWindow::*handler)());
  void SetFocusOrder();

  void ChooseAircraftClicked();
  void GenerateClicked();
  void PassengerInfoClicked();
  void RebuildListClicked();
  void AddSelectedClicked();
  void SumSublistsClicked();
  void ShowClassClicked(ClassCode code);
  void ExitClicked();
  void ShowProfileChooser();
  void ShowEntryWindow();
  void ShowLoadSheet();
  void ProfileHandOver();
  // From the load sheet's fuel fields: the sheet again with them.
  void FuelChanged(std::optional<double> fuel, std::optional<double> trip);
  // From the load sheet's "Open flight plan...": boards its passengers as a
  // typed count would, with its take-off and trip fuel.
  void BoardFlightPlan(const FlightPlan& plan);

  // The last placed load over the stations of the plan it was made with.
  LoadSheet CurrentSheet() const;
  // After a run that placed everyone: keeps the load for the sheet and
  // refreshes the sheet when it is open.
  void KeepForSheet(std::size_t passengers);

  LoadState state_;
  IniReader reader_;
  IRandomSource& random_;
  QtMessageBox messages_;
  QtInputBox input_;
  QtProgram program_;
  MainWindowWidgets widgets_;
  MainWindowPresenter presenter_;
  QPointer<ProfileChooser> chooser_;
  QPointer<EntryWindow> entryWindow_;
  QPointer<LoadSheetWindow> loadSheet_;

  // The chosen aircraft's plan, read with its seats on every choice, and
  // its seats and AircraftFile= for the load sheet's file buttons.
  PlanReading plan_;
  AircraftFileContext fileContext_;
  // What the sheet shows: the last load that placed everyone (totalPayloadLabel
  // shows its total too), its plan and the seed of its seat draws. Before the
  // first load, an empty one on the chosen aircraft's plan.
  std::optional<SheetLoad> sheetLoad_;
  PlanReading sheetPlan_;
  AircraftFileContext sheetFileContext_;
  std::uint64_t seatSeed_ = 0;
  // The fuel typed into the load sheet or taken from a flight plan, lbs.
  std::optional<double> fuel_;
  std::optional<double> tripFuel_;
  // The totals totalPayloadLabel and the others show, kept to show them again in
  // the other unit.
  std::optional<LoadTotals> shownTotals_;
  // The cargo typed into the Load Sheet window, lbs.
  double cargo_ = 0;
};

}  // namespace balvestra
