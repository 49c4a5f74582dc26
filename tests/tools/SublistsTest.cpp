#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "ToolsFixture.h"
#include "tools/SublistSums.h"
#include "tools/Sublists.h"

namespace balvestra {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using tools_test::Column;

class SublistsTest : public ::testing::Test, protected tools_test::ToolsFixture {};

TEST_F(SublistsTest, AddSelectedWithNothingSelectedDoesNothing) {
  Store(1, 152, 8, 23, SeatClass::Coach);
  EXPECT_EQ(AddSelected(state, -1), std::nullopt);
}

TEST_F(SublistsTest, AddSelectedGivesThePlainValuesOfThatPassenger) {
  Store(6, 201, 14, 40, SeatClass::Business);
  Store(7, 152, 8, 23, SeatClass::Coach);
  const std::optional<SlotText> seventh = AddSelected(state, 6);
  ASSERT_TRUE(seventh);
  EXPECT_EQ(seventh->number, "7");
  EXPECT_EQ(seventh->weight, "152");
  EXPECT_EQ(seventh->carryOn, "8");
  EXPECT_EQ(seventh->baggage, "23");
  EXPECT_EQ(AddSelected(state, 5)->weight, "201");
}

TEST_F(SublistsTest, AddSelectedOnNeverWrittenSlotGivesBlanksAndZeroBaggage) {
  const std::optional<SlotText> row = AddSelected(state, 2);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->number, "");
  EXPECT_EQ(row->weight, "");
  EXPECT_EQ(row->carryOn, "");
  EXPECT_EQ(row->baggage, "0");
}

TEST_F(SublistsTest, AddSelectedBeyondSlotThousandDoesNothing) {
  Store(1000, 180, 10, 30, SeatClass::Coach);
  EXPECT_EQ(AddSelected(state, 1000), std::nullopt);
  EXPECT_EQ(AddSelected(state, 999)->number, "1000");
}

TEST_F(SublistsTest, ShowClassListsOnlyThatClassAndItsRowsSumAsTheWindowShows) {
  state.PaxCount = 4.0;
  state.BusinessSeats = "12";
  Store(1, 150, 8, 20, SeatClass::Business);
  Store(2, 170, 9, 25, SeatClass::Coach);
  Store(3, 180, 12, 30, SeatClass::Business);
  Store(4, 190, 11, 35, SeatClass::First);

  const auto rows = ShowClass(state, SeatClass::Business);

  ASSERT_TRUE(rows);
  EXPECT_THAT(Column(*rows, &SlotText::number), ElementsAre("1", "3"));
  EXPECT_THAT(Column(*rows, &SlotText::weight), ElementsAre("150", "180"));
  EXPECT_THAT(Column(*rows, &SlotText::carryOn), ElementsAre("8", "12"));
  EXPECT_THAT(Column(*rows, &SlotText::baggage), ElementsAre("20", "30"));
  const SublistSums sums =
      SumSublists(Column(*rows, &SlotText::weight), Column(*rows, &SlotText::carryOn),
                  Column(*rows, &SlotText::baggage));
  EXPECT_EQ(sums.added, "Passenger wt: 330 lbs\r\nCarry-On wt: 20 lbs");
  EXPECT_EQ(sums.added2, "Cabin Payload wt: 350 lbs\r\nBaggage wt: 50 lbs");
}

// Seat texts that mean "no seats of this class": nothing to show, so the
// window leaves its lists and sums alone, even when an earlier aircraft's load
// left passengers of the class in the slots.
class ShowClassWithoutSeatsTest : public SublistsTest,
                                  public ::testing::WithParamInterface<std::string> {};

TEST_P(ShowClassWithoutSeatsTest, GivesNothing) {
  state.PaxCount = 2.0;
  Store(1, 150, 8, 20, SeatClass::First);
  Store(2, 160, 9, 25, SeatClass::First);
  state.FirstSeats = GetParam();

  EXPECT_EQ(ShowClass(state, SeatClass::First), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(SeatTexts, ShowClassWithoutSeatsTest,
                         ::testing::Values("", "0", " 0 ", "C:\\Balvestra\\Configs.ini"));

TEST_F(SublistsTest, ShowClassWithoutPassengersOfTheClassGivesNoRows) {
  state.PaxCount = 2.0;
  state.CoachSeats = "150";
  Store(1, 150, 8, 20, SeatClass::First);
  Store(2, 160, 9, 25, SeatClass::Business);

  const auto rows = ShowClass(state, SeatClass::Coach);

  ASSERT_TRUE(rows);
  EXPECT_THAT(*rows, IsEmpty());
}

TEST_F(SublistsTest, ShowClassAfterSmallerLoadListsOnlySlotsUpToPaxCount) {
  for (int slot = 1; slot <= 20; ++slot) Store(slot, 100 + slot, 5, 10, SeatClass::Coach);
  state.PaxCount = 10.0;
  state.CoachSeats = "100";

  const auto rows = ShowClass(state, SeatClass::Coach);

  ASSERT_EQ(rows->size(), 10u);
  EXPECT_EQ(rows->back().number, "10");
  EXPECT_EQ(rows->back().weight, "110");
}

// PaxCount as typed or drawn: slots end at 1000, a text that is no number
// covers none.
struct CountCase {
  LooseValue paxCount;
  int rows;

  friend void PrintTo(const CountCase& c, std::ostream* out) {
    if (c.paxCount.IsEmpty()) {
      *out << "empty";
    } else {
      *out << (c.paxCount.IsNumber() ? "number " : "text ") << '"' << c.paxCount.AsText() << '"';
    }
  }
};

class ShowClassCountTest : public SublistsTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ShowClassCountTest, CoversSlotsByPaxCount) {
  for (int slot = 1; slot <= 1000; ++slot) Store(slot, 150, 5, 10, SeatClass::Coach);
  state.CoachSeats = "1000";
  state.PaxCount = GetParam().paxCount;

  const auto rows = ShowClass(state, SeatClass::Coach);

  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->size(), static_cast<std::size_t>(GetParam().rows));
  if (GetParam().rows > 0) {
    EXPECT_EQ(rows->back().number, std::to_string(GetParam().rows));
  }
}

INSTANTIATE_TEST_SUITE_P(PaxCounts, ShowClassCountTest,
                         ::testing::Values(CountCase{LooseValue(), 0}, CountCase{"abc", 0},
                                           CountCase{"-3", 0}, CountCase{" 12 ", 12},
                                           CountCase{"10.5", 10}, CountCase{"3.5", 3},
                                           CountCase{"5000", 1000}, CountCase{1000.0, 1000}));

}  // namespace
}  // namespace balvestra
