#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "aircraftfile/AircraftFile.h"
#include "aircraftfile/LayoutJson.h"
#include "aircraftfile/StationsPatch.h"
#include "core/Result.h"
#include "platform/FileSystem.h"

namespace balvestra {

// Writing a load into the aircraft's own file, in two steps so that a window
// can ask before writing:
//   PrepareLoad  checks everything that can be checked without writing (the
//                plan against the file, every new weight, the file writable,
//                the package's layout.json) and names the backup;
//   WriteLoad    holding the file's lock (and layout.json's), writes, the safe
//                way (SafeReplace.h), the file and, where it belongs to a
//                Microsoft Flight Simulator package, the size and date of its
//                entry in layout.json, each with its own backup; an intent
//                record (IntentRecord.h) stands between the two renames.
// ApplyLoad does both at once, for balvestra-cli, after finishing a write an
// earlier run was cut off in. Any failure leaves every file byte for byte as
// it was and no file behind; its Error says why.

// A package's layout.json that lists the file, read and checked.
struct PackageLayout {
  std::filesystem::path file;  // links followed: the file written
  std::string entry;           // the path it lists the aircraft's file by
  std::string bytes;
  FileStamp stamp;
  std::vector<LayoutNumbers> entries;
};

struct PreparedLoad {
  std::string content;                 // the aircraft's file as it is to be
  std::size_t stations = 0;            // station lines given a new weight
  LocalTime time;                      // when the load was prepared; names the backups
  std::filesystem::path backup;        // the backup's name, as it will be unless taken by then
  std::vector<PackageLayout> layouts;  // the layout.json files that list the file
  // layout.json files passed over that might belong to the package (not of
  // the shape of one, unreadable): the write goes ahead, the user is told.
  std::vector<std::string> warnings;
};

// A load written into the file (the layout.json files may still have failed:
// the message says so).
struct LoadWriteResult {
  std::string message;           // for the user
  std::filesystem::path file;    // the file written (links followed)
  std::filesystem::path backup;  // its backup
  bool layoutUpdated = false;
  std::vector<std::filesystem::path> layouts;        // layout.json files brought up to date
  std::vector<std::filesystem::path> layoutBackups;  // and their backups
};

// The layout.json files whose package the file is part of: the nearest one
// above `given` (the path as the user gave it) that lists it, and, when links
// lead from `given` to `target`, the nearest above `target` that lists that.
// A layout.json that does not list the file is of another package and passed
// over, as is one that another user may have planted (not the user's or the
// administrator's, in a folder anyone may write to); one that cannot be read
// or is not of the shape of one is passed over with a warning.
std::vector<PackageLayout> FindPackageLayouts(FileSystem& files, const std::filesystem::path& given,
                                              const std::filesystem::path& target,
                                              std::vector<std::string>& warnings);

// An Error: why nothing can be written.
Result<PreparedLoad> PrepareLoad(const AircraftFile& file, const std::vector<StationWrite>& writes,
                                 FileSystem& files);

Result<LoadWriteResult> WriteLoad(const AircraftFile& file, const PreparedLoad& prepared,
                                  FileSystem& files);

// Finishes a write into the file at `path` that an earlier run was cut off
// in between its two renames (IntentRecord.h), and says what was done, for
// the user; empty when there was none.
std::string FinishInterruptedWrite(FileSystem& files, const std::filesystem::path& path);

// Finishes an interrupted write, reads the file, prepares and writes.
Result<LoadWriteResult> ApplyLoad(const std::filesystem::path& path,
                                  const std::vector<StationWrite>& writes, FileSystem& files);

// What to tell the user of a write, whether it was made or not.
const std::string& WriteMessage(const Result<LoadWriteResult>& result);

}  // namespace balvestra
