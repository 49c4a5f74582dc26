// The window while it boards: the Load Sheet window sends a 50-station load
// to a local fake of FlightGear's property server with the real client, in
// steps (Deboard, then Send, again and again), each send held back 40 ms
// more as a busy simulator would, while a 5 ms timer on the GUI thread
// records the longest gap between its ticks: the longest stall of the event
// loop. Goal: no stall over 50 ms. Prints one line.

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <thread>

#include "FakeFlightGear.h"
#include "FakeHttpServer.h"
#include "LoadSheetFixture.h"
#include "generation/RandomSource.h"
#include "loadsheet/LoadSheet.h"
#include "ui/LoadSheetWindow.h"
#include "ui/SimulatorPanel.h"

int main(int argc, char** argv) {
  using namespace balvestra;
  QApplication application(argc, argv);
  const PlanReading reading = bench::FiftyStationPlan();
  Mt64RandomSource seatDraws([] { return SeatDrawSeed(1); });
  const LoadSheet sheet = ComputeLoadSheet(reading, bench::FullLoad(), seatDraws);

  testsupport::FakeFlightGear sim;
  for (const SheetStation& station : sheet.stations) {
    sim.stations.push_back({station.index, station.name, 0, 1e6, -station.longitudinal * 12});
  }
  testsupport::FakeHttpServer server(
      [&sim](const testsupport::ReceivedRequest& request) { return sim.Answer(request); });
  const SimulatorSender network = NetworkSimulatorSender();
  const SimulatorSender slow = [network](const sim::SimLoad& load, const sim::SimTarget& target) {
    std::this_thread::sleep_for(std::chrono::milliseconds{40});
    return network(load, target);
  };

  // The window deletes itself when closed, so it lives on the heap.
  QPointer<LoadSheetWindow> window = new LoadSheetWindow(balvestra::SystemFileSystem());
  window->ShowSheet(sheet);
  window->UseSimulator(slow, nullptr);
  window->findChild<QLineEdit*>(QStringLiteral("txtSimulatorAddress"))
      ->setText(QStringLiteral("127.0.0.1:%1").arg(server.Port()));
  window->show();

  auto* send = window->findChild<QPushButton*>(QStringLiteral("cmdSendToSimulator"));
  auto* deboard = window->findChild<QPushButton*>(QStringLiteral("cmdDeboard"));
  int rounds = 0;
  qint64 longest = 0;
  QElapsedTimer sinceTick;
  sinceTick.start();
  QTimer ticks;
  QObject::connect(&ticks, &QTimer::timeout, [&] {
    longest = std::max(longest, sinceTick.restart());
    if (!send->isEnabled()) return;
    if (rounds == 40) {
      application.quit();
      return;
    }
    (rounds++ % 2 == 0 ? deboard : send)->click();
  });
  ticks.start(5);
  QTimer::singleShot(120000, &application, &QApplication::quit);
  sinceTick.restart();
  application.exec();
  delete window.data();
  std::printf("%-50s %9lld ms %22s  %s\n", "longest event-loop stall while boarding",
              static_cast<long long>(longest), "<=50 ms", longest <= 50 ? "met" : "MISSED");
  return rounds == 40 ? 0 : 1;
}
