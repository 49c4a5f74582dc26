#include "config/ConfigMessages.h"

#include "config/IniReader.h"
#include "core/Conversions.h"

namespace balvestra {

std::string AircraftCountMessage(AircraftCountProblem problem, std::string_view path,
                                 std::string_view value) {
  std::string text = "The aircraft list cannot be loaded.\r\n";
  const std::string file(path);
  switch (problem) {
    case AircraftCountProblem::FileMissing:
      text += "The configuration file " + file + " is missing.";
      break;
    case AircraftCountProblem::FileBrokenLink:
      text += "The configuration file " + file +
              " is a link that leads nowhere: the file it points to does not exist.";
      break;
    case AircraftCountProblem::FileIsFolder:
      text += "The configuration file " + file + " is a folder, not a file.";
      break;
    case AircraftCountProblem::FileNotPermitted:
      text += "The configuration file " + file + " cannot be read: reading it is not permitted.";
      break;
    case AircraftCountProblem::FileNotRegular:
      text += "The configuration file " + file +
              " is not a regular file (it is a pipe, a device or the like), so it is not read.";
      break;
    case AircraftCountProblem::FileLinkLoop:
      text += "The configuration file " + file +
              " is a link that leads in a circle: following it never reaches a file.";
      break;
    case AircraftCountProblem::FileTooLarge:
      text += "The configuration file " + file +
              " is too large to be an aircraft list (files over " +
              std::to_string(kMaxIniFileBytes / (1024 * 1024)) + " MB are not read).";
      break;
    case AircraftCountProblem::FileUnreadable:
      text += "The configuration file " + file +
              " could not be read (the system reported an error, or another program is "
              "holding it).";
      break;
    case AircraftCountProblem::FileOutOfMemory:
      text += "The configuration file " + file +
              " could not be read: there is not enough memory to hold it.";
      break;
    case AircraftCountProblem::KeyMissing:
      text += "The configuration file " + file + " has no NumOfAircraft in its [Misc] section.";
      break;
    case AircraftCountProblem::NotANumber:
      text += "NumOfAircraft in [Misc] of " + file + " is \"" + std::string(value) +
              "\", which is not a usable number.";
      break;
  }
  return text;
}

std::string AircraftLimitMessage(std::string_view path, std::string_view requested, int listed) {
  return "The configuration file " + std::string(path) + " asks for " + std::string(requested) +
         " aircraft.\r\nOnly the first " + FormatPattern(listed, "###,###") + " are listed.";
}

}  // namespace balvestra
