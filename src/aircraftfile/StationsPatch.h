#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "aircraftfile/AircraftFile.h"
#include "core/Result.h"

namespace balvestra {

// One station of the plan and its new weight: the station's line as the plan
// in Configs.ini has it, and the same line with the load's weight (the load
// sheet's line to paste).
// Why nothing is written for an aircraft without a station plan.
inline constexpr const char* kNoPlanMessage =
    "Nothing was written: this aircraft has no station plan in Configs.ini. In most aircraft "
    "station_load.0 is the pilot, and the single line would replace them. Read the stations "
    "from the aircraft's file first (\"Read stations from the aircraft's file...\" in the Load "
    "Sheet window, or balvestra-cli --stations-from FILE --aircraft NAME) and paste them into "
    "the aircraft's section of Configs.ini.";

struct StationWrite {
  std::string planLine;
  std::string newLine;
  // A Fixed station: checked against the file like the others, but its line
  // keeps the weight the file gives it.
  bool keepWeight = false;
};

struct StationsPatch {
  std::string bytes;         // the whole file with the new weights
  std::size_t stations = 0;  // station lines given a new weight
};

// The file's bytes with each planned station's weight replaced, after checking
// that the file fits the plan: every plan line's station is in the file once
// and its line there matches the plan's line in everything but the weight
// (WithoutWeight, leading and trailing blanks ignored). When one does not
// (another aircraft's file, a line changed since the plan was made, a station
// missing or listed twice), the file has no [WEIGHT_AND_BALANCE] section, or
// the list is empty (an aircraft without a plan), the error says for the user
// why nothing can be written: which station differs and how, showing both
// lines.
//
// Each weight is replaced in place with the new weight written with the file's
// own decimals (WithWeight of the file's line), so every other byte stays as
// it was: other lines, comments, blank lines, line endings, the byte-order
// mark and the encoding (a Windows-1252 file stays Windows-1252).
Result<StationsPatch> PatchStations(const AircraftFile& file,
                                    const std::vector<StationWrite>& writes);

}  // namespace balvestra
