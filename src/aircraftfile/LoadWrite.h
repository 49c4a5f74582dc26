#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "aircraftfile/AircraftFile.h"
#include "aircraftfile/LayoutJson.h"
#include "aircraftfile/StationsPatch.h"
#include "platform/FileSystem.h"

namespace balvestra {

// Writing a load into the aircraft's own file, in two steps so that a window
// can ask before writing:
//   PrepareLoad  checks everything that can be checked without writing (the
//                plan against the file, the file writable, the package's
//                layout.json) and names the backup;
//   WriteLoad    writes, the safe way (SafeReplace.h), the file and, where it
//                belongs to a Microsoft Flight Simulator package, the size and
//                date of its entry in layout.json, each with its own backup.
// ApplyLoad does both at once, for balvestra-cli. Any failure leaves every
// file byte for byte as it was and no file behind; the message says why.

// The package's layout.json, read and checked, and the entries for the file.
struct PackageLayout {
  std::filesystem::path file;
  std::string bytes;
  FileStamp stamp;
  std::vector<LayoutNumbers> entries;
};

struct PreparedLoad {
  bool ok = false;
  std::string message;                  // when !ok: why nothing can be written
  std::string content;                  // the aircraft's file as it is to be
  std::size_t stations = 0;             // station lines given a new weight
  LocalTime time;                       // when the load was prepared; names the backups
  std::filesystem::path backup;         // the backup's name, as it will be unless taken by then
  std::optional<PackageLayout> layout;  // when a layout.json lists the file
};

struct LoadWriteResult {
  bool written = false;
  std::string message;           // for the user, whether written or not
  std::filesystem::path file;    // the file written (links followed)
  std::filesystem::path backup;  // its backup, when written
  bool layoutUpdated = false;
  std::filesystem::path layout;        // layout.json, when brought up to date
  std::filesystem::path layoutBackup;  // and its backup
};

// The first layout.json found from the file's folder up to the root, when it
// lists the file. False, with `message` set, when that layout.json cannot be
// read or is not of the shape of one (nothing is then to be written).
bool FindPackageLayout(FileSystem& files, const std::filesystem::path& file,
                       std::optional<PackageLayout>& layout, std::string& message);

PreparedLoad PrepareLoad(const AircraftFile& file, const std::vector<StationWrite>& writes,
                         FileSystem& files = SystemFileSystem());

LoadWriteResult WriteLoad(const AircraftFile& file, const PreparedLoad& prepared,
                          FileSystem& files = SystemFileSystem());

// Reads the file, prepares and writes.
LoadWriteResult ApplyLoad(const std::filesystem::path& path,
                          const std::vector<StationWrite>& writes,
                          FileSystem& files = SystemFileSystem());

}  // namespace balvestra
