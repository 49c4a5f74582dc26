#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QWidget>
#include <string>

#include "loadsheet/LoadSheet.h"
#include "ui/QtControls.h"
#include "ui/StationDiagram.h"
#include "ui/WrappingButton.h"

namespace balvestra {

// The "Load Sheet" window (Form4): the current load spread over the
// aircraft's stations, with total payload, ZFW, CG and %MAC against the
// limits, the side view, and the lines to paste into aircraft.cfg or
// flight_model.cfg. A top-level window of its own (own task-bar entry),
// never modal, destroyed when closed; ShowSheet replaces everything it shows.
class LoadSheetWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit LoadSheetWindow(QWidget* parent = nullptr);

  void ShowSheet(const LoadSheet& sheet);

  // Shown for an aircraft without stations.
  static const char* const kNoStationsNote;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void ShowStations(const LoadSheet& sheet);
  void ShowFigures(const LoadSheet& sheet);
  void ShowMessages(const LoadSheet& sheet);
  void CopyLines();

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
  QListWidget* lstWarnings_ = nullptr;
  StationDiagram* picSideView_ = nullptr;
  QPlainTextEdit* text1_ = nullptr;
  WrappingButton* command1_ = nullptr;
  WrappingButton* command2_ = nullptr;
};

}  // namespace balvestra
