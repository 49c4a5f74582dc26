#include "loadsheet/StationSplit.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/LargestRemainder.h"
#include "loadsheet/SheetNumbers.h"

namespace balvestra {
namespace {

// How many passengers of each class board, and how many have no class.
struct ClassHeadcount {
  PerClass<std::int64_t> byClass;
  std::int64_t withoutClass = 0;
};

ClassHeadcount CountByClass(const std::vector<SheetPassenger>& passengers) {
  ClassHeadcount count;
  for (const SheetPassenger& passenger : passengers) {
    if (passenger.seatClass) {
      ++count.byClass[*passenger.seatClass];
    } else {
      ++count.withoutClass;
    }
  }
  return count;
}

std::string Counted(std::int64_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Why the load does not fit the plan's seats; "" when it fits.
std::string WhyItDoesNotFit(const ClassHeadcount& count, const PerClass<std::int64_t>& seats) {
  constexpr const char* kStays = "; the payload stays in the single station_load line";
  if (count.withoutClass > 0) {
    return Counted(count.withoutClass, "passenger has", "passengers have") + " no seat class" +
           kStays;
  }
  for (const SeatClass seatClass : kSeatClasses) {
    if (count.byClass[seatClass] <= seats[seatClass]) continue;
    const std::string name(SeatClassName(seatClass));
    return Counted(count.byClass[seatClass], "passenger", "passengers") + " of " + name +
           " board, but the stations have " + Counted(seats[seatClass], "seat", "seats") + " of " +
           name + kStays;
  }
  return {};
}

// A whole number in [0, count) from one draw in [0, 1).
std::int64_t DrawBelow(IRandomSource& random, std::int64_t count) {
  const double draw = std::floor(random.Next() * static_cast<double>(count));
  if (!(draw >= 0)) return 0;
  return std::min(static_cast<std::int64_t>(draw), count - 1);
}

}  // namespace

Result<StationShares> SplitOverStations(const std::vector<PlanStation>& stations,
                                        const std::vector<SheetPassenger>& passengers, double cargo,
                                        IRandomSource& seatDraws) {
  PerClass<std::int64_t> freeSeats;
  for (const PlanStation& station : stations) {
    for (const SeatClass seatClass : kSeatClasses) {
      freeSeats[seatClass] += station.carries.seats[seatClass];
    }
  }
  if (std::string reason = WhyItDoesNotFit(CountByClass(passengers), freeSeats); !reason.empty()) {
    return Fail(std::move(reason));
  }

  StationShares shares;
  shares.passengers.assign(stations.size(), 0);
  shares.weights.assign(stations.size(), 0.0);
  for (std::size_t i = 0; i < stations.size(); ++i) {
    if (stations[i].carries.fixed) shares.weights[i] = stations[i].line.weight;
  }
  std::vector<std::size_t> holds;
  std::vector<double> percents;
  for (std::size_t i = 0; i < stations.size(); ++i) {
    if (!stations[i].carries.baggagePercent) continue;
    holds.push_back(i);
    percents.push_back(*stations[i].carries.baggagePercent);
  }
  // Seats taken so far, per station and class. A draw picks the n-th free
  // seat of the class counted over the stations in plan order, which is the
  // same as picking a station in proportion to its free seats.
  std::vector<PerClass<std::int64_t>> taken(stations.size());
  double baggage = 0;
  for (const SheetPassenger& passenger : passengers) {
    // WhyItDoesNotFit let no passenger without a class through.
    const SeatClass seatClass = *passenger.seatClass;
    std::int64_t seat = DrawBelow(seatDraws, freeSeats[seatClass]);
    for (std::size_t i = 0; i < stations.size(); ++i) {
      const std::int64_t free = stations[i].carries.seats[seatClass] - taken[i][seatClass];
      if (seat >= free) {
        seat -= free;
        continue;
      }
      ++taken[i][seatClass];
      ++shares.passengers[i];
      shares.weights[i] += passenger.weight + passenger.carryOn;
      // Without a station for baggage, it stays with its passenger.
      if (holds.empty()) shares.weights[i] += passenger.baggage;
      break;
    }
    --freeSeats[seatClass];
    baggage += passenger.baggage;
  }

  if (!holds.empty()) {
    const std::vector<double> split = SplitByPercents(baggage, percents);
    for (std::size_t k = 0; k < holds.size(); ++k) shares.weights[holds[k]] += split[k];
  }
  const std::vector<std::size_t> freight = CargoStations(stations);
  const std::vector<double> freightShares = CargoShares(stations, cargo);
  for (std::size_t k = 0; k < freight.size(); ++k) shares.weights[freight[k]] += freightShares[k];
  return shares;
}

std::vector<std::size_t> CargoStations(const std::vector<PlanStation>& stations) {
  std::vector<std::size_t> marked;
  std::vector<std::size_t> holds;
  for (std::size_t i = 0; i < stations.size(); ++i) {
    if (stations[i].carries.cargo) marked.push_back(i);
    if (stations[i].carries.baggagePercent) holds.push_back(i);
  }
  return marked.empty() ? holds : marked;
}

std::vector<double> CargoShares(const std::vector<PlanStation>& stations, double cargo) {
  const std::vector<std::size_t> freight = CargoStations(stations);
  std::vector<double> weights;
  bool byMax = true;
  bool byPercent = true;
  for (const std::size_t i : freight) {
    byMax = byMax && stations[i].carries.maxPounds.has_value();
    byPercent = byPercent && stations[i].carries.baggagePercent.has_value();
  }
  for (const std::size_t i : freight) {
    const StationCarries& carries = stations[i].carries;
    weights.push_back(byMax ? *carries.maxPounds : byPercent ? *carries.baggagePercent : 1.0);
  }
  if (!(cargo > 0)) return std::vector<double>(freight.size(), 0.0);
  return SplitByPercents(cargo, weights);
}

std::vector<double> SplitByPercents(double total, const std::vector<double>& percents) {
  std::vector<double> shares(percents.size(), 0.0);
  if (shares.empty()) return shares;
  const double sum = std::accumulate(percents.begin(), percents.end(), 0.0);
  if (!(sum > 0) || !std::isfinite(sum) || !(total > 0) || !std::isfinite(total)) {
    shares.front() = std::isfinite(total) ? total : 0;
    return shares;
  }
  std::vector<double> remainders(percents.size());
  double given = 0;
  for (std::size_t k = 0; k < percents.size(); ++k) {
    const double exact = total * (percents[k] / sum);
    shares[k] = std::floor(exact);
    remainders[k] = exact - shares[k];
    given += shares[k];
  }
  const std::vector<std::size_t> order = LargestRemainderOrder(remainders);
  // Less than one pound per share is left; more only when the total is too
  // large to be held exactly, and that goes with any part of a pound to the
  // largest remainder, so that the shares still add up.
  double left = total - given;
  for (std::size_t k = 0; k < order.size() && left >= 1; ++k) {
    shares[order[k]] += 1;
    left -= 1;
  }
  if (left != 0) shares[order.front()] += left;
  return shares;
}

}  // namespace balvestra
