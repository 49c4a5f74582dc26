#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "loadsheet/LoadSheet.h"
#include "sim/SimLoad.h"
#include "sim/SimTarget.h"

namespace balvestra {

// Sends a load to a running simulator and returns what came of it. Called on
// a worker thread: it may block (for seconds when the simulator does not
// answer) and must touch nothing of the window.
using SimulatorSender = std::function<sim::SimReport(const sim::SimLoad&, const sim::SimTarget&)>;

// Where the simulator chosen last is kept between sessions.
class SimulatorChoiceStore {
 public:
  virtual ~SimulatorChoiceStore() = default;
  // The simulator's word ("flightgear", "xplane") and its address text.
  virtual std::optional<std::pair<std::string, std::string>> Load() = 0;
  virtual void Save(const std::string& word, const std::string& address) = 0;
};

// The real sender: over a TCP connection to the address, sleeping between
// read-back tries.
SimulatorSender NetworkSimulatorSender();

// The user's Balvestra settings (QSettings of organization and program
// "Balvestra"), written only by Save.
std::unique_ptr<SimulatorChoiceStore> SettingsChoiceStore();

// The Load Sheet window's "Send to simulator" row: the simulator chosen from
// a list (cboSimulator) with its address (txtSimulatorAddress), the button
// (cmdSendToSimulator), a status line (lblSimulatorStatus) and the
// simulator's figures beside the sheet's (lstSimulatorFigures). "Board over
// M minutes" (spnBoardMinutes; 0 sends at once) sends the load in steps with
// a progress bar (prgBoarding) and a Stop button (cmdStopBoarding), which
// leaves what boarded; "Deboard" (cmdDeboard) takes the load off the same
// way. The sends run on a worker thread; the window stays responsive and
// shows each result when it comes. Without a sender the row says sending is
// not available.
class SimulatorPanel final : public QWidget {
  Q_OBJECT

 public:
  explicit SimulatorPanel(QWidget* parent = nullptr);
  ~SimulatorPanel() override;

  // Sends with `sender` from now on, and shows the choice `store` remembers.
  void Use(SimulatorSender sender, std::unique_ptr<SimulatorChoiceStore> store);

  void SetSheet(const LoadSheet& sheet);
  bool Sending() const { return sending_; }

 private:
  struct Shared;

  void Start(bool deboard);
  void StopClicked();
  void ShowProgress(int step, int steps, bool deboard);
  void Finish(const sim::SimReport& report, bool stopped, int step, int steps);
  void ChoiceChanged();
  void ShowReport(const sim::SimReport& report);
  std::optional<sim::SimTarget> Target(QString& why) const;

  SimulatorSender sender_;
  std::unique_ptr<SimulatorChoiceStore> store_;
  std::shared_ptr<Shared> shared_;
  LoadSheet sheet_;
  bool sending_ = false;
  bool addressEdited_ = false;
  QComboBox* simulatorChoice_ = nullptr;
  QLineEdit* addressField_ = nullptr;
  QPushButton* sendButton_ = nullptr;
  QSpinBox* boardingMinutes_ = nullptr;
  QPushButton* deboardButton_ = nullptr;
  QPushButton* stopButton_ = nullptr;
  QProgressBar* boardingProgress_ = nullptr;
  QLabel* statusLabel_ = nullptr;
  QListWidget* figureList_ = nullptr;
};

}  // namespace balvestra
