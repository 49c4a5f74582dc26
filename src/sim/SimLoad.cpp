#include "sim/SimLoad.h"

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

}  // namespace balvestra::sim
