#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tools/SublistSums.h"

namespace balvestra {
namespace {

using Column = std::vector<std::string>;

std::vector<std::string> Lines(const SublistSums& sums) { return {sums.added, sums.added2}; }

TEST(SublistSumsTest, SumsTheThreeColumns) {
  EXPECT_EQ(Lines(SumSublists({"150", "180"}, {"8", "12"}, {"20", "30"})),
            (Column{"Passenger wt: 330 lbs\r\nCarry-On wt: 20 lbs",
                    "Cabin Payload wt: 350 lbs\r\nBaggage wt: 50 lbs"}));
}

TEST(SublistSumsTest, ZeroCarryOnLeavesTwoBlanksBeforeLbs) {
  EXPECT_EQ(Lines(SumSublists({"150"}, {"0"}, {"20"})),
            (Column{"Passenger wt: 150 lbs\r\nCarry-On wt:  lbs",
                    "Cabin Payload wt: 150 lbs\r\nBaggage wt: 20 lbs"}));
}

TEST(SublistSumsTest, SumsEveryRowOfALongList) {
  EXPECT_EQ(Lines(SumSublists(Column(600, "100"), Column(600, "1"), Column(600, "2"))),
            (Column{"Passenger wt: 60,000 lbs\r\nCarry-On wt: 600 lbs",
                    "Cabin Payload wt: 60,600 lbs\r\nBaggage wt: 1,200 lbs"}));
}

TEST(SublistSumsTest, EmptySublistsPrintNoDigits) {
  EXPECT_EQ(Lines(SumSublists({}, {}, {})), (Column{"Passenger wt:  lbs\r\nCarry-On wt:  lbs",
                                                    "Cabin Payload wt:  lbs\r\nBaggage wt:  lbs"}));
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

class SublistSumsStopTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(SublistSumsStopTest, SumsOnlyTheRowsBeforeTheStop) {
  const StopCase& c = GetParam();
  const SublistSums sums = SumSublists(c.weights, c.carryOns, c.baggages);
  EXPECT_EQ(sums.added, c.added);
  EXPECT_EQ(sums.added2, c.added2);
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
    [](const ::testing::TestParamInfo<StopCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace balvestra
