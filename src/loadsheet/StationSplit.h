#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Result.h"
#include "generation/RandomSource.h"
#include "loadsheet/LoadSheet.h"
#include "loadsheet/StationPlan.h"

namespace balvestra {

// The load spread over the stations, by position in the plan.
struct StationShares {
  std::vector<int> passengers;
  std::vector<double> weights;  // lbs
};

// Seats every passenger at a station of the plan (see ComputeLoadSheet),
// gives the stations that take baggage the checked baggage (without such a
// station each passenger's baggage stays at their seat), the freight stations
// the `cargo` pounds (CargoShares), and the Fixed stations the weight of their
// lines. Nothing when the load does not fit the plan: a passenger without a
// seat class, or more passengers of a class than the stations have seats;
// the error then says so, as the end of a sentence that begins with the
// aircraft's name.
Result<StationShares> SplitOverStations(const std::vector<PlanStation>& stations,
                                        const std::vector<SheetPassenger>& passengers, double cargo,
                                        IRandomSource& seatDraws);

// The stations that take freight: those marked Cargo, else those that take
// baggage; empty when there are none.
std::vector<std::size_t> CargoStations(const std::vector<PlanStation>& stations);

// `cargo` pounds over CargoStations in whole pounds: by their max when each
// states one, else by their baggage percents when each has one, else evenly.
std::vector<double> CargoShares(const std::vector<PlanStation>& stations, double cargo);

// `total` pounds split by `percents` (adding up to 100, or at least more
// than 0) in whole pounds, by the largest remainder, ties to the earlier
// share. The shares add up exactly to `total` when it is whole.
std::vector<double> SplitByPercents(double total, const std::vector<double>& percents);

}  // namespace balvestra
