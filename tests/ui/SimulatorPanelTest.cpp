// "Send to simulator" in the Load Sheet window: the send runs off the GUI
// thread while the window stays responsive, the result lands in the status
// line and the figures list, and only a choice the user makes is kept.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "loadsheet/LoadSheet.h"
#include "ui/LoadSheetWindow.h"
#include "sim/SimConnectLibrary.h"
#include "ui/SimulatorPanel.h"

namespace balvestra {
namespace {

// Ten Coach seats at one station and a hold: 480 lbs in the cabin, 120 in
// the hold, ZFW 10,600 lbs, CG 0.11 ft.
const std::map<std::string, std::string, std::less<>> kPlanKeys = {
    {"Station1", "station_load.2 = 0, 5.0, 0.0, 2.0, Cabin, 0 | Coach 10"},
    {"Station2", "station_load.3 = 0.000, -10.0, 0.0, -2.0 ; Hold | Baggage 100"},
    {"EmptyWeight", "10000"},
    {"EmptyArm", "0"},
};

LoadSheet Sheet() {
  const PlanReading reading = ReadStationPlan("Test Hopper", {0, 0, 10}, [](std::string_view key) {
    const auto found = kPlanKeys.find(key);
    return found == kPlanKeys.end() ? std::nullopt : std::optional(found->second);
  });
  Mt64RandomSource seatDraws([] { return SeatDrawSeed(5); });
  return ComputeLoadSheet(reading,
                          {"Weekend",
                           {{SeatClass::Coach, 150, 10, 40},
                            {SeatClass::Coach, 150, 10, 40},
                            {SeatClass::Coach, 150, 10, 40}},
                           "station_load.0=600.000, 0.000, 0.000, 0.000"},
                          seatDraws);
}

class MemoryStore final : public SimulatorChoiceStore {
 public:
  explicit MemoryStore(std::optional<std::pair<std::string, std::string>> kept,
                       std::vector<std::pair<std::string, std::string>>& saved)
      : kept_(std::move(kept)), saved_(saved) {}
  std::optional<std::pair<std::string, std::string>> Load() override { return kept_; }
  void Save(const std::string& word, const std::string& address) override {
    saved_.emplace_back(word, address);
  }

 private:
  std::optional<std::pair<std::string, std::string>> kept_;
  std::vector<std::pair<std::string, std::string>>& saved_;
};

// A sender that waits for the test to let it answer, and tells on which
// thread and with what it was called.
struct GatedSender {
  std::promise<void> gate;
  std::shared_future<void> open = gate.get_future().share();
  std::atomic<bool> offTheGuiThread{false};
  std::atomic<int> calls{0};
  sim::SimLoad load;
  sim::SimTarget target;
  sim::SimReport answer;

  SimulatorSender Sender() {
    return [this](const sim::SimLoad& sent, const sim::SimTarget& where) {
      offTheGuiThread = QThread::currentThread() != qApp->thread();
      load = sent;
      target = where;
      // Nothing of this object is touched once the gate opens: the test may
      // have ended by then.
      sim::SimReport reply = answer;
      std::shared_future<void> opened = open;
      ++calls;
      opened.wait();
      return reply;
    };
  }
};

sim::SimReport ReadBack() {
  sim::SimReport report;
  report.name = "FlightGear";
  report.address = "127.0.0.1:8080";
  report.sent = true;
  report.stations = {{2, "Cabin", 480.0, 900.0, 5.0}, {3, "Hold", 120.0, 500.0, -10.0}};
  report.totalWeight = 10600;
  report.cgArm = 0.1132;
  return report;
}

}  // namespace

class SimulatorPanelTest final : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    saved_.clear();
    window_ = new LoadSheetWindow(SystemFileSystem());
    window_->ShowSheet(Sheet());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
  }

  void cleanup() { delete window_.data(); }

  void sendsOffTheGuiThreadWhileTheWindowStaysResponsive() {
    GatedSender sender;
    sender.answer = ReadBack();
    window_->UseSimulator(sender.Sender(), std::make_unique<MemoryStore>(std::nullopt, saved_));
    Find<QPushButton>("cmdSendToSimulator")->click();
    QCOMPARE(Find<QLabel>("lblSimulatorStatus")->text(),
             QStringLiteral("Sending to FlightGear at 127.0.0.1:8080 ..."));
    QVERIFY(!Find<QPushButton>("cmdSendToSimulator")->isEnabled());
    // The event loop runs while the sender is still waiting.
    bool ticked = false;
    QTimer::singleShot(10, window_, [&ticked] { ticked = true; });
    QTRY_VERIFY(ticked);
    QTRY_COMPARE(sender.calls.load(), 1);
    QVERIFY(sender.offTheGuiThread);
    QCOMPARE(sender.target.Address(), std::string("127.0.0.1:8080"));
    QCOMPARE(sender.load.stations.size(), std::size_t{2});
    QCOMPARE(sender.load.stations[0].weight, 480.0);
    sender.gate.set_value();
    QTRY_VERIFY(Find<QPushButton>("cmdSendToSimulator")->isEnabled());
    QCOMPARE(Find<QLabel>("lblSimulatorStatus")->text(),
             QStringLiteral("Sent to FlightGear at 127.0.0.1:8080 and read back: the simulator "
                            "has the load."));
    QListWidget* figures = Find<QListWidget>("lstSimulatorFigures");
    QStringList lines;
    for (int row = 0; row < figures->count(); ++row) lines << figures->item(row)->text();
    QCOMPARE(
        lines,
        (QStringList{"station_load.2 (Cabin): 480 lbs in the simulator, 480 lbs here",
                     "station_load.3 (Hold): 120 lbs in the simulator, 120 lbs here",
                     "Total weight: 10,600 lbs in the simulator, zero fuel weight 10,600 lbs here",
                     "CG: 0.11 ft in the simulator, ZFW CG 0.11 ft here"}));
    QVERIFY(saved_.empty());
  }

  void showsWhyNothingWasSent() {
    sim::SimReport refused;
    refused.name = "FlightGear";
    refused.address = "127.0.0.1:8080";
    refused.refusals = {"FlightGear is paused."};
    sim::SimReport failed = refused;
    failed.refusals.clear();
    failed.error = "FlightGear does not answer at 127.0.0.1:8080 (connection refused).";
    for (const auto& [report, status] :
         {std::pair{refused, QStringLiteral("Nothing was sent to FlightGear at 127.0.0.1:8080:\n"
                                            "FlightGear is paused.")},
          std::pair{failed, QStringLiteral("FlightGear does not answer at 127.0.0.1:8080 "
                                           "(connection refused).")}}) {
      window_->UseSimulator(
          [report = report](const sim::SimLoad&, const sim::SimTarget&) { return report; },
          nullptr);
      Find<QPushButton>("cmdSendToSimulator")->click();
      QTRY_COMPARE(Find<QLabel>("lblSimulatorStatus")->text(), status);
      QVERIFY(Find<QListWidget>("lstSimulatorFigures")->isHidden());
    }
    Find<QLineEdit>("txtSimulatorAddress")->setText(QStringLiteral("host:99999"));
    Find<QPushButton>("cmdSendToSimulator")->click();
    QCOMPARE(Find<QLabel>("lblSimulatorStatus")->text(),
             QStringLiteral("The address is not HOST:PORT: \"flightgear:host:99999\": the port is "
                            "not a whole number from 1 to 65535"));
  }

  void showsTheRememberedChoiceAndKeepsOnlyTheUsersOwn() {
    window_->UseSimulator(
        nullptr, std::make_unique<MemoryStore>(
                     std::pair<std::string, std::string>{"xplane", "10.0.0.5:8086"}, saved_));
    QComboBox* simulators = Find<QComboBox>("cboSimulator");
    QCOMPARE(simulators->currentText(), QStringLiteral("X-Plane 12"));
    QCOMPARE(Find<QLineEdit>("txtSimulatorAddress")->text(), QStringLiteral("10.0.0.5:8086"));
    QVERIFY(saved_.empty());
    QVERIFY(!Find<QPushButton>("cmdSendToSimulator")->isEnabled());
    simulators->setFocus();
    QTest::keyClick(simulators, Qt::Key_Up);
    QCOMPARE(simulators->currentText(), QStringLiteral("FlightGear"));
    QCOMPARE(saved_.size(), std::size_t{1});
    QCOMPARE(saved_.back(), (std::pair<std::string, std::string>{"flightgear", "127.0.0.1:8080"}));
    // A typed address is kept when the user is done with it, not at each key.
    QLineEdit* address = Find<QLineEdit>("txtSimulatorAddress");
    address->setFocus();
    address->selectAll();
    QTest::keyClicks(address, QStringLiteral("10.1.1.1:5500"));
    QCOMPARE(saved_.size(), std::size_t{1});
    QTest::keyClick(address, Qt::Key_Return);
    QCOMPARE(saved_.size(), std::size_t{2});
    QCOMPARE(saved_.back(), (std::pair<std::string, std::string>{"flightgear", "10.1.1.1:5500"}));
  }

  // SimConnect is in the list only where it can exist (Windows), and takes no
  // address; Linux leaves it out.
  void offersSimConnectOnlyWhereItCanExist() {
    window_->UseSimulator(nullptr, std::make_unique<MemoryStore>(std::nullopt, saved_));
    QComboBox* simulators = Find<QComboBox>("cboSimulator");
    const int at = simulators->findData(QStringLiteral("simconnect"));
    QCOMPARE(at >= 0, sim::SimConnectExistsHere());
    QCOMPARE(simulators->count(), sim::SimConnectExistsHere() ? 4 : 3);
    if (at < 0) return;
    QCOMPARE(simulators->itemText(at), QStringLiteral("SimConnect"));
    simulators->setFocus();
    while (simulators->currentIndex() != at) QTest::keyClick(simulators, Qt::Key_Down);
    QLineEdit* address = Find<QLineEdit>("txtSimulatorAddress");
    QCOMPARE(address->text(), QString());
    QVERIFY(!address->isEnabled());
    QCOMPARE(saved_.back(), (std::pair<std::string, std::string>{"simconnect", ""}));
    QTest::keyClick(simulators, Qt::Key_Up);
    QVERIFY(address->isEnabled());
    QCOMPARE(address->text(), QStringLiteral("127.0.0.1:49000"));
  }

  void boardsInStepsAndStopLeavesWhatBoarded() {
    std::atomic<int> calls{0};
    std::vector<double> firstStep;
    std::promise<void> firstSent;
    window_->UseSimulator(
        [&](const sim::SimLoad& load, const sim::SimTarget&) {
          if (calls++ == 0) {
            for (const sim::SimStationLoad& station : load.stations)
              firstStep.push_back(station.weight);
            firstSent.set_value();
          }
          sim::SimReport report = ReadBack();
          return report;
        },
        nullptr);
    Find<QSpinBox>("spnBoardMinutes")->setValue(1);
    Find<QPushButton>("cmdSendToSimulator")->click();
    QVERIFY(Find<QPushButton>("cmdStopBoarding")->isEnabled());
    QCOMPARE(Find<QProgressBar>("prgBoarding")->maximum(), 6);
    firstSent.get_future().wait();
    QTRY_COMPARE(Find<QLabel>("lblSimulatorStatus")->text(),
                 QStringLiteral("Boarding: step 1 of 6 sent"));
    QCOMPARE(Find<QProgressBar>("prgBoarding")->value(), 1);
    // A sixth of the cabin's 480 lbs, and of the hold's 120.
    QCOMPARE(firstStep, (std::vector<double>{80, 20}));
    Find<QPushButton>("cmdStopBoarding")->click();
    QTRY_COMPARE(Find<QLabel>("lblSimulatorStatus")->text(),
                 QStringLiteral("Stopped after step 1 of 6: what boarded stays in the simulator."));
    QCOMPARE(calls.load(), 1);
    QVERIFY(Find<QPushButton>("cmdSendToSimulator")->isEnabled());
  }

  void deboardingSendsTheFixedWeightsLast() {
    std::vector<std::vector<double>> sent;
    std::mutex mutex;
    window_->UseSimulator(
        [&](const sim::SimLoad& load, const sim::SimTarget&) {
          std::vector<double> weights;
          for (const sim::SimStationLoad& station : load.stations)
            weights.push_back(station.weight);
          const std::lock_guard<std::mutex> lock(mutex);
          sent.push_back(weights);
          return ReadBack();
        },
        nullptr);
    Find<QPushButton>("cmdDeboard")->click();
    QTRY_VERIFY(Find<QPushButton>("cmdDeboard")->isEnabled());
    const std::lock_guard<std::mutex> lock(mutex);
    QCOMPARE(sent, (std::vector<std::vector<double>>{{240, 60}, {0, 0}}));
    QCOMPARE(Find<QProgressBar>("prgBoarding")->value(), 2);
  }

  void closingWhileASendRunsLeavesTheSendToEndQuietly() {
    GatedSender sender;
    sender.answer = ReadBack();
    window_->UseSimulator(sender.Sender(), nullptr);
    Find<QPushButton>("cmdSendToSimulator")->click();
    QTRY_COMPARE(sender.calls.load(), 1);
    delete window_.data();
    sender.gate.set_value();
    QTest::qWait(50);
    QVERIFY(window_.isNull());
  }

 private:
  template <typename Widget>
  Widget* Find(const char* name) {
    Widget* widget = window_->findChild<Widget*>(QLatin1String(name));
    if (!widget) qFatal("no %s", name);
    return widget;
  }

  QPointer<LoadSheetWindow> window_;
  std::vector<std::pair<std::string, std::string>> saved_;
};

}  // namespace balvestra

QTEST_MAIN(balvestra::SimulatorPanelTest)
#include "SimulatorPanelTest.moc"
