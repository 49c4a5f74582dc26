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

#include "app/FileSteps.h"
#include "app/LoadSheetPresenter.h"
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
// replaces everything it shows. What it shows and what its buttons do is
// app/LoadSheetPresenter's; the window puts the values on its widgets and
// hands the user's actions over.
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
  void SetAircraftFile(const AircraftFileContext& context) { presenter_.SetAircraftFile(context); }
  // Called with the pounds typed into "Cargo (lbs):" when they change and
  // read; the owner computes the sheet anew and shows it.
  void SetCargoHandler(std::function<void(double)> handler) { cargoHandler_ = std::move(handler); }

  // Lets "Send to simulator" send with `sender`, the choice kept by `store`;
  // without it the row says sending is not available.
  void UseSimulator(SimulatorSender sender, std::unique_ptr<SimulatorChoiceStore> store) {
    simulator_->Use(std::move(sender), std::move(store));
  }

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
  void ShowStations(const LoadSheetScreen& screen);
  void ShowFigures(const LoadSheetScreen& screen);
  void ShowMessages(const LoadSheetScreen& screen);
  void ShowWriteButton(const LoadSheetScreen& screen);
  void SetWeightUnit(WeightUnit unit);
  void CopyLines();
  void ReadStationsClicked();
  void WriteLoadClicked();
  void FuelEdited();
  void OpenFlightPlanClicked();
  void SavePdfClicked();
  void PrintClicked();
  void CargoEdited();

  std::unique_ptr<IFileChooser> ownChooser_;
  std::unique_ptr<IMessageBox> ownMessages_;
  IFileChooser* chooser_ = nullptr;
  IMessageBox* messages_ = nullptr;
  LoadSheetPresenter presenter_;
  // The weights' unit: shown first in the figures, and in the limits and
  // warnings.
  WeightUnit unit_ = WeightUnit::Pounds;
  QPointer<StationsBlockWindow> blockWindow_;
  std::string pasteText_;
  QtLabel* aircraftLabel_ = nullptr;
  QtLabel* profileLabel_ = nullptr;
  QLabel* noteLabel_ = nullptr;
  QTableWidget* stationTable_ = nullptr;
  QtLabel* payloadLabel_ = nullptr;
  QtLabel* payloadLimitLabel_ = nullptr;
  QtLabel* zfwLabel_ = nullptr;
  QtLabel* zfwLimitLabel_ = nullptr;
  QtLabel* cgArmLabel_ = nullptr;
  QtLabel* cgMacLabel_ = nullptr;
  QtLabel* cgLimitsLabel_ = nullptr;
  QtLabel* dowLabel_ = nullptr;
  QtLabel* towLabel_ = nullptr;
  QtLabel* towLimitLabel_ = nullptr;
  QtLabel* towCgLabel_ = nullptr;
  QtLabel* lwLabel_ = nullptr;
  QtLabel* lwLimitLabel_ = nullptr;
  QtLabel* lwCgLabel_ = nullptr;
  QLineEdit* fuelField_ = nullptr;
  QLineEdit* tripFuelField_ = nullptr;
  WrappingButton* openFlightPlanButton_ = nullptr;
  // While FuelEdited tells of a typing slip: the box takes the focus, and
  // the field that loses it would tell again.
  bool tellingFuelSlip_ = false;
  QLineEdit* cargoField_ = nullptr;
  std::function<void(double)> cargoHandler_;
  QListWidget* warningList_ = nullptr;
  StationDiagram* sideView_ = nullptr;
  EnvelopeDiagram* envelopeDiagram_ = nullptr;
  QPlainTextEdit* pasteLinesBox_ = nullptr;
  WrappingButton* copyButton_ = nullptr;
  WrappingButton* closeButton_ = nullptr;
  WrappingButton* readStationsButton_ = nullptr;
  WrappingButton* writeLoadButton_ = nullptr;
  WrappingButton* savePdfButton_ = nullptr;
  WrappingButton* printButton_ = nullptr;
  QCheckBox* kilogramsCheckBox_ = nullptr;
  SimulatorPanel* simulator_ = nullptr;
};

}  // namespace balvestra
