#include <gtest/gtest.h>

#include "generation/Manifest.h"

namespace balvestra {
namespace {

TEST(MakeLineTest, PrintsNumberWeightsAndClassThroughThePatterns) {
  EXPECT_EQ(MakeLine(7.0, 152.0, 8.0, 23, 3),
            "Passenger # 007 -- Weight: 152 -- Carry-On: 08 -- Baggage: 23 -- Class: 3");
  EXPECT_EQ(MakeLine(1000.0, 90.0, 49.0, 104, 1),
            "Passenger # 1000 -- Weight: 090 -- Carry-On: 49 -- Baggage: 104 -- Class: 1");
  // A slot that was never written.
  EXPECT_EQ(MakeLine({}, {}, {}, 0, 0),
            "Passenger # 000 -- Weight: 000 -- Carry-On: 00 -- Baggage: 00 -- Class: 0");
}

TEST(StoredSlotCountTest, CoversWholeSlotsUpToPaxCountAndNeverPastTheLast) {
  struct Row {
    LooseValue paxCount;
    int slots;
  };
  const Row rows[] = {
      {{}, 0},         {"abc", 0},    {"1,000", 0},   {"0", 0},
      {"-4", 0},       {"0.5", 0},    {"1", 1},       {" 3 ", 3},
      {"2.5", 2},      {"2.7", 2},    {5.0, 5},       {"999", 999},
      {"1000", 1000},  {"1e3", 1000}, {"5000", 1000}, {"99999999999999999999", 1000},
      {"1e300", 1000},
  };
  for (const Row& row : rows) {
    LoadState state;
    state.PaxCount = row.paxCount;
    EXPECT_EQ(StoredSlotCount(state), row.slots) << '"' << row.paxCount.AsText() << '"';
  }
}

TEST(RebuildListTest, GivesALinePerStoredSlot) {
  LoadState state;
  state.PaxCount = "3";
  state.PaxNumbers[1] = 1.0;
  state.PaxWeights[1] = 152.0;
  state.PaxCarryOns[1] = 8.0;
  state.PaxBaggages[1] = 23;
  state.PaxClasses[1] = 3;
  state.PaxNumbers[2] = 2.0;
  state.PaxWeights[2] = 199.0;
  state.PaxCarryOns[2] = 0.0;
  state.PaxBaggages[2] = 5;
  state.PaxClasses[2] = 1;
  EXPECT_EQ(RebuildList(state),
            (std::vector<std::string>{
                "Passenger # 001 -- Weight: 152 -- Carry-On: 08 -- Baggage: 23 -- Class: 3",
                "Passenger # 002 -- Weight: 199 -- Carry-On: 00 -- Baggage: 05 -- Class: 1",
                "Passenger # 000 -- Weight: 000 -- Carry-On: 00 -- Baggage: 00 -- Class: 0"}));
}

TEST(RebuildListTest, StopsAtTheLastSlotOrListsNothingForABadCount) {
  LoadState state;
  state.PaxNumbers[1000] = 1000.0;
  state.PaxClasses[1000] = 2;

  state.PaxCount = "5000";
  const std::vector<std::string> lines = RebuildList(state);
  ASSERT_EQ(lines.size(), 1000u);
  EXPECT_EQ(lines.back(),
            "Passenger # 1000 -- Weight: 000 -- Carry-On: 00 -- Baggage: 00 -- Class: 2");

  state.PaxCount = "abc";
  EXPECT_TRUE(RebuildList(state).empty());
}

}  // namespace
}  // namespace balvestra
