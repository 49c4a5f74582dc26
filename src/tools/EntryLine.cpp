#include "tools/EntryLine.h"

#include "core/Conversions.h"
#include "core/Totals.h"

namespace balvestra {

std::string EntryLine(const LoadState& state, int station) {
  return "station_load." + std::to_string(station) + "=" + PlainText(TotalsOf(state).totalPayload) +
         ".000, 0.000, 0.000, 0.000";
}

}  // namespace balvestra
