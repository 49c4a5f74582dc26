#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace balvestra::bench {

// The fleet sizes the benchmarks measure: a large operator and ten times that.
inline constexpr int kSmallFleet = 1000;
inline constexpr int kLargeFleet = 10000;

// The Name of aircraft section `section`: unique, and none is the beginning of
// another, so choosing the last entry reads every section before it matches.
std::string FleetAircraftName(int section);

// A Configs.ini listing `aircraft` types with varied seat counts, written the
// way users write theirs (comments, blank lines, CR LF line ends).
std::string FleetIniText(int aircraft);

// Folders <root>/<aircraft>/ holding a fleet's Configs.ini. With a root given
// (run.sh writes the files there first) a missing file is written on demand;
// without one, a fresh temporary root is made and removed again.
class FleetFiles {
 public:
  explicit FleetFiles(std::optional<std::filesystem::path> root);
  ~FleetFiles();
  FleetFiles(const FleetFiles&) = delete;
  FleetFiles& operator=(const FleetFiles&) = delete;

  // The folder whose Configs.ini lists `aircraft` types.
  std::filesystem::path Directory(int aircraft) const;

 private:
  std::filesystem::path root_;
  bool temporary_ = false;
};

// Writes <root>/<aircraft>/Configs.ini, replacing what was there.
void WriteFleetFile(const std::filesystem::path& root, int aircraft);

// The whole content of a file, read in one go; empty when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

// Takes "--fleets=DIR" out of the arguments left over after
// benchmark::Initialize; nothing when it is not there.
std::optional<std::filesystem::path> TakeFleetsArgument(int& argc, char** argv);

}  // namespace balvestra::bench
