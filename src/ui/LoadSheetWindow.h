#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "aircraftfile/FileSteps.h"
#include "dialogs/Dialogs.h"
#include "flightplan/FlightPlan.h"
#include "loadsheet/LoadSheet.h"
#include "loadsheet/SheetNumbers.h"
#include "report/LoadTrimSheet.h"
#include "ui/EnvelopeDiagram.h"
#include "ui/QtControls.h"
#include "ui/SimulatorPanel.h"
#include "ui/StationDiagram.h"
#include "ui/StationsBlockWindow.h"
#include "ui/WrappingButton.h"

namespace balvestra {

// The "Load Sheet" window (Form4): the current load spread over the
// aircraft's stations, with total payload, ZFW, CG and %MAC against the
// limits, the side view, and the lines to paste into aircraft.cfg or
// flight_model.cfg; two buttons read a station plan from the aircraft's own
// file and write the load into it, and "Save as PDF..." saves the load &
// trim sheet, "Print..." prints it (where Qt has print support). The CG
// envelope is drawn beside the side view. "Fuel:" and "Trip fuel:"
// (lbs, or with kg) add the take-off and landing weights, and "Open flight
// plan..." hands an online planner's OFP to the owner to board. A top-level window of its
// own (own task-bar entry), never modal, destroyed when closed; ShowSheet
// replaces everything it shows.
class LoadSheetWindow final : public QWidget {
  Q_OBJECT

 public:
  // The file chooser and message boxes of the aircraft's file; without them
  // the window shows Qt's own. Its files (the aircraft's, the flight plan,
  // the PDF) are read and written through `files`.
  LoadSheetWindow(IFileChooser& chooser, IMessageBox& messages, FileSystem& files,
                  QWidget* parent = nullptr);
  explicit LoadSheetWindow(FileSystem& files, QWidget* parent = nullptr);
  ~LoadSheetWindow() override;

  void ShowSheet(const LoadSheet& sheet);
  // What the two file buttons need to know of the sheet's aircraft.
  void SetAircraftFile(const AircraftFileContext& context) { fileContext_ = context; }
  // Called with the pounds typed into "Cargo (lbs):" when they change and
  // read; the owner computes the sheet anew and shows it.
  void SetCargoHandler(std::function<void(double)> handler) { cargoHandler_ = std::move(handler); }

  // Lets "Send to simulator" send with `sender`, the choice kept by `store`;
  // without it the row says sending is not available.
  void UseSimulator(SimulatorSender sender, std::unique_ptr<SimulatorChoiceStore> store) {
    simulator_->Use(std::move(sender), std::move(store));
  }

  // Shown for an aircraft without stations.
  static const char* const kNoStationsNote;
  // The tooltips of "Write into the aircraft's file...", enabled and not.
  static const char* const kWriteTip;
  static const char* const kWriteNeedsPlanTip;

  // Called with the fuel and trip fuel typed into the window, lbs (nothing
  // for an empty field), for the owner to show the sheet again with them.
  std::function<void(std::optional<double> fuel, std::optional<double> trip)> onFuelChanged;
  // Called with a flight plan opened in the window, read and checked.
  std::function<void(const FlightPlan& plan)> onFlightPlan;
  // The fuel fields as the owner's load has them.
  void ShowFuel(std::optional<double> fuel, std::optional<double> trip);
  // The cargo field as the owner's load has it (a flight plan's cargo).
  void ShowCargo(double pounds);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Build();
  void BuildControls();
  void ShowStations(const LoadSheet& sheet);
  void ShowFigures(const LoadSheet& sheet);
  void ShowMessages(const LoadSheet& sheet);
  void ShowWriteButton(const LoadSheet& sheet);
  void SetWeightUnit(WeightUnit unit);
  void CopyLines();
  void ReadStationsClicked();
  void WriteLoadClicked();
  void FuelEdited();
  void OpenFlightPlanClicked();
  void SavePdfClicked();
  void PrintClicked();
  SheetHeader Header() const;
  void CargoEdited();

  FileSystem& files_;
  std::unique_ptr<IFileChooser> ownChooser_;
  std::unique_ptr<IMessageBox> ownMessages_;
  IFileChooser* chooser_ = nullptr;
  IMessageBox* messages_ = nullptr;
  LoadSheet sheet_;
  // The weights' unit: shown first in the figures, and in the limits and
  // warnings.
  WeightUnit unit_ = WeightUnit::Pounds;
  AircraftFileContext fileContext_;
  QPointer<StationsBlockWindow> blockWindow_;
  std::string pasteText_;
  QtLabel* lblAircraft_ = nullptr;
  QtLabel* lblProfile_ = nullptr;
  QLabel* lblNote_ = nullptr;
  QTableWidget* tblStations_ = nullptr;
  QtLabel* lblPayload_ = nullptr;
  QtLabel* lblPayloadLimit_ = nullptr;
  QtLabel* lblZfw_ = nullptr;
  QtLabel* lblZfwLimit_ = nullptr;
  QtLabel* lblCgArm_ = nullptr;
  QtLabel* lblCgMac_ = nullptr;
  QtLabel* lblCgLimits_ = nullptr;
  QtLabel* lblDow_ = nullptr;
  QtLabel* lblTow_ = nullptr;
  QtLabel* lblTowLimit_ = nullptr;
  QtLabel* lblTowCg_ = nullptr;
  QtLabel* lblLw_ = nullptr;
  QtLabel* lblLwLimit_ = nullptr;
  QtLabel* lblLwCg_ = nullptr;
  QLineEdit* txtFuel_ = nullptr;
  QLineEdit* txtTripFuel_ = nullptr;
  WrappingButton* command5_ = nullptr;
  // While FuelEdited tells of a typing slip: the box takes the focus, and
  // the field that loses it would tell again.
  bool tellingFuelSlip_ = false;
  QLineEdit* txtCargo_ = nullptr;
  std::function<void(double)> cargoHandler_;
  double cargo_ = 0;
  QListWidget* lstWarnings_ = nullptr;
  StationDiagram* picSideView_ = nullptr;
  EnvelopeDiagram* picEnvelope_ = nullptr;
  QPlainTextEdit* text1_ = nullptr;
  WrappingButton* command1_ = nullptr;
  WrappingButton* command2_ = nullptr;
  WrappingButton* command3_ = nullptr;
  WrappingButton* command4_ = nullptr;
  WrappingButton* command6_ = nullptr;
  WrappingButton* command7_ = nullptr;
  QCheckBox* chkKilograms_ = nullptr;
  SimulatorPanel* simulator_ = nullptr;
};

}  // namespace balvestra
