#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Result.h"

namespace balvestra {

// layout.json of a Microsoft Flight Simulator package lists every file of the
// package with its size and date:
//   {"content": [{"path": "SimObjects/Airplanes/Tail/flight_model.cfg",
//                 "size": 1234, "date": 132537049250000000}, ...]}
// (path relative to layout.json's folder with forward slashes, date in Windows
// FILETIME units). After a file of the package changes, its two numbers must
// too, or the simulator may not load the package. The file is not re-written
// from a parse: only the two numbers' digits are replaced, every other byte
// stays as it was.

// Where one entry's two numbers stand in the text.
struct LayoutNumbers {
  std::size_t sizeAt = 0;
  std::size_t sizeLength = 0;
  std::size_t dateAt = 0;
  std::size_t dateLength = 0;
};

// Checks that `json` is JSON of the shape above (a UTF-8 byte-order mark may
// come first) and finds the entries whose path is `relativePath` (forward
// slashes; compared without regard to ASCII case, as on Windows). An entry for
// the path must have whole-number "size" and "date", each once. The entries
// for the path (none: not listed), or an Error saying how the text is not of
// that shape.
Result<std::vector<LayoutNumbers>> ScanLayout(std::string_view json, std::string_view relativePath);

// `json` with the numbers of those entries replaced.
std::string WithLayoutNumbers(std::string_view json, const std::vector<LayoutNumbers>& entries,
                              std::uint64_t size, std::uint64_t date);

// A modification time (nanoseconds since 1970-01-01 UTC) in FILETIME units
// (100 nanoseconds since 1601-01-01 UTC).
std::uint64_t FileTimeOf(std::int64_t unixNanoseconds);

}  // namespace balvestra
