#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/Result.h"

namespace balvestra {

// One payload station as the simulators' files write it:
//   station_load.N = weight, longitudinal, lateral, vertical[, more fields]
// FSX and Prepar3D (aircraft.cfg) stop after the four numbers; Microsoft
// Flight Simulator (flight_model.cfg) adds a name and a type code, e.g.
//   station_load.3 = 0, -5.2, 0, 3.1, TT:MENU.PAYLOAD.ECONOMY, 0
// Weights are pounds; arms are feet from the datum, longitudinal positive
// forward. A comment (";" or "//") may follow the fields. The fields may stand
// in double quotes, as in Microsoft Flight Simulator's own files:
//   station_load.0 = "170, 9.5, -1.5, 0, TT:MENU.PAYLOAD.PILOT, 1"
struct StationLine {
  std::string text;  // the line exactly as given, without a line ending
  int index = 0;     // N of station_load.N
  double weight = 0;
  double longitudinal = 0;
  double lateral = 0;
  double vertical = 0;
  // The fifth field, trimmed (the station's name in the MSFS form); "" when
  // the line has only four fields.
  std::string name;
  // The sixth field when it is a whole number (the station's type code in the
  // MSFS form: 1 pilot, 2 co-pilot, 3 passenger, 6 baggage or cargo, ...).
  std::optional<int> typeCode;

  // Where the weight's number stands in `text`, and how many digits it has
  // after its decimal point (-1: it has no point at all).
  std::size_t weightAt = 0;
  std::size_t weightLength = 0;
  int weightDecimals = -1;
};

// Reads one line. Blanks around the key, the "=" and each field are allowed,
// the key compares without regard to case. An error when the line is not of
// that form, and the error says what is wrong in a few words ("no \"=\"",
// "the index is not a whole number", "the longitudinal arm is not a number",
// ...).
Result<StationLine> ParseStationLine(std::string_view line);

// The line with only its weight replaced, written with as many decimals as the
// weight had ("0" -> "1234", "0.000" -> "1234.000", "0." -> "1234."); every
// other character stays as it was.
std::string WithWeight(const StationLine& station, double pounds);

// The line with its weight field blanked out: two lines that differ only in
// their weight give the same text. Leading and trailing blanks do not count.
std::string WithoutWeight(const StationLine& station);

// The pounds written as WithWeight writes them, for a weight with `decimals`
// digits after its point (-1: no point).
std::string WeightText(double pounds, int decimals);

}  // namespace balvestra
