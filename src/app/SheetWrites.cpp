#include "app/SheetWrites.h"

namespace balvestra {

std::vector<StationWrite> SheetWrites(const LoadSheet& sheet) {
  std::vector<StationWrite> writes;
  writes.reserve(sheet.stations.size());
  for (const SheetStation& station : sheet.stations) {
    writes.push_back({station.planLine, station.line, station.fixed});
  }
  return writes;
}

std::string NothingToWriteReason(const LoadSheet& sheet) {
  if (!sheet.stations.empty() || !sheet.planned) return {};
  std::string reason = "Nothing was written: the station plan of " + sheet.aircraft +
                       " in Configs.ini cannot be used until it is put right:";
  for (const std::string& problem : sheet.problems) reason += "\n" + problem;
  return reason;
}

int SheetPassengers(const LoadSheet& sheet) {
  int passengers = 0;
  for (const SheetStation& station : sheet.stations) passengers += station.passengers;
  return passengers;
}

}  // namespace balvestra
