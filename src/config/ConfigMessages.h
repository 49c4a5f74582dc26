#pragma once

#include <string>
#include <string_view>

namespace balvestra {

// Shown when a configuration lookup copies nothing; the program ends after it.
inline constexpr std::string_view kConfigLoadErrorText = "Error loading data from Configs.ini";

// Why the aircraft count of [Misc] NumOfAircraft cannot be used.
enum class AircraftCountProblem {
  FileMissing,       // no file at that path
  FileBrokenLink,    // a symbolic link to nothing
  FileIsFolder,      // a folder of that name
  FileNotPermitted,  // reading it is not permitted
  FileNotRegular,    // a pipe, a device or a socket, which is never read
  FileLinkLoop,      // symbolic links in a circle
  FileTooLarge,      // beyond the size any aircraft list has
  FileUnreadable,    // the system failed to read it
  FileOutOfMemory,   // not enough memory to read it
  KeyMissing,        // the file has no NumOfAircraft in [Misc]
  NotANumber,        // the value is not a number, or too large for one
};

// One message naming the file and what is wrong with it; `value` is the
// NumOfAircraft text as read, quoted for NotANumber.
std::string AircraftCountMessage(AircraftCountProblem problem, std::string_view path,
                                 std::string_view value);

// The file asks for `requested` aircraft (the text as read) and only the
// first `listed` are listed.
std::string AircraftLimitMessage(std::string_view path, std::string_view requested, int listed);

}  // namespace balvestra
