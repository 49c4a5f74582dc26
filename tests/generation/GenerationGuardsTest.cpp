#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GenerationFixture.h"
#include "generation/Manifest.h"

namespace balvestra {
namespace {

using ::testing::HasSubstr;

// After a previous load, a run that refuses its count must leave that load's
// count and slots alone, place nobody and say why.
class RefusedCountTest : public GenerationTest {
 protected:
  void SetUp() override {
    RunPreviousLoad("6");
    previousFirstSlot_ = SlotLine(state, 1);
  }

  void ExpectNothingChanged() const {
    EXPECT_EQ(result.outcome, RunOutcome::Refused);
    EXPECT_TRUE(result.manifest.empty());
    EXPECT_EQ(result.passengers.AsText(), "");
    EXPECT_EQ(Placed(), 0);
    EXPECT_EQ(state.PaxCount, LooseValue("6"));
    EXPECT_EQ(SlotLine(state, 1), previousFirstSlot_);
  }

 private:
  std::string previousFirstSlot_;
};

TEST_F(RefusedCountTest, TypedCountThatIsNotANumberIsRefused) {
  for (const char* typed : {"abc", "1,5x", "&H10", "1,000", "12 3", "1e400"}) {
    request.typedCount = (typed);
    Run();
    EXPECT_EQ(result.refusal, RunRefusal::CountNotANumber) << typed;
    ExpectNothingChanged();
  }
  EXPECT_EQ(random.Drawn(), 0);
}

TEST_F(RefusedCountTest, MaximumThatIsNotANumberIsExplained) {
  request.typedCount = ("");
  request.maximum = ("Infinity");
  request.profile = LoadProfile::Random;
  Run();
  EXPECT_EQ(result.refusal, RunRefusal::MaximumNotANumber);
  ExpectNothingChanged();
}

struct PastLastSlot {
  const char* first;
  const char* business;
  const char* coach;
  const char* typed;  // "": the Random profile draws the count
};

class PastLastSlotTest : public RefusedCountTest,
                         public ::testing::WithParamInterface<PastLastSlot> {};

// Some class can never fill, or the seats add up to more than 1000: the run
// would need slot 1001.
TEST_P(PastLastSlotTest, RefusesBeforePlacingAnyone) {
  const PastLastSlot& c = GetParam();
  ChooseAircraft(c.first, c.business, c.coach);
  request.profile = LoadProfile::Random;
  request.typedCount = (c.typed);
  if (*c.typed == '\0') random.Add(kAlmostOne);  // the whole maximum

  Run();

  EXPECT_EQ(result.refusal, RunRefusal::MoreThanTheSlots);
  EXPECT_EQ(random.Remaining(), 0u);
  ExpectNothingChanged();
}

INSTANTIATE_TEST_SUITE_P(Loads, PastLastSlotTest,
                         ::testing::Values(PastLastSlot{"2.5", "0", "0", "1001"},
                                           PastLastSlot{"0", "-1", "0", "5000"},
                                           PastLastSlot{"1", "2", "3.5", "99999999999999999999"},
                                           PastLastSlot{"600", "300", "200", "1001"},
                                           PastLastSlot{"0", "0", "40000", "1e300"},
                                           PastLastSlot{"1000", "500", "500", ""}));

struct NearLastSlot {
  const char* first;
  const char* business;
  const char* coach;
  const char* typed;
  int placed;
  bool tooMany;
};

class NearLastSlotTest : public GenerationTest,
                         public ::testing::WithParamInterface<NearLastSlot> {};

// Counts that reach 1000 or beyond but end at or before the last slot run as usual.
TEST_P(NearLastSlotTest, RunsAsUsual) {
  const NearLastSlot& c = GetParam();
  ChooseAircraft(c.first, c.business, c.coach);
  request.profile = LoadProfile::Business;
  request.typedCount = (c.typed);
  Mt64RandomSource seeded([] { return std::uint64_t{1000}; });

  Run(seeded);

  EXPECT_EQ(Placed(), c.placed);
  if (c.tooMany) {
    ExpectTooManyStop();
  } else {
    EXPECT_EQ(result.outcome, RunOutcome::Placed);
    EXPECT_EQ(result.refusal, RunRefusal::None);
  }
  EXPECT_EQ(result.manifest.size(), static_cast<std::size_t>(c.placed));
  EXPECT_EQ(result.passengers.AsText(), c.typed);
  EXPECT_EQ(state.PaxClasses[c.placed], c.placed > 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Loads, NearLastSlotTest,
                         ::testing::Values(NearLastSlot{"2.5", "0", "0", "1000", 1000, false},
                                           NearLastSlot{"2.5", "0", "0", "1e3", 1000, false},
                                           NearLastSlot{"2.5", "0", "0", "1000.9", 1000, false},
                                           NearLastSlot{"1000", "0", "0", "1001", 1000, true},
                                           NearLastSlot{"1000", "0", "0", "5000", 1000, true},
                                           NearLastSlot{"2", "0", "0", "5000", 2, true},
                                           NearLastSlot{"2", "0", "0", "99999999999999999999", 2,
                                                        true}));

TEST_F(GenerationTest, SixteenSeatsAndAHugeCountStopAfterSixteen) {
  ChooseAircraft("2", "4", "10");
  request.profile = LoadProfile::Random;
  request.typedCount = ("5000");
  Mt64RandomSource seeded([] { return std::uint64_t{16}; });
  Run(seeded);
  ExpectTooManyStop();
  EXPECT_EQ(Placed(), 16);
  EXPECT_EQ(state.PaxCount, LooseValue("5000"));
}

TEST_F(GenerationTest, TypedCountWithoutAChosenProfileUsesTheRandomWeights) {
  {
    ChooseAircraft("0", "0", "5");
    request.profile = std::nullopt;
    request.typedCount = ("2");
    random.Add({kAlmostOne, kAlmostOne, kAlmostOne, 0.5});
    random.Add({0.0, 0.0, 0.0, 0.5});

    Run();

    EXPECT_EQ(result.manifest,
              (std::vector<std::string>{
                  "Passenger # 001 -- Weight: 219 -- Carry-On: 12 -- Baggage: 84 -- Class: 3",
                  "Passenger # 002 -- Weight: 110 -- Carry-On: 00 -- Baggage: 05 -- Class: 3"}));
    EXPECT_EQ(result.totals.totalPayload, 430);
  }
  EXPECT_EQ(random.Remaining(), 0u);
}

}  // namespace
}  // namespace balvestra
