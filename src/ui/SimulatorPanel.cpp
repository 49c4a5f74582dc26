#include "ui/SimulatorPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QPointer>
#include <QSettings>
#include <QVBoxLayout>
#include <chrono>
#include <mutex>
#include <thread>

#include "http/HttpClient.h"
#include "loadsheet/SheetNumbers.h"
#include "loadsheet/SheetText.h"
#include "sim/SimSend.h"
#include "sim/UdpDatagramLink.h"

namespace balvestra {

// What the panel and its worker threads share: the worker posts its result
// only while the panel lives (the panel clears `panel` under the lock when
// it goes).
struct SimulatorPanel::Shared {
  std::mutex mutex;
  SimulatorPanel* panel = nullptr;
};

namespace {

constexpr sim::SimKind kChoices[] = {sim::SimKind::FlightGear, sim::SimKind::XPlane12,
                                     sim::SimKind::XPlane11};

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

QString DefaultAddress(sim::SimKind kind) {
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
  cboSimulator_ = new QComboBox(this);
  cboSimulator_->setObjectName(QStringLiteral("cboSimulator"));
  for (const sim::SimKind kind : kChoices) {
    cboSimulator_->addItem(Text(std::string(sim::SimName(kind))),
                           Text(std::string(sim::SimWord(kind))));
  }
  cboSimulator_->setAccessibleName(QStringLiteral("Simulator"));
  row->addWidget(cboSimulator_);
  txtAddress_ = new QLineEdit(this);
  txtAddress_->setObjectName(QStringLiteral("txtSimulatorAddress"));
  txtAddress_->setAccessibleName(QStringLiteral("Simulator address (host:port)"));
  txtAddress_->setToolTip(QStringLiteral("Host and port of the simulator's interface"));
  row->addWidget(txtAddress_);
  cmdSend_ = new QPushButton(QStringLiteral("Send to simulator"), this);
  cmdSend_->setObjectName(QStringLiteral("cmdSendToSimulator"));
  cmdSend_->setToolTip(
      QStringLiteral("Sets the stations' weights in the running simulator and reads them back"));
  row->addWidget(cmdSend_);
  row->addStretch();
  root->addLayout(row);
  lblStatus_ = new QLabel(this);
  lblStatus_->setObjectName(QStringLiteral("lblSimulatorStatus"));
  lblStatus_->setWordWrap(true);
  lblStatus_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  root->addWidget(lblStatus_);
  lstFigures_ = new QListWidget(this);
  lstFigures_->setObjectName(QStringLiteral("lstSimulatorFigures"));
  lstFigures_->setAccessibleName(QStringLiteral("The simulator's figures"));
  lstFigures_->setMaximumHeight(110);
  lstFigures_->hide();
  root->addWidget(lstFigures_);

  cboSimulator_->setCurrentIndex(0);
  txtAddress_->setText(DefaultAddress(kChoices[0]));
  // Only a choice the user makes is remembered.
  connect(cboSimulator_, &QComboBox::activated, this, [this](int at) {
    txtAddress_->setText(DefaultAddress(kChoices[at]));
    ChoiceChanged();
  });
  connect(txtAddress_, &QLineEdit::textEdited, this, [this] { ChoiceChanged(); });
  connect(cmdSend_, &QPushButton::clicked, this, &SimulatorPanel::SendClicked);
  cmdSend_->setEnabled(false);
  lblStatus_->setText(QStringLiteral("Sending to a simulator is not available here."));
}

void SimulatorPanel::Use(SimulatorSender sender, std::unique_ptr<SimulatorChoiceStore> store) {
  sender_ = std::move(sender);
  store_ = std::move(store);
  cmdSend_->setEnabled(static_cast<bool>(sender_) && !sending_);
  lblStatus_->setText(sender_ ? QString()
                              : QStringLiteral("Sending to a simulator is not available here."));
  if (!store_) return;
  if (const auto remembered = store_->Load()) {
    const int at = cboSimulator_->findData(Text(remembered->first));
    if (at >= 0) {
      cboSimulator_->setCurrentIndex(at);
      txtAddress_->setText(remembered->second.empty() ? DefaultAddress(kChoices[at])
                                                      : Text(remembered->second));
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
    store_->Save(cboSimulator_->currentData().toString().toStdString(),
                 txtAddress_->text().trimmed().toStdString());
  }
}

std::optional<sim::SimTarget> SimulatorPanel::Target(QString& why) const {
  const std::string word = cboSimulator_->currentData().toString().toStdString();
  const std::string address = txtAddress_->text().trimmed().toStdString();
  std::string reason;
  std::optional<sim::SimTarget> target =
      sim::ParseSimTarget(address.empty() ? word : word + ":" + address, reason);
  if (!target) why = QStringLiteral("The address is not HOST:PORT: ") + Text(reason);
  return target;
}

void SimulatorPanel::SendClicked() {
  if (sending_ || !sender_) return;
  if (sheet_.stations.empty()) {
    lblStatus_->setText(
        QStringLiteral("Nothing to send: the aircraft has no usable station plan in Configs.ini."));
    return;
  }
  QString why;
  const std::optional<sim::SimTarget> target = Target(why);
  if (!target) {
    lblStatus_->setText(why);
    return;
  }
  sending_ = true;
  cmdSend_->setEnabled(false);
  lstFigures_->clear();
  lstFigures_->hide();
  lblStatus_->setText(
      QStringLiteral("Sending to %1 at %2 ...")
          .arg(Text(std::string(sim::SimName(target->kind))), Text(target->Address())));
  std::thread([shared = shared_, sender = sender_, load = sim::SimLoadOf(sheet_),
               target = *target] {
    sim::SimReport report = sender(load, target);
    const std::lock_guard<std::mutex> lock(shared->mutex);
    if (!shared->panel) return;
    QMetaObject::invokeMethod(
        shared->panel,
        [panel = shared->panel, report = std::move(report)] { panel->ShowReport(report); },
        Qt::QueuedConnection);
  }).detach();
}

void SimulatorPanel::ShowReport(const sim::SimReport& report) {
  sending_ = false;
  cmdSend_->setEnabled(true);
  const QString where = Text(report.name + " at " + report.address);
  if (!report.error.empty()) {
    lblStatus_->setText(Text(report.error));
    return;
  }
  if (!report.refusals.empty()) {
    QString text = QStringLiteral("Nothing was sent to %1:").arg(where);
    for (const std::string& refusal : report.refusals) text += QStringLiteral("\n") + Text(refusal);
    lblStatus_->setText(text);
    return;
  }
  lblStatus_->setText(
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
    lstFigures_->addItem(Text(line));
  }
  if (report.totalWeight) {
    std::string line = "Total weight: " + WeightFigure(*report.totalWeight, WeightUnit::Pounds) +
                       " in the simulator";
    if (sheet_.zfw)
      line += ", zero fuel weight " + WeightFigure(*sheet_.zfw, WeightUnit::Pounds) + " here";
    lstFigures_->addItem(Text(line));
  }
  if (report.cgArm) {
    std::string line = "CG: " + ArmText(*report.cgArm) + " ft in the simulator";
    if (sheet_.cgArm) line += ", ZFW CG " + ArmText(*sheet_.cgArm) + " ft here";
    lstFigures_->addItem(Text(line));
  }
  for (const std::string& warning : report.warnings)
    lstFigures_->addItem(Text("Warning: " + warning));
  lstFigures_->show();
}

}  // namespace balvestra
