// The load sheet figure: a sheet of 1,000 passengers over 50 stations, set
// against one generation run of 1,000 passengers (bench/GenerationBenchmark.cpp).
// Measured as the programs make it after every run: the plan read from the
// aircraft's section, the seat draws seeded from the load's seed, the sheet
// computed and its lines and warnings written out.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "LoadSheetFixture.h"
#include "config/IniFile.h"
#include "generation/RandomSource.h"
#include "loadsheet/Envelope.h"
#include "loadsheet/LoadSheet.h"
#include "loadsheet/SheetText.h"

namespace balvestra::bench {
namespace {

void PlanAndSheet(benchmark::State& state, const SheetLoad& load,
                  const std::string& section = FiftyStationSection()) {
  const bool envelope = section.find("Envelope=") != std::string::npos;
  const IniFile file = IniFile::Parse(section);
  const SectionLookup lookup = [&file](std::string_view key) -> std::optional<std::string> {
    const std::optional<std::string_view> value = file.Find("1", key);
    return value ? std::optional(std::string(*value)) : std::nullopt;
  };
  std::uint64_t loadSeed = 1;
  for (auto _ : state) {
    const PlanReading reading = ReadStationPlan("Benchmark Jumbo", {50, 150, 800}, lookup);
    Mt64RandomSource seatDraws([loadSeed] { return SeatDrawSeed(loadSeed); });
    const LoadSheet sheet = ComputeLoadSheet(reading, load, seatDraws);
    std::string text = SheetTextBlock(sheet, WeightUnit::Pounds) + PasteText(sheet);
    benchmark::DoNotOptimize(text);
    // The envelope as the window and the printed sheet draw it.
    const std::optional<Envelope> outline = envelope ? SheetEnvelope(sheet) : std::nullopt;
    benchmark::DoNotOptimize(outline);
    if (sheet.stations.size() != kSheetStations || !reading.problems.empty() ||
        (load.fuel && !sheet.lwCgMac) ||
        (envelope && (!outline || !outline->polygon || outline->points.size() != 3))) {
      state.SkipWithError("the benchmark plan did not give 50 stations and every weight");
      break;
    }
    ++loadSeed;
  }
}

void BM_PlanAndSheet(benchmark::State& state) { PlanAndSheet(state, FullLoad()); }

// The same sheet with fuel: four tanks filled and burnt, TOW and LW with
// their CG, their limits and the fuel lines.
void BM_PlanAndSheetWithFuel(benchmark::State& state) { PlanAndSheet(state, FullLoadWithFuel()); }

// With fuel and the Envelope= outline: the ZFW, TOW and LW placed inside or
// outside it, and the envelope's values for drawing it.
void BM_PlanAndSheetWithFuelAndEnvelope(benchmark::State& state) {
  PlanAndSheet(state, FullLoadWithFuel(), FiftyStationSectionWithEnvelope());
}

// The sheet alone, from a plan read once.
void BM_SheetOnly(benchmark::State& state) {
  const PlanReading reading = FiftyStationPlan();
  const SheetLoad load = FullLoad();
  Mt64RandomSource seatDraws([] { return SeatDrawSeed(1); });
  for (auto _ : state) {
    const LoadSheet sheet = ComputeLoadSheet(reading, load, seatDraws);
    benchmark::DoNotOptimize(sheet.cgMac);
  }
}

BENCHMARK(BM_PlanAndSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanAndSheetWithFuel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanAndSheetWithFuelAndEnvelope)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace balvestra::bench

BENCHMARK_MAIN();
