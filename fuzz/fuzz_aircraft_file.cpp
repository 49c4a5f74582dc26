// Fuzzes the reading of an aircraft's own file and the plan guessed from it.
// The input's first three bytes are the section's seats of First, Business
// and Coach; the rest is the file. Whatever the file, the guess's block must
// read back as a plan without a problem, with the seats its seat lines give,
// and its stations must fit the file they were read from.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "aircraftfile/AircraftFile.h"
#include "aircraftfile/StationsGuess.h"
#include "aircraftfile/StationsPatch.h"
#include "app/SheetWrites.h"
#include "generation/RandomSource.h"
#include "loadsheet/LoadSheet.h"
#include "loadsheet/StationPlan.h"

namespace {

using balvestra::fuzz::Require;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace balvestra;
  if (size < 3) return 0;
  const PerClass<int> seats{data[0] % 20, data[1] % 50, data[2]};
  const std::string bytes(reinterpret_cast<const char*>(data) + 3, size - 3);
  const AircraftFile file = ParseAircraftFile(bytes);
  const Result<StationsGuess> guessed = GuessStations(file, seats);
  if (!guessed) {
    Require(!guessed.message().empty(), "a guess that is not ok says why");
    return 0;
  }
  const StationsGuess& guess = *guessed;
  // The block as the aircraft's section holds it: the first key wins.
  std::map<std::string, std::string, std::less<>> keys;
  for (const std::string& line : guess.lines) {
    Require(line.find('\n') == std::string::npos && line.find('\r') == std::string::npos,
            "a block line holds no line break");
    if (line.starts_with(";")) continue;
    const std::size_t equals = line.find('=');
    Require(equals != std::string::npos, "a block line is a key and a value");
    keys.emplace(line.substr(0, equals), line.substr(equals + 1));
  }
  const PerClass<int> counted = guess.seats.value_or(PerClass<int>{});
  const PlanReading reading =
      ReadStationPlan("Fuzz", counted.Map([](int n) { return static_cast<double>(n); }),
                      [&keys](std::string_view key) -> std::optional<std::string> {
                        const auto found = keys.find(key);
                        if (found == keys.end()) return std::nullopt;
                        return found->second;
                      });
  if (!guess.stations.empty()) {
    Require(reading.problems.empty(), "the guessed block reads as a plan without a problem");
    Require(reading.plan && reading.plan->stations.size() == guess.stations.size(),
            "every guessed station is in the plan read back");
  }
  // An empty load written into the file: the plan fits the file it came from.
  if (reading.plan && !reading.plan->stations.empty()) {
    Mt64RandomSource draws([] { return std::uint64_t{1}; });
    const LoadSheet sheet = ComputeLoadSheet(reading, SheetLoad{"", {}, "station_load.0=0"}, draws);
    const Result<StationsPatch> patch = PatchStations(file, SheetWrites(sheet));
    Require(patch.ok(), "the plan guessed from a file fits that file");
  }
  return 0;
}
