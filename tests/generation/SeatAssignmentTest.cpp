#include <gtest/gtest.h>

#include "ScriptedRandom.h"
#include "generation/SeatAssignment.h"

namespace balvestra {
namespace {

using testsupport::kAlmostOne;
using testsupport::ScriptedRandom;

LoadState WithSeats(const char* first, const char* business, const char* coach) {
  LoadState state;
  state.FirstSeats = first;
  state.BusinessSeats = business;
  state.CoachSeats = coach;
  return state;
}

TEST(SeatAssignmentTest, DrawMapsToFirstBusinessAndCoach) {
  struct Row {
    double draw;
    SeatClass code;
  };
  // Int(R * 20): 0 First, 1..3 Business, 4..19 Coach.
  const Row rows[] = {
      {0.0, SeatClass::First},       {0.0499, SeatClass::First}, {0.05, SeatClass::Business},
      {0.1999, SeatClass::Business}, {0.2, SeatClass::Coach},    {kAlmostOne, SeatClass::Coach},
  };
  for (const Row& row : rows) {
    LoadState state = WithSeats("10", "10", "10");
    ScriptedRandom random{row.draw};
    EXPECT_EQ(SeatPassenger(state, random), row.code) << row.draw;
    EXPECT_EQ(state.Occupied(row.code), 1) << row.draw;
  }
}

TEST(SeatAssignmentTest, FullClassIsRedrawnUntilAnotherHasRoom) {
  LoadState state = WithSeats("1", "3", "16");
  state.FirstOccupied = 1;
  ScriptedRandom random{0.0, 0.0, 0.1};
  // First is full: 0.0 is redrawn twice, 0.1 gives d = 2, Business.
  EXPECT_EQ(SeatPassenger(state, random), SeatClass::Business);
  EXPECT_EQ(state.FirstOccupied, 1);
  EXPECT_EQ(state.BusinessOccupied, 1);
  EXPECT_EQ(state.CoachOccupied, 0);
  EXPECT_EQ(random.Remaining(), 0u);
}

TEST(SeatAssignmentTest, NoFirstClassSeatsMeansNobodyInFirst) {
  LoadState state = WithSeats("0", "5", "5");
  EXPECT_TRUE(ClassIsFull(state, SeatClass::First));
  ScriptedRandom random{0.0, 0.0, 0.5};
  EXPECT_EQ(SeatPassenger(state, random), SeatClass::Coach);
  EXPECT_EQ(state.FirstOccupied, 0);
}

TEST(SeatAssignmentTest, NoAircraftMeetsAllFullWithoutDrawing) {
  LoadState state;  // every seat text empty: 0 seats
  ScriptedRandom random;
  EXPECT_EQ(SeatPassenger(state, random), std::nullopt);
  EXPECT_EQ(random.Drawn(), 0);
}

TEST(SeatAssignmentTest, OneFirstSeatTakesOnePassengerThenAllFull) {
  LoadState state = WithSeats("1", "0", "0");
  ScriptedRandom random{0.5, 0.1, kAlmostOne, 0.0};
  EXPECT_EQ(SeatPassenger(state, random), SeatClass::First);
  EXPECT_EQ(random.Remaining(), 0u);
  // The all-full test comes before any draw: the empty script stays untouched.
  EXPECT_EQ(SeatPassenger(state, random), std::nullopt);
  EXPECT_EQ(state.FirstOccupied, 1);
}

TEST(SeatAssignmentTest, FullMeansOccupiedEqualsTheLeadingValueOfTheSeatText) {
  struct Row {
    const char* seats;
    std::int16_t occupied;
    bool full;
  };
  const Row rows[] = {
      {"12abc", 12, true}, {"12abc", 11, false}, {" 1 2", 12, true}, {"", 0, true},
      {"abc", 0, true},    {"0", 0, true},       {"2.5", 2, false},  {"2.5", 3, false},
      {"-1", 0, false},    {"-1", 1, false},
  };
  for (const Row& row : rows) {
    LoadState state = WithSeats("0", row.seats, "0");
    state.BusinessOccupied = row.occupied;
    EXPECT_EQ(ClassIsFull(state, SeatClass::Business), row.full)
        << '"' << row.seats << "\" with " << row.occupied;
  }
}

TEST(SeatAssignmentTest, FractionalOrNegativeSeatsNeverFill) {
  for (const char* seats : {"2.5", "-1"}) {
    LoadState state = WithSeats(seats, "0", "0");
    ScriptedRandom random;
    for (int passenger = 0; passenger < 50; ++passenger) random.Add(0.0);
    for (int passenger = 0; passenger < 50; ++passenger) {
      ASSERT_EQ(SeatPassenger(state, random), SeatClass::First) << seats;
    }
    EXPECT_EQ(state.FirstOccupied, 50) << seats;
  }
}

}  // namespace
}  // namespace balvestra
