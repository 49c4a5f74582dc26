#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "ToolsFixture.h"
#include "tools/Sublists.h"

namespace balvestra {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SublistsTest : public ::testing::Test, protected tools_test::ToolsFixture {
 protected:
  // A manifest of `lines` lines; only their position matters to the tools.
  void ListManifest(int lines) {
    for (int i = 1; i <= lines; ++i) form.lstPaxs.Append("Passenger # " + std::to_string(i));
  }
};

TEST_F(SublistsTest, AddSelectedWithNothingSelectedDoesNothing) {
  Store(1, 152, 8, 23, ClassCode::Coach);
  ListManifest(1);
  AddSelected(state, form.controls);
  EXPECT_THAT(form.lstPAX.Items(), IsEmpty());
  EXPECT_THAT(form.lstBaggage.Items(), IsEmpty());
}

TEST_F(SublistsTest, AddSelectedAppendsPlainValuesOfThatPassengerEveryTime) {
  Store(6, 201, 14, 40, ClassCode::Business);
  Store(7, 152, 8, 23, ClassCode::Coach);
  ListManifest(7);
  form.lstPaxs.SetSelectedIndex(6);
  AddSelected(state, form.controls);
  AddSelected(state, form.controls);
  form.lstPaxs.SetSelectedIndex(5);
  AddSelected(state, form.controls);

  EXPECT_THAT(form.lstPAX.Items(), ElementsAre("7", "7", "6"));
  EXPECT_THAT(form.lstWeight.Items(), ElementsAre("152", "152", "201"));
  EXPECT_THAT(form.lstCOWeight.Items(), ElementsAre("8", "8", "14"));
  EXPECT_THAT(form.lstBaggage.Items(), ElementsAre("23", "23", "40"));
}

TEST_F(SublistsTest, AddSelectedOnNeverWrittenSlotAppendsBlanksAndZeroBaggage) {
  ListManifest(3);
  form.lstPaxs.SetSelectedIndex(2);
  AddSelected(state, form.controls);
  EXPECT_THAT(form.lstPAX.Items(), ElementsAre(""));
  EXPECT_THAT(form.lstWeight.Items(), ElementsAre(""));
  EXPECT_THAT(form.lstCOWeight.Items(), ElementsAre(""));
  EXPECT_THAT(form.lstBaggage.Items(), ElementsAre("0"));
}

TEST_F(SublistsTest, AddSelectedBeyondSlotThousandDoesNothing) {
  Store(1000, 180, 10, 30, ClassCode::Coach);
  ListManifest(1001);
  form.lstPaxs.SetSelectedIndex(1000);
  AddSelected(state, form.controls);
  EXPECT_THAT(form.lstPAX.Items(), IsEmpty());

  form.lstPaxs.SetSelectedIndex(999);
  AddSelected(state, form.controls);
  EXPECT_THAT(form.lstPAX.Items(), ElementsAre("1000"));
}

TEST_F(SublistsTest, SelectingInPassengerListMovesTheOtherThree) {
  FillSublists({"1", "2", "3"}, {"150", "160", "170"}, {"5", "6", "7"}, {"20", "21", "22"});
  form.lstPAX.SetSelectedIndex(2);
  EXPECT_EQ(form.lstWeight.SelectedText(), "170");
  EXPECT_EQ(form.lstCOWeight.SelectedText(), "7");
  EXPECT_EQ(form.lstBaggage.SelectedText(), "22");

  form.lstPAX.SetSelectedIndex(-1);
  EXPECT_EQ(form.lstWeight.SelectedIndex(), -1);
  EXPECT_EQ(form.lstBaggage.SelectedIndex(), -1);
}

TEST_F(SublistsTest, ShowClassListsOnlyThatClassAndSumsIt) {
  state.PaxCount = 4.0;
  state.BusinessSeats = "12";
  Store(1, 150, 8, 20, ClassCode::Business);
  Store(2, 170, 9, 25, ClassCode::Coach);
  Store(3, 180, 12, 30, ClassCode::Business);
  Store(4, 190, 11, 35, ClassCode::First);
  FillSublists({"old"}, {"999"}, {"99"}, {"99"});

  ShowClass(ClassCode::Business, state, form.controls);

  EXPECT_THAT(form.lstPAX.Items(), ElementsAre("1", "3"));
  EXPECT_THAT(form.lstWeight.Items(), ElementsAre("150", "180"));
  EXPECT_THAT(form.lstCOWeight.Items(), ElementsAre("8", "12"));
  EXPECT_THAT(form.lstBaggage.Items(), ElementsAre("20", "30"));
  EXPECT_EQ(form.lblAdded.Caption(), "Passenger wt: 330 lbs\r\nCarry-On wt: 20 lbs");
  EXPECT_EQ(form.lblAdded2.Caption(), "Cabin Payload wt: 350 lbs\r\nBaggage wt: 50 lbs");
  EXPECT_EQ(form.lstPAX.SelectedIndex(), 0);
}

// Seat texts that mean "no seats of this class": nothing is touched, not even
// when an earlier aircraft's load left passengers of the class in the slots.
class ShowClassWithoutSeatsTest : public SublistsTest,
                                  public ::testing::WithParamInterface<std::string> {};

TEST_P(ShowClassWithoutSeatsTest, LeavesListsAndSumsAlone) {
  state.PaxCount = 2.0;
  Store(1, 150, 8, 20, ClassCode::First);
  Store(2, 160, 9, 25, ClassCode::First);
  state.FirstSeats = GetParam();
  FillSublists({"5"}, {"175"}, {"7"}, {"33"});
  form.lblAdded.SetCaption("earlier sums");

  ShowClass(ClassCode::First, state, form.controls);

  EXPECT_THAT(form.lstPAX.Items(), ElementsAre("5"));
  EXPECT_THAT(form.lstWeight.Items(), ElementsAre("175"));
  EXPECT_EQ(form.lblAdded.Caption(), "earlier sums");
  EXPECT_TRUE(form.messages.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(SeatTexts, ShowClassWithoutSeatsTest,
                         ::testing::Values("", "0", " 0 ", "C:\\Balvestra\\Configs.ini"));

TEST_F(SublistsTest, ShowClassWithoutPassengersOfTheClassClearsListsAndSumsShowNoDigits) {
  state.PaxCount = 2.0;
  state.CoachSeats = "150";
  Store(1, 150, 8, 20, ClassCode::First);
  Store(2, 160, 9, 25, ClassCode::Business);
  FillSublists({"5"}, {"175"}, {"7"}, {"33"});
  form.lblAdded.SetCaption("Passenger wt: 175 lbs\r\nCarry-On wt: 7 lbs");

  ShowClass(ClassCode::Coach, state, form.controls);

  EXPECT_THAT(form.lstPAX.Items(), IsEmpty());
  EXPECT_THAT(form.lstWeight.Items(), IsEmpty());
  EXPECT_THAT(form.lstCOWeight.Items(), IsEmpty());
  EXPECT_THAT(form.lstBaggage.Items(), IsEmpty());
  EXPECT_EQ(form.lblAdded.Caption(), "Passenger wt:  lbs\r\nCarry-On wt:  lbs");
  EXPECT_EQ(form.lblAdded2.Caption(), "Cabin Payload wt:  lbs\r\nBaggage wt:  lbs");
}

TEST_F(SublistsTest, ShowClassAfterSmallerLoadListsOnlySlotsUpToPaxCount) {
  for (int slot = 1; slot <= 20; ++slot) Store(slot, 100 + slot, 5, 10, ClassCode::Coach);
  state.PaxCount = 10.0;
  state.CoachSeats = "100";

  ShowClass(ClassCode::Coach, state, form.controls);

  ASSERT_EQ(form.lstPAX.Count(), 10);
  EXPECT_EQ(form.lstPAX.Items().back(), "10");
  EXPECT_EQ(form.lstWeight.Items().back(), "110");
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
  for (int slot = 1; slot <= 1000; ++slot) Store(slot, 150, 5, 10, ClassCode::Coach);
  state.CoachSeats = "1000";
  state.PaxCount = GetParam().paxCount;
  FillSublists({"old"}, {"1"}, {"1"}, {"1"});

  ShowClass(ClassCode::Coach, state, form.controls);

  EXPECT_EQ(form.lstPAX.Count(), GetParam().rows);
  if (GetParam().rows > 0) {
    EXPECT_EQ(form.lstPAX.Items().back(), std::to_string(GetParam().rows));
  }
}

INSTANTIATE_TEST_SUITE_P(PaxCounts, ShowClassCountTest,
                         ::testing::Values(CountCase{LooseValue(), 0}, CountCase{"abc", 0},
                                           CountCase{"-3", 0}, CountCase{" 12 ", 12},
                                           CountCase{"10.5", 10}, CountCase{"3.5", 3},
                                           CountCase{"5000", 1000},
                                           CountCase{1000.0, 1000}));

}  // namespace
}  // namespace balvestra
