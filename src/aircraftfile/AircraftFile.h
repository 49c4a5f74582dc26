#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "loadsheet/StationLine.h"
#include "platform/FileSystem.h"

namespace balvestra {

// An aircraft's own file as the simulator reads it: aircraft.cfg (FSX,
// Prepar3D) or flight_model.cfg (Microsoft Flight Simulator), with the
// station_load.N lines of its [WEIGHT_AND_BALANCE] section found byte for byte
// so that a write can change their weights and nothing else.
//
// Reading rules: section and key names compare without regard to case; lines
// starting with ";" or "//" are comments; lines end in LF, CR LF or a lone CR; the text is
// UTF-8, with or without a byte-order mark, or else Windows-1252 (the choice
// is made once for the whole file).

enum class TextEncoding { kUtf8, kWindows1252 };

// One station_load.N line of the section.
struct FileStation {
  int index = 0;
  // Where the line stands in the file's bytes, without its line ending, and
  // where its weight's number stands (both offsets into AircraftFile::bytes).
  std::size_t lineAt = 0;
  std::size_t lineLength = 0;
  std::size_t weightAt = 0;
  std::size_t weightLength = 0;
  int weightDecimals = -1;  // as StationLine::weightDecimals
  // The line as UTF-8 text, its fields read.
  StationLine line;
  // What the station is called: the fifth field of the line (MSFS form),
  // else the value of station_name.N (FSX form), else the text of a comment
  // after the fields (older FSX aircraft), else "".
  std::string name;
};

// A line whose key is station_load.N but whose fields cannot be read.
struct UnreadableStation {
  std::optional<int> index;  // when the key's number could be read
  std::string text;          // the line as UTF-8 text
  std::string why;           // from ParseStationLine
};

struct AircraftFile {
  std::filesystem::path path;    // as the user gave it
  std::filesystem::path target;  // the file it stands for, links followed: the one written
  std::string bytes;             // the file exactly as read
  FileStamp stamp;               // what it was on disk when read
  TextEncoding encoding = TextEncoding::kUtf8;
  bool byteOrderMark = false;
  bool hasSection = false;  // a [WEIGHT_AND_BALANCE] header was found
  // Every station_load.N line of the section, in the file's order, a
  // repeated index as often as it is repeated.
  std::vector<FileStation> stations;
  std::vector<UnreadableStation> unreadable;

  // How many lines the section has for station_load.`index`.
  int CountOf(int index) const;
  // The first of them, or nullptr.
  const FileStation* Find(int index) const;
};

// The largest file read: the biggest real ones are well under 1 MiB.
inline constexpr std::size_t kMaxAircraftFileBytes = 16u << 20;

// Reads the bytes of a file (no file access; path and stamp stay empty).
AircraftFile ParseAircraftFile(std::string bytes);

// Reads the file from disk through `files`. Nothing, with `message` saying
// why for the user, when it does not exist, is no regular file, is larger than
// kMaxAircraftFileBytes, cannot be read, or is saved as UTF-16.
std::optional<AircraftFile> ReadAircraftFile(const std::filesystem::path& path, FileSystem& files,
                                             std::string& message);
std::optional<AircraftFile> ReadAircraftFile(const std::filesystem::path& path,
                                             std::string& message);

}  // namespace balvestra
