#pragma once

#include <string>
#include <string_view>

namespace balvestra {

// Shown when a configuration lookup copies nothing; the program ends after it.
inline constexpr std::string_view kConfigLoadErrorText = "Error loading data from Configs.ini";

// Why the aircraft count of [Misc] NumOfAircraft cannot be used.
enum class AircraftCountProblem {
  FileMissing,     // no file at that path
  FileUnreadable,  // a folder, or reading it is not permitted
  KeyMissing,      // the file has no NumOfAircraft in [Misc]
  NotANumber,      // the value is not a number, or too large for one
};

// One message naming the file and what is wrong with it; `value` is the
// NumOfAircraft text as read, quoted for NotANumber.
std::string AircraftCountMessage(AircraftCountProblem problem, std::string_view path,
                                 std::string_view value);

// The file asks for `requested` aircraft (the text as read) and only the
// first `listed` are listed.
std::string AircraftLimitMessage(std::string_view path, std::string_view requested, int listed);

}  // namespace balvestra
