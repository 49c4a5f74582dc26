// The start-up figures: whole processes from start to a painted main window
// with the event loop idle, against a bare Qt program with the same controls.
// Each repetition is one process run, its wall time the repetition's time and
// its peak resident memory the counter peak_rss_kb; the figures are the
// medians over the runs, which a stray busy moment of the machine does not move.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FleetFiles.h"
#include "ProcessRun.h"

namespace balvestra::bench {
namespace {

// Runs per figure. They override --benchmark_repetitions.
constexpr int kStarts = 21;
constexpr int kIdleStarts = 7;
// The real program never quits by itself: it counts as started once it has
// used no CPU for this long.
constexpr int kQuietMs = 150;

using Command = std::vector<std::string>;

// Every figure asks for one whole run per iteration.
void StartAndQuit(benchmark::State& state, const Command& command) {
  double peakKb = 0;
  for (auto _ : state) {
    const ProcessRun run = RunToEnd(command);
    if (run.exitCode != 0) {
      state.SkipWithError(("exit code " + std::to_string(run.exitCode)).c_str());
      break;
    }
    state.SetIterationTime(run.seconds);
    peakKb += static_cast<double>(run.peakRssKb);
  }
  state.counters["peak_rss_kb"] = benchmark::Counter(peakKb, benchmark::Counter::kAvgIterations);
}

void StartUntilQuiet(benchmark::State& state, const Command& command) {
  double peakKb = 0;
  for (auto _ : state) {
    const ProcessRun run = RunUntilIdle(command, kQuietMs);
    if (!run.idleKilled) {
      state.SkipWithError("the program ended, or never went quiet");
      break;
    }
    state.SetIterationTime(run.seconds);
    peakKb += static_cast<double>(run.peakRssKb);
  }
  state.counters["peak_rss_kb"] = benchmark::Counter(peakKb, benchmark::Counter::kAvgIterations);
}

// The census line a start-up program prints with --census.
std::string CensusOf(const std::filesystem::path& program) {
  const ProcessRun run = RunToEnd({program.string(), "--census"}, true);
  const std::size_t at = run.output.find("buttons=");
  if (run.exitCode != 0 || at == std::string::npos) {
    return "(no census, exit code " + std::to_string(run.exitCode) + ")";
  }
  return run.output.substr(at, run.output.find('\n', at) - at);
}

void Register(const char* name, void (*measure)(benchmark::State&, const Command&), Command command,
              int runs) {
  benchmark::RegisterBenchmark(name, measure, std::move(command))
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->Repetitions(runs);
}

}  // namespace
}  // namespace balvestra::bench

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  using namespace balvestra::bench;

  benchmark::Initialize(&argc, argv);
  FleetFiles fleets(TakeFleetsArgument(argc, argv));
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  // The windows are real but never reach a screen.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path form1 = bin / "balvestra_bench_main_window_start";
  const fs::path bare = bin / "balvestra_bench_bare_start";
  const fs::path fleet = fleets.Directory(kLargeFleet);

  // The floor only means something while it has the controls of the window.
  const std::string form1Census = CensusOf(form1);
  const std::string bareCensus = CensusOf(bare);
  if (form1Census != bareCensus) {
    std::fprintf(stderr, "The bare window no longer matches Form1:\n  Form1: %s\n  bare:  %s\n",
                 form1Census.c_str(), bareCensus.c_str());
    return 1;
  }

  Register("Start/bare", StartAndQuit, {bare.string()}, kStarts);
  Register("Start/form1_shipped", StartAndQuit, {form1.string()}, kStarts);
  Register("Start/form1_fleet10000", StartAndQuit, {form1.string(), fleet.string()}, kStarts);
  Register("Start/bare_fleet10000", StartAndQuit, {bare.string(), fleet.string()}, kStarts);

  // The real program reads Configs.ini beside itself: a copy of it sits in
  // the fleet's folder.
  const fs::path program = bin / "balvestra";
  if (fs::exists(program)) {
    const fs::path fleetProgram = fleet / "balvestra";
    fs::copy_file(program, fleetProgram, fs::copy_options::overwrite_existing);
    Register("StartIdle/bare", StartUntilQuiet, {bare.string(), "--stay"}, kIdleStarts);
    Register("StartIdle/balvestra_shipped", StartUntilQuiet, {program.string()}, kIdleStarts);
    Register("StartIdle/balvestra_fleet10000", StartUntilQuiet, {fleetProgram.string()},
             kIdleStarts);
  }

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
