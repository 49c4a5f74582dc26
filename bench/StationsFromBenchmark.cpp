// The --stations-from figure: the largest aircraft file of the corpus read
// and its plan guessed and written out as a block, against a plain read of
// the same file as --apply reads it before writing (ReadAircraftFile: the
// bytes through the file-access seam, which follows links and takes the
// file's stamp, and its stations found). For information also against the
// seam's read of the bytes alone and a bare std::ifstream read.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "aircraftfile/AircraftFile.h"
#include "aircraftfile/StationsGuess.h"
#include "platform/FileSystem.h"

namespace balvestra::bench {
namespace {

// The largest aircraft.cfg or flight_model.cfg of tests/data/aircraft.
std::filesystem::path LargestCorpusFile() {
  std::filesystem::path largest;
  std::uintmax_t size = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(BALVESTRA_AIRCRAFT_CORPUS)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".cfg") continue;
    if (entry.file_size() > size) {
      size = entry.file_size();
      largest = entry.path();
    }
  }
  return largest;
}

const std::filesystem::path& File() {
  static const std::filesystem::path file = LargestCorpusFile();
  return file;
}

void BM_PlainRead(benchmark::State& state) {
  for (auto _ : state) {
    std::ifstream in(File(), std::ios::binary);
    std::string bytes(std::filesystem::file_size(File()), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    benchmark::DoNotOptimize(bytes);
  }
  state.SetLabel(File().filename().string());
}

void BM_FileRead(benchmark::State& state) {
  FileSystem& files = SystemFileSystem();
  for (auto _ : state) {
    FileRead read = files.Read(files.Resolve(File()), kMaxAircraftFileBytes);
    benchmark::DoNotOptimize(read.bytes);
  }
}

void BM_ReadAircraftFile(benchmark::State& state) {
  for (auto _ : state) {
    Result<AircraftFile> file = ReadAircraftFile(File(), SystemFileSystem());
    benchmark::DoNotOptimize(file);
  }
}

void BM_StationsFrom(benchmark::State& state) {
  const PerClass<int> seats{14, 60, 300};
  for (auto _ : state) {
    const Result<AircraftFile> file = ReadAircraftFile(File(), SystemFileSystem());
    if (!file) {
      state.SkipWithError(file.message().c_str());
      break;
    }
    Result<std::string> block = StationsBlock(*file, seats);
    benchmark::DoNotOptimize(block);
  }
}

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FileRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadAircraftFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StationsFrom)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace balvestra::bench

BENCHMARK_MAIN();
