#include "app/LoadOfState.h"

#include <optional>
#include <string_view>
#include <utility>

#include "generation/RandomSource.h"
#include "generation/SeatAssignment.h"

namespace balvestra {

PlanReading ReadAircraftPlan(IniReader& reader, const std::string& section,
                             const std::string& aircraft, const LoadState& state) {
  // All keys from one state of the file.
  const IniReader::Batch batch(reader);
  return ReadStationPlan(aircraft, SeatsOf(state), [&reader, &section](std::string_view key) {
    return reader.Find(section, key);
  });
}

SheetLoad SheetLoadOf(const LoadState& state, std::size_t passengers, std::string profile,
                      std::string singleLine) {
  SheetLoad load{std::move(profile), {}, std::move(singleLine)};
  load.passengers.reserve(passengers);
  for (std::size_t n = 1; n <= passengers; ++n) {
    const auto slot = static_cast<long long>(n);
    if (!PassengerSlots<LooseValue>::Contains(slot)) break;
    load.passengers.push_back(
        {SeatClassOfCode(state.PaxClasses[slot]), state.PaxWeights[slot].NumberOrZero(),
         state.PaxCarryOns[slot].NumberOrZero(), static_cast<double>(state.PaxBaggages[slot])});
  }
  return load;
}

LoadSheet SheetOf(const PlanReading& plan, const SheetLoad& load, std::uint64_t seatSeed) {
  Mt64RandomSource seatDraws([seatSeed] { return seatSeed; });
  return ComputeLoadSheet(plan, load, seatDraws);
}

}  // namespace balvestra
