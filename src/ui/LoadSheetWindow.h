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
#include <string>

#include "aircraftfile/FileSteps.h"
#include "dialogs/Dialogs.h"
#include "loadsheet/LoadSheet.h"
#include "loadsheet/SheetNumbers.h"
#include "ui/QtControls.h"
#include "ui/SimulatorPanel.h"
#include "ui/StationDiagram.h"
#include "ui/StationsBlockWindow.h"
#include "ui/WrappingButton.h"

namespace balvestra {

// The "Load Sheet" window (Form4): the current load spread over the
// aircraft's stations, with total payload, ZFW, CG and %MAC against the
// limits, the side view, and the lines to paste into aircraft.cfg or
// flight_model.cfg; its last two buttons read a station plan from the
// aircraft's own file and write the load into it. A top-level window of its
// own (own task-bar entry), never modal, destroyed when closed; ShowSheet
// replaces everything it shows.
class LoadSheetWindow final : public QWidget {
  Q_OBJECT

 public:
  // The file chooser and message boxes of the aircraft's file; without them
  // the window shows Qt's own.
  LoadSheetWindow(IFileChooser& chooser, IMessageBox& messages, QWidget* parent = nullptr);
  explicit LoadSheetWindow(QWidget* parent = nullptr);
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
  void CargoEdited();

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
  QLineEdit* txtCargo_ = nullptr;
  std::function<void(double)> cargoHandler_;
  double cargo_ = 0;
  QListWidget* lstWarnings_ = nullptr;
  StationDiagram* picSideView_ = nullptr;
  QPlainTextEdit* text1_ = nullptr;
  WrappingButton* command1_ = nullptr;
  WrappingButton* command2_ = nullptr;
  WrappingButton* command3_ = nullptr;
  WrappingButton* command4_ = nullptr;
  QCheckBox* chkKilograms_ = nullptr;
  SimulatorPanel* simulator_ = nullptr;
};

}  // namespace balvestra
