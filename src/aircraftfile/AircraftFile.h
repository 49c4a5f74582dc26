#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Result.h"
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
  // What the station is called: the fifth field of the line (MSFS form;
  // without the double quotes some files put around it), else the value of station_name.N (FSX
  // form), else the text of a comment after the fields (older FSX aircraft), else "".
  std::string name;
  // The text of a comment after the line's fields ("; 28 PAX"), "" without one.
  std::string comment;
};

// The aircraft's own figures as its file states them, each when its key is
// there and its value starts with a number. Keys of [WEIGHT_AND_BALANCE]
// unless said otherwise.
struct FileFigures {
  std::optional<double> emptyWeight;        // empty_weight, lbs
  std::optional<double> emptyArm;           // empty_weight_CG_position, its longitudinal ft
  std::optional<double> maxGrossWeight;     // max_gross_weight, lbs
  std::optional<double> maxZeroFuelWeight;  // max_zero_fuel_weight (or max_zerofuel_weight,
                                            // or a comment), lbs
  std::optional<double> cgForwardLimit;     // CG_forward_limit as written
  std::optional<double> cgAftLimit;         // CG_aft_limit as written
  // Stated only in comments of the two sections, as many files do: comment
  // lines ("; MZFW = 64300 kg/141757 lbs", "; Max Payload = 21800 kg/48060
  // lbs") and comments after the figures above ("wing_root_chord = 39.2 //
  // 278.5in MAC").
  std::optional<double> maxPayload;  // lbs
  std::optional<double> macChord;    // ft
  // [AIRPLANE_GEOMETRY]: the wing the mean aerodynamic chord comes from.
  std::optional<double> wingArea;       // wing_area, sq ft
  std::optional<double> wingSpan;       // wing_span, ft
  std::optional<double> wingRootChord;  // wing_root_chord, ft
  std::optional<double> wingApexLon;    // wing_pos_apex_lon, ft
  std::optional<double> wingSweep;      // wing_sweep, degrees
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
  FileFigures figures;

  // How many lines the section has for station_load.`index`.
  int CountOf(int index) const;
  // The first of them, or nullptr.
  const FileStation* Find(int index) const;
};

// The largest file read: the biggest real ones are well under 1 MiB.
inline constexpr std::size_t kMaxAircraftFileBytes = 16u << 20;

// Reads the bytes of a file (no file access; path and stamp stay empty).
AircraftFile ParseAircraftFile(std::string bytes);

// Reads the file from disk through `files`. An error saying why for the user
// when it does not exist, is no regular file, is larger than
// kMaxAircraftFileBytes, cannot be read, or is saved as UTF-16.
Result<AircraftFile> ReadAircraftFile(const std::filesystem::path& path, FileSystem& files);

}  // namespace balvestra
