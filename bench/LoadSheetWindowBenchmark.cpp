// The load sheet window's share of a run while it is open: a sheet of 1,000
// passengers over 50 stations shown in Form4 (table, figures, side view,
// lines), offscreen, with the layout and repaint Qt does afterwards. Shown
// beside the generation run for information.

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <cstdlib>

#include "LoadSheetFixture.h"
#include "generation/RandomSource.h"
#include "ui/LoadSheetWindow.h"

namespace balvestra::bench {
namespace {

void Settle() {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  QCoreApplication::sendPostedEvents();
  for (int round = 0; round < 50 && dispatcher->processEvents(QEventLoop::AllEvents); ++round) {
  }
}

void BM_ShowLoadSheet(benchmark::State& state) {
  const PlanReading reading = FiftyStationPlan();
  const SheetLoad load = FullLoad();
  Mt64RandomSource seatDraws([] { return SeatDrawSeed(1); });
  const LoadSheet sheet = ComputeLoadSheet(reading, load, seatDraws);
  LoadSheetWindow window(SystemFileSystem());
  window.show();
  Settle();
  for (auto _ : state) {
    window.ShowSheet(sheet);
    Settle();
  }
}

BENCHMARK(BM_ShowLoadSheet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace balvestra::bench

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
