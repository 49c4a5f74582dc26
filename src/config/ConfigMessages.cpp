#include "config/ConfigMessages.h"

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
    case AircraftCountProblem::FileUnreadable:
      text += "The configuration file " + file +
              " is not a readable file (it is a folder, or reading it is not permitted).";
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
