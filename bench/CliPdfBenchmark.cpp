// balvestra-cli --pdf against the same run without it: whole processes, each
// repetition one run, the figure the median over the runs. The load is the
// shipped example aircraft with fuel, so that the sheet has every figure,
// the tanks and the envelope.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProcessRun.h"

namespace balvestra::bench {
namespace {

constexpr int kRuns = 21;

using Command = std::vector<std::string>;

void RunCli(benchmark::State& state, const Command& command) {
  for (auto _ : state) {
    const ProcessRun run = RunToEnd(command);
    if (run.exitCode != 0) {
      state.SkipWithError(("exit code " + std::to_string(run.exitCode)).c_str());
      break;
    }
    state.SetIterationTime(run.seconds);
  }
}

}  // namespace
}  // namespace balvestra::bench

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  using namespace balvestra::bench;

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  // balvestra-cli reads the shipped Configs.ini beside itself.
  const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path sheet =
      fs::temp_directory_path() / ("balvestra-bench-" + std::to_string(::getpid()) + ".pdf");
  const Command load = {(bin / "balvestra-cli").string(),
                        "--aircraft",
                        "Example Jet (station plan)",
                        "--profile",
                        "Vacation",
                        "--seed",
                        "7",
                        "--fuel",
                        "20000",
                        "--trip-fuel",
                        "12000"};
  Command withPdf = load;
  withPdf.insert(withPdf.end(), {"--pdf", sheet.string()});
  for (const auto& [name, command] :
       {std::pair{"Cli/sheet", load}, std::pair{"Cli/sheet_pdf", withPdf}}) {
    benchmark::RegisterBenchmark(name, RunCli, command)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(kRuns);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  fs::remove(sheet, ignored);
  return 0;
}
