#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "ScriptedRandom.h"
#include "generation/RandomSource.h"
#include "loadsheet/StationSplit.h"

namespace balvestra {
namespace {

using testsupport::ScriptedRandom;

struct PercentCase {
  const char* rule;
  double total;
  std::vector<double> percents;
  std::vector<double> shares;
};

void PrintTo(const PercentCase& row, std::ostream* out) { *out << row.rule; }

class SplitByPercentsTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(SplitByPercentsTest, GivesWholePoundsByTheLargestRemainder) {
  EXPECT_THAT(SplitByPercents(GetParam().total, GetParam().percents),
              ::testing::ElementsAreArray(GetParam().shares));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SplitByPercentsTest,
    ::testing::Values(
        PercentCase{"exact shares", 1000, {40, 60}, {400, 600}},
        PercentCase{"the pound left goes to the larger remainder", 1001, {40, 60}, {400, 601}},
        PercentCase{"a tie goes to the earlier station", 1001, {50, 50}, {501, 500}},
        PercentCase{"decimal percents", 100, {33.3, 33.3, 33.4}, {33, 33, 34}},
        PercentCase{"two pounds over three holds: largest, then the earlier tie",
                    2,
                    {33.3, 33.3, 33.4},
                    {1, 0, 1}},
        PercentCase{"no baggage", 0, {40, 60}, {0, 0}},
        PercentCase{"one hold takes everything", 7, {100}, {7}}));

TEST(SplitByPercentsTest, SharesAlwaysAddUpToTheTotal) {
  const std::vector<double> percents = {12.5, 37.3, 20.1, 30.1};
  for (int total = 0; total <= 5000; ++total) {
    const std::vector<double> shares = SplitByPercents(total, percents);
    ASSERT_EQ(std::accumulate(shares.begin(), shares.end(), 0.0), total) << total;
    for (std::size_t k = 0; k < shares.size(); ++k) {
      // Whole pounds, and never a pound more than the exact share rounded up.
      ASSERT_EQ(shares[k], std::floor(shares[k])) << total;
      ASSERT_LE(shares[k], std::ceil(total * percents[k] / 100.0)) << total;
      ASSERT_GE(shares[k], std::floor(total * percents[k] / 100.0) - 1) << total;
    }
  }
}

PlanStation Cabin(int index, std::int64_t business, std::int64_t coach) {
  PlanStation station;
  station.key = "Station" + std::to_string(index);
  station.line.index = index;
  station.carries.seats = {0, business, coach};
  return station;
}

PlanStation Hold(int index, double percent) {
  PlanStation station = Cabin(index, 0, 0);
  station.carries.baggagePercent = percent;
  return station;
}

SheetPassenger Coach(double weight, double carryOn, double baggage) {
  return {SeatClass::Coach, weight, carryOn, baggage};
}

TEST(SplitOverStationsTest, TakesTheDrawnFreeSeatCountedOverTheStationsInOrder) {
  // Seats 0-1 are station 1's, 2-4 station 2's.
  const std::vector<PlanStation> stations = {Cabin(1, 0, 2), Cabin(2, 0, 3), Hold(3, 100)};
  const std::vector<SheetPassenger> passengers = {Coach(100, 1, 10), Coach(200, 2, 20),
                                                  Coach(300, 3, 30)};
  // 0.0 of 5 free: seat 0, station 1. 0.99 of 4: free seat 3, station 2's
  // second. 0.0 of 3: the last free seat of station 1.
  ScriptedRandom draws{0.0, 0.99, 0.0};
  const Result<StationShares> shares = SplitOverStations(stations, passengers, 0, draws);
  ASSERT_TRUE(shares) << shares.message();
  EXPECT_THAT(shares->passengers, ::testing::ElementsAre(2, 1, 0));
  EXPECT_THAT(shares->weights, ::testing::ElementsAre(101 + 303, 202, 60));
  EXPECT_EQ(draws.Drawn(), 3);
}

TEST(SplitOverStationsTest, NeverSeatsMoreThanAStationHasAndUsesOneDrawEach) {
  const std::vector<PlanStation> stations = {Cabin(1, 4, 0), Cabin(2, 0, 7), Cabin(3, 2, 5),
                                             Cabin(4, 0, 1), Hold(5, 30),    Hold(6, 70)};
  Mt64RandomSource random([] { return 2024; });
  for (int load = 0; load < 200; ++load) {
    const int business = load % 7;  // up to all 6 Business seats
    const int coach = load % 14;    // up to all 13 Coach seats
    std::vector<SheetPassenger> passengers;
    for (int i = 0; i < business + coach; ++i) {
      passengers.push_back({i < business ? SeatClass::Business : SeatClass::Coach, 150, 10, 20});
    }
    const Result<StationShares> shares = SplitOverStations(stations, passengers, 0, random);
    ASSERT_TRUE(shares) << shares.message();
    for (std::size_t i = 0; i < 4; ++i) {
      const PlanStation& station = stations[i];
      ASSERT_LE(shares->passengers[i], station.carries.seats.business + station.carries.seats.coach)
          << load;
    }
    // Station 1 holds only Business seats, station 2 only Coach.
    ASSERT_LE(shares->passengers[0], business) << load;
    ASSERT_LE(shares->passengers[1], coach) << load;
    ASSERT_EQ(std::accumulate(shares->passengers.begin(), shares->passengers.end(), 0),
              business + coach);
    ASSERT_EQ(std::accumulate(shares->weights.begin(), shares->weights.end(), 0.0),
              180.0 * (business + coach));
  }
}

TEST(SplitOverStationsTest, DrawsAStationInProportionToItsFreeSeats) {
  const std::vector<PlanStation> stations = {Cabin(1, 0, 1), Cabin(2, 0, 3), Hold(3, 100)};
  Mt64RandomSource random([] { return 7; });
  constexpr int kLoads = 4000;
  int atFirst = 0;
  for (int load = 0; load < kLoads; ++load) {
    const Result<StationShares> shares = SplitOverStations(stations, {Coach(150, 0, 0)}, 0, random);
    ASSERT_TRUE(shares);
    atFirst += shares->passengers[0];
  }
  // One seat in four: 1000 expected; six standard deviations is about 165.
  EXPECT_NEAR(atFirst, kLoads / 4, 165);
}

TEST(SplitOverStationsTest, RefusesALoadThatDoesNotFitTheSeats) {
  const std::vector<PlanStation> stations = {Cabin(1, 1, 2), Hold(2, 100)};
  ScriptedRandom noDraws;
  const Result<StationShares> overfull = SplitOverStations(
      stations, {{SeatClass::Business, 150, 0, 0}, {SeatClass::Business, 150, 0, 0}}, 0, noDraws);
  ASSERT_FALSE(overfull);
  EXPECT_EQ(overfull.message(),
            "2 passengers of Business board, but the stations have 1 seat of Business; the "
            "payload stays in the single station_load line");
  const Result<StationShares> classless =
      SplitOverStations(stations, {{std::nullopt, 150, 0, 0}}, 0, noDraws);
  ASSERT_FALSE(classless);
  EXPECT_EQ(classless.message(),
            "1 passenger has no seat class; the payload stays in the single station_load line");
  EXPECT_EQ(noDraws.Drawn(), 0);
}

}  // namespace
}  // namespace balvestra
