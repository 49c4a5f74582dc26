#include "sim/SimLoad.h"

#include <cctype>

namespace balvestra::sim {

SimLoad SimLoadOf(const LoadSheet& sheet) {
  SimLoad load;
  for (const SheetStation& station : sheet.stations) {
    load.stations.push_back(
        {station.index, station.name, station.weight, station.longitudinal, station.maxPounds});
  }
  load.zfw = sheet.zfw;
  load.cgArm = sheet.cgArm;
  return load;
}

std::string SimStationTitle(const SimStationLoad& station) {
  std::string title = "station_load." + std::to_string(station.index);
  if (!station.name.empty()) title += " (" + station.name + ")";
  return title;
}

std::string FoldedName(std::string_view name) {
  std::string folded;
  for (const char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return folded;
}

}  // namespace balvestra::sim
