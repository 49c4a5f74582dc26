#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ToolsFixture.h"
#include "tools/SublistSums.h"

namespace balvestra {
namespace {

class SublistSumsTest : public ::testing::Test, protected tools_test::ToolsFixture {};

TEST_F(SublistSumsTest, SumsTheThreeColumnsWhateverFirstClassHolds) {
  for (const std::int16_t firstOccupied : {1, 0}) {
    SCOPED_TRACE(firstOccupied);
    state.FirstOccupied = firstOccupied;
    form.lstPAX.Clear();
    form.lstWeight.Clear();
    form.lstCOWeight.Clear();
    form.lstBaggage.Clear();
    FillSublists({"3", "9"}, {"150", "180"}, {"8", "12"}, {"20", "30"});

    SumSublists(state, form.controls);

    EXPECT_EQ(form.lblAdded.Caption(), "Passenger wt: 330 lbs\r\nCarry-On wt: 20 lbs");
    EXPECT_EQ(form.lblAdded2.Caption(), "Cabin Payload wt: 350 lbs\r\nBaggage wt: 50 lbs");
  }
}

TEST_F(SublistSumsTest, ZeroCarryOnLeavesTwoBlanksBeforeLbs) {
  FillSublists({"1"}, {"150"}, {"0"}, {"20"});
  SumSublists(state, form.controls);
  EXPECT_EQ(form.lblAdded.Caption(), "Passenger wt: 150 lbs\r\nCarry-On wt:  lbs");
  EXPECT_EQ(form.lblAdded2.Caption(), "Cabin Payload wt: 150 lbs\r\nBaggage wt: 20 lbs");
}

TEST_F(SublistSumsTest, SumsEveryRowOfALongList) {
  for (int row = 1; row <= 600; ++row) {
    FillSublists({std::to_string(row)}, {"100"}, {"1"}, {"2"});
  }
  form.lstPAX.SetSelectedIndex(599);

  SumSublists(state, form.controls);

  EXPECT_EQ(form.lblAdded.Caption(), "Passenger wt: 60,000 lbs\r\nCarry-On wt: 600 lbs");
  EXPECT_EQ(form.lblAdded2.Caption(), "Cabin Payload wt: 60,600 lbs\r\nBaggage wt: 1,200 lbs");
}

TEST_F(SublistSumsTest, LeavesTheFirstEntryOfAllFourListsSelected) {
  FillSublists({"3", "9", "11"}, {"150", "180", "160"}, {"8", "12", "9"}, {"20", "30", "25"});
  form.lstPAX.SetSelectedIndex(2);

  SumSublists(state, form.controls);

  EXPECT_EQ(form.lstPAX.SelectedIndex(), 0);
  EXPECT_EQ(form.lstWeight.SelectedIndex(), 0);
  EXPECT_EQ(form.lstCOWeight.SelectedIndex(), 0);
  EXPECT_EQ(form.lstBaggage.SelectedIndex(), 0);
}

TEST_F(SublistSumsTest, EmptySublistsPrintNoDigitsAndReplaceEarlierFigures) {
  form.lblAdded.SetCaption("Passenger wt: 330 lbs\r\nCarry-On wt: 20 lbs");
  form.lblAdded2.SetCaption("Cabin Payload wt: 350 lbs\r\nBaggage wt: 50 lbs");

  SumSublists(state, form.controls);

  EXPECT_EQ(form.lblAdded.Caption(), "Passenger wt:  lbs\r\nCarry-On wt:  lbs");
  EXPECT_EQ(form.lblAdded2.Caption(), "Cabin Payload wt:  lbs\r\nBaggage wt:  lbs");
  EXPECT_EQ(form.lstPAX.SelectedIndex(), -1);
  EXPECT_EQ(form.lstWeight.SelectedIndex(), -1);
}

// Where a pass stops: the carry-on and baggage passes never sum more rows
// than the weight pass did.
struct StopCase {
  const char* name;
  std::vector<std::string> weights;
  std::vector<std::string> carryOns;
  std::vector<std::string> baggages;
  std::string added;
  std::string added2;

  friend void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }
};

class SublistSumsStopTest : public SublistSumsTest,
                            public ::testing::WithParamInterface<StopCase> {};

TEST_P(SublistSumsStopTest, SumsOnlyTheRowsBeforeTheStop) {
  const StopCase& c = GetParam();
  std::vector<std::string> numbers(c.weights.size(), "1");
  FillSublists(numbers, c.weights, c.carryOns, c.baggages);

  SumSublists(state, form.controls);

  EXPECT_EQ(form.lblAdded.Caption(), c.added);
  EXPECT_EQ(form.lblAdded2.Caption(), c.added2);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, SublistSumsStopTest,
    ::testing::Values(StopCase{"EmptyFirstWeight",
                               {"", "180"},
                               {"", "12"},
                               {"0", "30"},
                               "Passenger wt:  lbs\r\nCarry-On wt:  lbs",
                               "Cabin Payload wt:  lbs\r\nBaggage wt:  lbs"},
                      StopCase{"LaterEmptyWeight",
                               {"150", "", "180"},
                               {"8", "", "12"},
                               {"20", "0", "30"},
                               "Passenger wt: 150 lbs\r\nCarry-On wt: 8 lbs",
                               "Cabin Payload wt: 158 lbs\r\nBaggage wt: 20 lbs"},
                      StopCase{"UnreadableWeight",
                               {"150", "abc", "180"},
                               {"8", "9", "12"},
                               {"20", "25", "30"},
                               "Passenger wt: 150 lbs\r\nCarry-On wt: 8 lbs",
                               "Cabin Payload wt: 158 lbs\r\nBaggage wt: 20 lbs"},
                      StopCase{"EmptyCarryOn",
                               {"150", "180"},
                               {"", "12"},
                               {"20", "30"},
                               "Passenger wt: 330 lbs\r\nCarry-On wt:  lbs",
                               "Cabin Payload wt: 330 lbs\r\nBaggage wt: 50 lbs"},
                      StopCase{"UnreadableBaggage",
                               {"150", "180"},
                               {"8", "12"},
                               {"20", "x"},
                               "Passenger wt: 330 lbs\r\nCarry-On wt: 20 lbs",
                               "Cabin Payload wt: 350 lbs\r\nBaggage wt: 20 lbs"},
                      StopCase{"ShorterColumns",
                               {"150", "180"},
                               {"8"},
                               {},
                               "Passenger wt: 330 lbs\r\nCarry-On wt: 8 lbs",
                               "Cabin Payload wt: 338 lbs\r\nBaggage wt:  lbs"},
                      StopCase{"SumBeyond32Bits",
                               {"2147483647", "1"},
                               {"1", "1"},
                               {"1", "1"},
                               "Passenger wt: 2,147,483,647 lbs\r\nCarry-On wt: 1 lbs",
                               "Cabin Payload wt: 2,147,483,648 lbs\r\nBaggage wt: 1 lbs"}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace balvestra
