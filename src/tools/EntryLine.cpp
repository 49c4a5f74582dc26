#include "tools/EntryLine.h"

#include "core/Conversions.h"
#include "tools/WeightConverter.h"

namespace balvestra {

std::string EntryLine(const LoadState& state, int station) {
  return "station_load." + std::to_string(station) + "=" +
         PlainText(TotalPounds(state, TotalKind::TotalPayload)) + ".000, 0.000, 0.000, 0.000";
}

}  // namespace balvestra
