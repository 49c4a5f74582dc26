#include "ui/SimulatorPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QPointer>
#include <QSettings>
#include <QVBoxLayout>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "http/HttpClient.h"
#include "loadsheet/SheetNumbers.h"
#include "loadsheet/SheetText.h"
#include "sim/Boarding.h"
#include "sim/SimConnectLibrary.h"
#include "sim/SimSend.h"
#include "sim/UdpDatagramLink.h"

namespace balvestra {

// What the panel and its worker threads share: the worker posts its result
// only while the panel lives (the panel clears `panel` under the lock when
// it goes).
struct SimulatorPanel::Shared {
  std::mutex mutex;
  SimulatorPanel* panel = nullptr;
  std::atomic<bool> stop{false};

  // Runs `show` on the panel's thread while the panel lives.
  template <typename Show>
  void Post(Show show) {
    const std::lock_guard<std::mutex> lock(mutex);
    if (!panel) return;
    QMetaObject::invokeMethod(
        panel, [panel = panel, show = std::move(show)] { show(*panel); }, Qt::QueuedConnection);
  }
};

namespace {

// SimConnect only where it can be: a choice that could never send is left out.
const std::vector<sim::SimKind>& Choices() {
  static const std::vector<sim::SimKind> choices = [] {
    std::vector<sim::SimKind> kinds = {sim::SimKind::FlightGear, sim::SimKind::XPlane12,
                                       sim::SimKind::XPlane11};
    if (sim::SimConnectExistsHere()) kinds.push_back(sim::SimKind::SimConnect);
    return kinds;
  }();
  return choices;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

class QSettingsChoiceStore final : public SimulatorChoiceStore {
 public:
  std::optional<std::pair<std::string, std::string>> Load() override {
    QSettings settings(QStringLiteral("Balvestra"), QStringLiteral("Balvestra"));
    const QString word = settings.value(QStringLiteral("simulator/kind")).toString();
    if (word.isEmpty()) return std::nullopt;
    return std::pair{word.toStdString(),
                     settings.value(QStringLiteral("simulator/address")).toString().toStdString()};
  }
  void Save(const std::string& word, const std::string& address) override {
    QSettings settings(QStringLiteral("Balvestra"), QStringLiteral("Balvestra"));
    settings.setValue(QStringLiteral("simulator/kind"), Text(word));
    settings.setValue(QStringLiteral("simulator/address"), Text(address));
  }
};

// SimConnect has no address to give: it finds the simulator itself.
QString DefaultAddress(sim::SimKind kind) {
  if (kind == sim::SimKind::SimConnect) return {};
  return QStringLiteral("127.0.0.1:%1").arg(sim::DefaultPort(kind));
}

}  // namespace

SimulatorSender NetworkSimulatorSender() {
  return [](const sim::SimLoad& load, const sim::SimTarget& target) {
    http::SocketHttpTransport transport(target.host, target.port);
    sim::UdpDatagramLink datagrams(target.host, target.port);
    return sim::SendLoad(load, target, transport, datagrams, [](std::chrono::milliseconds pause) {
      std::this_thread::sleep_for(pause);
    });
  };
}

std::unique_ptr<SimulatorChoiceStore> SettingsChoiceStore() {
  return std::make_unique<QSettingsChoiceStore>();
}

SimulatorPanel::SimulatorPanel(QWidget* parent)
    : QWidget(parent), shared_(std::make_shared<Shared>()) {
  shared_->panel = this;
  setObjectName(QStringLiteral("SimulatorPanel"));
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  auto* row = new QHBoxLayout;
  auto* caption = new QLabel(QStringLiteral("Simulator:"), this);
  caption->setObjectName(QStringLiteral("lblSimulatorCaption"));
  row->addWidget(caption);
  simulatorChoice_ = new QComboBox(this);
  simulatorChoice_->setObjectName(QStringLiteral("cboSimulator"));
  for (const sim::SimKind kind : Choices()) {
    simulatorChoice_->addItem(Text(std::string(sim::SimName(kind))),
                              Text(std::string(sim::SimWord(kind))));
  }
  simulatorChoice_->setAccessibleName(QStringLiteral("Simulator"));
  row->addWidget(simulatorChoice_);
  addressField_ = new QLineEdit(this);
  addressField_->setObjectName(QStringLiteral("txtSimulatorAddress"));
  addressField_->setAccessibleName(QStringLiteral("Simulator address (host:port)"));
  addressField_->setToolTip(QStringLiteral("Host and port of the simulator's interface"));
  row->addWidget(addressField_);
  sendButton_ = new QPushButton(QStringLiteral("Send to simulator"), this);
  sendButton_->setObjectName(QStringLiteral("cmdSendToSimulator"));
  sendButton_->setToolTip(
      QStringLiteral("Sets the stations' weights in the running simulator and reads them back"));
  row->addWidget(sendButton_);
  row->addStretch();
  root->addLayout(row);
  auto* boarding = new QHBoxLayout;
  auto* boardCaption = new QLabel(QStringLiteral("Board over"), this);
  boardCaption->setObjectName(QStringLiteral("lblBoardCaption"));
  boarding->addWidget(boardCaption);
  boardingMinutes_ = new QSpinBox(this);
  boardingMinutes_->setObjectName(QStringLiteral("spnBoardMinutes"));
  boardingMinutes_->setRange(0, 120);
  boardingMinutes_->setSuffix(QStringLiteral(" minutes"));
  boardingMinutes_->setSpecialValueText(QStringLiteral("0 minutes (at once)"));
  boardingMinutes_->setAccessibleName(QStringLiteral("Board over M minutes"));
  boardCaption->setBuddy(boardingMinutes_);
  boarding->addWidget(boardingMinutes_);
  deboardButton_ = new QPushButton(QStringLiteral("Deboard"), this);
  deboardButton_->setObjectName(QStringLiteral("cmdDeboard"));
  deboardButton_->setToolTip(
      QStringLiteral("Takes the load off again, back to the stations' fixed weights"));
  boarding->addWidget(deboardButton_);
  boardingProgress_ = new QProgressBar(this);
  boardingProgress_->setObjectName(QStringLiteral("prgBoarding"));
  boardingProgress_->setRange(0, 1);
  boardingProgress_->setValue(0);
  boarding->addWidget(boardingProgress_, 1);
  stopButton_ = new QPushButton(QStringLiteral("Stop"), this);
  stopButton_->setObjectName(QStringLiteral("cmdStopBoarding"));
  stopButton_->setEnabled(false);
  boarding->addWidget(stopButton_);
  root->addLayout(boarding);
  statusLabel_ = new QLabel(this);
  statusLabel_->setObjectName(QStringLiteral("lblSimulatorStatus"));
  statusLabel_->setWordWrap(true);
  statusLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  root->addWidget(statusLabel_);
  figureList_ = new QListWidget(this);
  figureList_->setObjectName(QStringLiteral("lstSimulatorFigures"));
  figureList_->setAccessibleName(QStringLiteral("The simulator's figures"));
  figureList_->setMaximumHeight(110);
  figureList_->hide();
  root->addWidget(figureList_);

  simulatorChoice_->setCurrentIndex(0);
  addressField_->setText(DefaultAddress(Choices()[0]));
  // Only a choice the user makes is remembered.
  connect(simulatorChoice_, &QComboBox::activated, this, [this](int at) {
    const sim::SimKind kind = Choices()[static_cast<std::size_t>(at)];
    addressField_->setText(DefaultAddress(kind));
    addressField_->setEnabled(kind != sim::SimKind::SimConnect);
    ChoiceChanged();
  });
  // A typed address is kept once the user leaves the box or presses Enter.
  connect(addressField_, &QLineEdit::textEdited, this, [this] { addressEdited_ = true; });
  connect(addressField_, &QLineEdit::editingFinished, this, [this] {
    if (!addressEdited_) return;
    addressEdited_ = false;
    ChoiceChanged();
  });
  connect(sendButton_, &QPushButton::clicked, this, [this] { Start(false); });
  connect(deboardButton_, &QPushButton::clicked, this, [this] { Start(true); });
  connect(stopButton_, &QPushButton::clicked, this, &SimulatorPanel::StopClicked);
  sendButton_->setEnabled(false);
  deboardButton_->setEnabled(false);
  statusLabel_->setText(QStringLiteral("Sending to a simulator is not available here."));
}

void SimulatorPanel::Use(SimulatorSender sender, std::unique_ptr<SimulatorChoiceStore> store) {
  sender_ = std::move(sender);
  store_ = std::move(store);
  sendButton_->setEnabled(static_cast<bool>(sender_) && !sending_);
  deboardButton_->setEnabled(static_cast<bool>(sender_) && !sending_);
  statusLabel_->setText(sender_ ? QString()
                                : QStringLiteral("Sending to a simulator is not available here."));
  if (!store_) return;
  if (const auto remembered = store_->Load()) {
    const int at = simulatorChoice_->findData(Text(remembered->first));
    if (at >= 0) {
      const sim::SimKind kind = Choices()[static_cast<std::size_t>(at)];
      simulatorChoice_->setCurrentIndex(at);
      addressField_->setText(remembered->second.empty() ? DefaultAddress(kind)
                                                        : Text(remembered->second));
      addressField_->setEnabled(kind != sim::SimKind::SimConnect);
    }
  }
}

SimulatorPanel::~SimulatorPanel() {
  const std::lock_guard<std::mutex> lock(shared_->mutex);
  shared_->panel = nullptr;
}

void SimulatorPanel::SetSheet(const LoadSheet& sheet) { sheet_ = sheet; }

void SimulatorPanel::ChoiceChanged() {
  if (store_) {
    store_->Save(simulatorChoice_->currentData().toString().toStdString(),
                 addressField_->text().trimmed().toStdString());
  }
}

std::optional<sim::SimTarget> SimulatorPanel::Target(QString& why) const {
  const std::string word = simulatorChoice_->currentData().toString().toStdString();
  const std::string address = addressField_->text().trimmed().toStdString();
  std::string reason;
  std::optional<sim::SimTarget> target =
      sim::ParseSimTarget(address.empty() ? word : word + ":" + address, reason);
  if (!target) why = QStringLiteral("The address is not HOST:PORT: ") + Text(reason);
  return target;
}

void SimulatorPanel::Start(bool deboard) {
  if (sending_ || !sender_) return;
  if (sheet_.stations.empty()) {
    statusLabel_->setText(
        QStringLiteral("Nothing to send: the aircraft has no usable station plan in Configs.ini."));
    return;
  }
  QString why;
  const std::optional<sim::SimTarget> target = Target(why);
  if (!target) {
    statusLabel_->setText(why);
    return;
  }
  const int minutes = boardingMinutes_->value();
  std::vector<sim::SimLoad> steps;
  std::chrono::milliseconds interval{0};
  if (minutes == 0 && !deboard) {
    steps.push_back(sim::SimLoadOf(sheet_));
  } else {
    sim::BoardingPlan plan = sim::PlanBoarding(sheet_, minutes, deboard);
    steps = std::move(plan.steps);
    interval = plan.interval;
  }
  sending_ = true;
  shared_->stop = false;
  sendButton_->setEnabled(false);
  deboardButton_->setEnabled(false);
  stopButton_->setEnabled(steps.size() > 1);
  boardingProgress_->setRange(0, static_cast<int>(steps.size()));
  boardingProgress_->setValue(0);
  figureList_->clear();
  figureList_->hide();
  statusLabel_->setText(QStringLiteral("%1 %2 at %3 ...")
                            .arg(deboard            ? QStringLiteral("Deboarding in")
                                 : steps.size() > 1 ? QStringLiteral("Boarding in")
                                                    : QStringLiteral("Sending to"),
                                 Text(std::string(sim::SimName(target->kind))),
                                 Text(target->Address())));
  std::thread([shared = shared_, sender = sender_, steps = std::move(steps), interval,
               target = *target, deboard] {
    const int count = static_cast<int>(steps.size());
    sim::SimReport report;
    int done = 0;
    for (; done < count && !shared->stop; ++done) {
      if (done > 0) {
        // The pause between steps, in slices, so that Stop takes effect soon.
        const auto until = std::chrono::steady_clock::now() + interval;
        while (!shared->stop && std::chrono::steady_clock::now() < until) {
          std::this_thread::sleep_for(std::chrono::milliseconds{50});
        }
        if (shared->stop) break;
      }
      report = sender(steps[static_cast<std::size_t>(done)], target);
      shared->Post([step = done + 1, count, deboard](SimulatorPanel& panel) {
        panel.ShowProgress(step, count, deboard);
      });
      if (report.Failed()) {
        ++done;
        break;
      }
    }
    const bool stopped = shared->stop && done < count;
    shared->Post([report = std::move(report), stopped, done, count](SimulatorPanel& panel) {
      panel.Finish(report, stopped, done, count);
    });
  }).detach();
}

void SimulatorPanel::StopClicked() {
  shared_->stop = true;
  stopButton_->setEnabled(false);
}

void SimulatorPanel::ShowProgress(int step, int steps, bool deboard) {
  boardingProgress_->setValue(step);
  if (steps > 1) {
    statusLabel_->setText(
        QStringLiteral("%1: step %2 of %3 sent")
            .arg(deboard ? QStringLiteral("Deboarding") : QStringLiteral("Boarding"))
            .arg(step)
            .arg(steps));
  }
}

void SimulatorPanel::Finish(const sim::SimReport& report, bool stopped, int step, int steps) {
  stopButton_->setEnabled(false);
  if (stopped) {
    sending_ = false;
    sendButton_->setEnabled(true);
    deboardButton_->setEnabled(true);
    statusLabel_->setText(QStringLiteral("Stopped after step %1 of %2: what boarded stays in the "
                                         "simulator.")
                              .arg(step)
                              .arg(steps));
    return;
  }
  ShowReport(report);
}

void SimulatorPanel::ShowReport(const sim::SimReport& report) {
  sending_ = false;
  sendButton_->setEnabled(true);
  deboardButton_->setEnabled(true);
  const QString where = Text(report.name + " at " + report.address);
  if (!report.error.empty()) {
    statusLabel_->setText(Text(report.error));
    return;
  }
  if (!report.refusals.empty()) {
    QString text = QStringLiteral("Nothing was sent to %1:").arg(where);
    for (const std::string& refusal : report.refusals) text += QStringLiteral("\n") + Text(refusal);
    statusLabel_->setText(text);
    return;
  }
  statusLabel_->setText(
      report.warnings.empty()
          ? QStringLiteral("Sent to %1 and read back: the simulator has the load.").arg(where)
          : QStringLiteral("Sent to %1 and read back, with differences:").arg(where));
  for (std::size_t at = 0; at < report.stations.size(); ++at) {
    const sim::SimStationReading& station = report.stations[at];
    const std::string title = at < sheet_.stations.size()
                                  ? StationTitle(sheet_.stations[at])
                                  : "station_load." + std::to_string(station.index);
    std::string line = title + ": " +
                       (station.weight ? WeightFigure(*station.weight, WeightUnit::Pounds)
                                       : std::string(kNoFigure)) +
                       " in the simulator";
    if (at < sheet_.stations.size()) {
      line += ", " + WeightFigure(sheet_.stations[at].weight, WeightUnit::Pounds) + " here";
    }
    figureList_->addItem(Text(line));
  }
  if (report.totalWeight) {
    std::string line = "Total weight: " + WeightFigure(*report.totalWeight, WeightUnit::Pounds) +
                       " in the simulator";
    if (sheet_.zfw)
      line += ", zero fuel weight " + WeightFigure(*sheet_.zfw, WeightUnit::Pounds) + " here";
    figureList_->addItem(Text(line));
  }
  if (report.cgArm) {
    std::string line = "CG: " + ArmText(*report.cgArm) + " ft in the simulator";
    if (sheet_.cgArm) line += ", ZFW CG " + ArmText(*sheet_.cgArm) + " ft here";
    figureList_->addItem(Text(line));
  }
  for (const std::string& warning : report.warnings)
    figureList_->addItem(Text("Warning: " + warning));
  figureList_->show();
}

}  // namespace balvestra
