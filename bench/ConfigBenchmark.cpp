// The configuration figures: listing the aircraft and choosing the last one,
// against reading and parsing the same file once.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>
#include <string>
#include <string_view>

#include "FleetFiles.h"
#include "config/Catalogue.h"
#include "config/ConfigLookup.h"
#include "config/IniFile.h"
#include "config/IniReader.h"
#include "core/LoadState.h"

namespace balvestra::bench {
namespace {

std::unique_ptr<FleetFiles>& Fleets() {
  static std::unique_ptr<FleetFiles> fleets;
  return fleets;
}

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// Memory fresh from the system costs a page fault per page; shown per
// iteration. glibc takes blocks of 128 KiB and more straight from the system
// and gives them back when freed, so a large file's parse touches fresh pages
// on every iteration while a small file's reuses warm ones. run.sh also runs
// this program with that memory kept, to compare the sizes warm.
void CountFaults(benchmark::State& state, long faultsAtStart) {
  state.counters["page_faults"] = benchmark::Counter(
      static_cast<double>(MinorFaults() - faultsAtStart), benchmark::Counter::kAvgIterations);
}

// What the program does with the file from start-up to the first choice: the
// load event lists every aircraft, then the user picks the last entry, whose
// lookup reads every Name before it. A fresh reader each time, so each
// iteration reads and parses the file once.
void BM_ListAndChooseLast(benchmark::State& state) {
  const int aircraft = static_cast<int>(state.range(0));
  const std::filesystem::path file = ConfigFilePath(Fleets()->Directory(aircraft));
  const std::string expectedName = FleetAircraftName(aircraft);

  const long faultsAtStart = MinorFaults();
  for (auto _ : state) {
    IniReader reader(SystemFileSystem(), file);
    LoadState load;

    const AircraftListing listing = ListAircraft(reader);
    if (listing.names.size() != static_cast<std::size_t>(aircraft)) {
      state.SkipWithError("the listing did not give every aircraft");
      break;
    }
    const AircraftChoice choice = ChooseAircraft(load, reader, listing.names.back());
    if (choice.outcome != ChooseOutcome::Matched || load.AircraftName != expectedName ||
        choice.maximum.empty() || !choice.messages.empty()) {
      state.SkipWithError("choosing the last aircraft did not match it");
      break;
    }
    if (reader.ParseCount() != 1) {
      state.SkipWithError("the file was parsed more than once");
      break;
    }
    benchmark::DoNotOptimize(choice.maximum);
  }
  CountFaults(state, faultsAtStart);
  state.counters["aircraft"] = aircraft;
}

// The floor: the bytes of the same file read into memory and parsed once.
void BM_ReadAndParseOnce(benchmark::State& state) {
  const int aircraft = static_cast<int>(state.range(0));
  const std::filesystem::path file = ConfigFilePath(Fleets()->Directory(aircraft));

  const long faultsAtStart = MinorFaults();
  for (auto _ : state) {
    const std::string bytes = ReadWholeFile(file);
    const IniFile parsed = IniFile::Parse(bytes);
    // [Misc] and one section per aircraft.
    if (parsed.SectionCount() != static_cast<std::size_t>(aircraft) + 1) {
      state.SkipWithError("the parse did not find every section");
      break;
    }
    benchmark::DoNotOptimize(parsed.Find("Misc", "NumOfAircraft"));
  }
  CountFaults(state, faultsAtStart);
  state.counters["aircraft"] = aircraft;
}

// The same file in the encodings that need decoding: UTF-16 (as editors save
// "Unicode"), and UTF-8 with one Windows-1252 byte in a comment on its first
// line, which makes every line be checked by itself. Shown for information,
// beside BM_ReadAndParseOnce.
std::string Utf16Le(std::string_view ascii) {
  std::string bytes = "\xFF\xFE";
  bytes.reserve(2 + 2 * ascii.size());
  for (const char c : ascii) {
    bytes += c;
    bytes += '\0';
  }
  return bytes;
}

void BM_ParseDecoded(benchmark::State& state, bool utf16) {
  const int aircraft = static_cast<int>(state.range(0));
  const std::string utf8 = FleetIniText(aircraft);
  const std::string bytes = utf16 ? Utf16Le(utf8) : "; f\xFCr Balvestra\r\n" + utf8;
  for (auto _ : state) {
    const IniFile parsed = IniFile::Parse(bytes);
    if (parsed.SectionCount() != static_cast<std::size_t>(aircraft) + 1) {
      state.SkipWithError("the parse did not find every section");
      break;
    }
    benchmark::DoNotOptimize(parsed.Find("Misc", "NumOfAircraft"));
  }
  state.counters["aircraft"] = aircraft;
}

BENCHMARK(BM_ListAndChooseLast)->Arg(kSmallFleet)->Arg(kLargeFleet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndParseOnce)->Arg(kSmallFleet)->Arg(kLargeFleet)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ParseDecoded, utf16, true)->Arg(kLargeFleet)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ParseDecoded, windows1252_comment, false)
    ->Arg(kLargeFleet)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace balvestra::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  balvestra::bench::Fleets() = std::make_unique<balvestra::bench::FleetFiles>(
      balvestra::bench::TakeFleetsArgument(argc, argv));
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  balvestra::bench::Fleets().reset();
  return 0;
}
