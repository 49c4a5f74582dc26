#include <gtest/gtest.h>

#include "GenerationFixture.h"
#include "generation/Manifest.h"

namespace balvestra {
namespace {

TEST_F(GenerationTest, TypedCountPlacesThatManyWithTheProfileWeights) {
  ChooseAircraft("12", "30", "108");
  state.AircraftName = "not what the list shows";
  request.profile = LoadProfile::Business;
  request.typedCount = ("3");
  // Per passenger: body weight, carry-on, baggage, seat class.
  random.Add({0.0, 0.0, 0.0, 0.0});
  random.Add({0.5, 0.5, 0.5, 0.1});
  random.Add({kAlmostOne, kAlmostOne, kAlmostOne, 0.5});

  Run();

  EXPECT_EQ(random.Reseeds(), 1);
  EXPECT_EQ(random.Remaining(), 0u);
  EXPECT_EQ(result.manifest,
            (std::vector<std::string>{
                "Passenger # 001 -- Weight: 150 -- Carry-On: 00 -- Baggage: 00 -- Class: 1",
                "Passenger # 002 -- Weight: 175 -- Carry-On: 16 -- Baggage: 20 -- Class: 2",
                "Passenger # 003 -- Weight: 199 -- Carry-On: 32 -- Baggage: 39 -- Class: 3"}));
  EXPECT_EQ(state.PaxCount, LooseValue("3"));
  EXPECT_EQ(result.passengers, LooseValue("3"));
  EXPECT_EQ(Totals(), (std::vector<double>{524, 48, 59, 572, 631}));
  EXPECT_EQ(state.FirstOccupied + state.BusinessOccupied + state.CoachOccupied, 3);
  EXPECT_EQ(state.TotalPaxWeight, LooseValue(524.0));
  EXPECT_EQ(state.TotalCarryOn, LooseValue(48.0));
  EXPECT_EQ(state.TotalBaggage, 59);
  EXPECT_EQ(state.PaxNumbers[2], LooseValue(2.0));
  EXPECT_EQ(state.PaxWeights[2], LooseValue(175.0));
  EXPECT_EQ(state.PaxCarryOns[2], LooseValue(16.0));
  EXPECT_EQ(state.PaxBaggages[2], 20);
  EXPECT_EQ(state.PaxClasses[3], 3);
}

TEST_F(GenerationTest, WithoutATypedCountTheProfileDrawsTheCountFirst) {
  ChooseAircraft("1", "1", "1");
  request.profile = LoadProfile::Random;
  random.Add(kAlmostOne);  // Int(R * 3) + 1 = 3 passengers
  random.Add({0.0, 0.0, 0.0, 0.0});
  random.Add({0.0, 0.0, 0.0, 0.1});
  random.Add({0.0, 0.0, 0.0, 0.5});

  Run();

  EXPECT_EQ(state.PaxCount, LooseValue(3.0));
  EXPECT_EQ(result.passengers.AsText(), "3");
  EXPECT_EQ(static_cast<int>(result.manifest.size()), 3);
  EXPECT_EQ(result.manifest[2],
            "Passenger # 003 -- Weight: 110 -- Carry-On: 00 -- Baggage: 05 -- Class: 3");
  EXPECT_EQ(random.Remaining(), 0u);
  EXPECT_EQ(result.totals.totalPayload, 345);
}

TEST_F(GenerationTest, TheTotalsAddEveryPassenger) {
  ChooseAircraft("0", "0", "20");
  request.profile = LoadProfile::Vacation;
  request.typedCount = ("10");
  for (int passenger = 0; passenger < 10; ++passenger) random.Add({kAlmostOne, 0, 0, 0.5});

  Run();

  EXPECT_EQ(Totals(), (std::vector<double>{2290, 100, 200, 2390, 2590}));
}

TEST_F(GenerationTest, RebuildAfterANormalRunShowsTheSameLines) {
  ChooseAircraft("12", "30", "108");
  request.profile = LoadProfile::Weekend;
  Mt64RandomSource seeded([] { return std::uint64_t{99}; });
  Run(seeded);
  const std::vector<std::string> lines = result.manifest;
  ASSERT_GE(lines.size(), 90u);  // Weekend with 150 seats: 90..149

  EXPECT_EQ(RebuildList(state), lines);
}

TEST_F(GenerationTest, SecondRunStartsAfreshButLeavesHigherSlots) {
  RunPreviousLoad("6");
  const std::string sixth = SlotLine(state, 6);
  request.typedCount = ("2");
  Mt64RandomSource seeded([] { return std::uint64_t{5}; });

  Run(seeded);

  EXPECT_EQ(static_cast<int>(result.manifest.size()), 2);
  EXPECT_EQ(Placed(), 2);
  EXPECT_EQ(SlotLine(state, 6), sixth);
}

struct EarlyStop {
  const char* name;
  const char* maximum;
  std::optional<LoadProfile> profile;
};

class GenerationEarlyStopTest : public GenerationTest,
                                public ::testing::WithParamInterface<EarlyStop> {};

// No aircraft and nothing typed; or no count typed and no profile chosen yet.
TEST_P(GenerationEarlyStopTest, ClearsListAndCountsButKeepsThePreviousLoad) {
  RunPreviousLoad();
  const std::vector<std::string> previousLines = result.manifest;
  request.typedCount = ("");
  request.maximum = (GetParam().maximum);
  request.profile = GetParam().profile;

  Run();

  EXPECT_EQ(random.Reseeds(), 1);
  EXPECT_EQ(result.outcome, RunOutcome::Stopped);
  EXPECT_TRUE(result.manifest.empty());
  EXPECT_EQ(Placed(), 0);
  EXPECT_EQ(state.TotalPaxWeight.NumberOrZero(), 0);
  EXPECT_EQ(state.TotalCarryOn.NumberOrZero(), 0);
  EXPECT_EQ(state.TotalBaggage, 0);
  EXPECT_EQ(state.PaxCount, LooseValue("6"));
  EXPECT_EQ(result.refusal, RunRefusal::None);
  EXPECT_EQ(RebuildList(state), previousLines);
}

INSTANTIATE_TEST_SUITE_P(Stops, GenerationEarlyStopTest,
                         ::testing::Values(EarlyStop{"NothingToGoOn", "", LoadProfile::Random},
                                           EarlyStop{"NoProfileYet", "16", std::nullopt}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(GenerationTest, TypedCountIsShownAsTypedAndPlacesWholePassengers) {
  struct Row {
    const char* typed;
    int placed;
  };
  const Row rows[] = {{"0", 0},    {"-3", 0},  {"0.5", 0}, {"2.5", 2},
                      {" 2.5", 2}, {"2.7", 2}, {"+2", 2}};
  for (const Row& row : rows) {
    ChooseAircraft("2", "4", "10");
    request.profile = LoadProfile::Random;
    request.typedCount = (row.typed);
    Mt64RandomSource seeded([] { return std::uint64_t{3}; });
    Run(seeded);
    EXPECT_EQ(result.passengers.AsText(), row.typed);
    EXPECT_EQ(state.PaxCount, LooseValue(row.typed));
    EXPECT_EQ(Placed(), row.placed) << row.typed;
    EXPECT_EQ(static_cast<int>(result.manifest.size()), row.placed) << row.typed;
    EXPECT_EQ(result.refusal, RunRefusal::None) << row.typed;
  }
  // Nobody placed: the totals say 0.
  request.typedCount = ("0");
  Run();
  EXPECT_EQ(result.outcome, RunOutcome::Placed);
  EXPECT_EQ(Totals(), std::vector<double>(5, 0));
  EXPECT_EQ(Placed(), 0);
}

struct AllFullAtOnce {
  const char* name;
  const char* seats;  // the same text for every class; nullptr: no aircraft chosen
  const char* typed;
  LooseValue paxCount;
  int draws;  // the first passenger's weights, plus the count when drawn
};

class GenerationAllFullTest : public GenerationTest,
                              public ::testing::WithParamInterface<AllFullAtOnce> {};

TEST_P(GenerationAllFullTest, FirstPassengerMeetsAllFull) {
  const AllFullAtOnce& c = GetParam();
  if (c.seats) ChooseAircraft(c.seats, c.seats, c.seats);
  request.profile = LoadProfile::Random;
  request.typedCount = (c.typed);
  for (int draw = 0; draw < c.draws; ++draw) random.Add(0.5);

  Run();

  ExpectTooManyStop();
  EXPECT_EQ(random.Remaining(), 0u);
  EXPECT_TRUE(result.manifest.empty());
  EXPECT_EQ(result.passengers.AsText(), c.paxCount.AsText());
  EXPECT_EQ(state.PaxCount, c.paxCount);
  EXPECT_EQ(state.PaxClasses[1], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Loads, GenerationAllFullTest,
    ::testing::Values(AllFullAtOnce{"NoAircraftFiveTyped", nullptr, "5", LooseValue("5"), 3},
                      AllFullAtOnce{"NoSeatsRandomCount", "0", "", LooseValue(1.0), 4}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(GenerationTest, MorePassengersThanSeatsStopsAfterTheLastSeat) {
  ChooseAircraft("2", "4", "10");
  request.profile = LoadProfile::Weekend;
  request.typedCount = ("17");
  Mt64RandomSource seeded([] { return std::uint64_t{17}; });

  Run(seeded);

  ExpectTooManyStop();
  // The window shows the sixteen placed before the stop, then clears them.
  EXPECT_EQ(result.manifest.size(), 16u);
  EXPECT_EQ(result.passengers.AsText(), "17");
  EXPECT_EQ(state.PaxCount, LooseValue("17"));
  EXPECT_EQ(state.FirstOccupied, 2);
  EXPECT_EQ(state.BusinessOccupied, 4);
  EXPECT_EQ(state.CoachOccupied, 10);
  // The totals keep what the sixteen placed passengers brought.
  double weights = 0;
  for (int slot = 1; slot <= 16; ++slot) weights += state.PaxWeights[slot].NumberOrZero();
  EXPECT_EQ(state.TotalPaxWeight.NumberOrZero(), weights);
  EXPECT_GE(weights, 16 * 100);
  EXPECT_EQ(state.PaxClasses[17], 0);
}

TEST_F(GenerationTest, RebuildAfterTheTooManyStopListsEverySlotUpToTheCount) {
  RunPreviousLoad("4");
  const std::string earlierThird = SlotLine(state, 3);
  const std::string earlierFourth = SlotLine(state, 4);
  ChooseAircraft("1", "1", "0");
  request.typedCount = ("6");
  Mt64RandomSource seeded([] { return std::uint64_t{8}; });
  Run(seeded);
  ExpectTooManyStop();
  const std::string never =
      "Passenger # 000 -- Weight: 000 -- Carry-On: 00 -- Baggage: 00 -- Class: 0";

  const std::vector<std::string> lines = RebuildList(state);

  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0].substr(0, 15), "Passenger # 001");
  EXPECT_EQ(lines[1].substr(0, 15), "Passenger # 002");
  EXPECT_EQ(lines[2], earlierThird);
  EXPECT_EQ(lines[3], earlierFourth);
  EXPECT_EQ(lines[4], never);
  EXPECT_EQ(lines[5], never);
}

}  // namespace
}  // namespace balvestra
