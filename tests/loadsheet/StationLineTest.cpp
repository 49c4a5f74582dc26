#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "loadsheet/StationLine.h"

namespace balvestra {
namespace {

struct GoodLine {
  const char* rule;
  std::string line;
  int index;
  double weight, longitudinal, lateral, vertical;
  std::string name;
  double newWeight;
  std::string rewritten;
};

void PrintTo(const GoodLine& row, std::ostream* out) { *out << row.rule; }

class StationLineGoodTest : public ::testing::TestWithParam<GoodLine> {};

TEST_P(StationLineGoodTest, ReadsTheFieldsAndRewritesOnlyTheWeight) {
  const GoodLine& row = GetParam();
  const Result<StationLine> station = ParseStationLine(row.line);
  ASSERT_TRUE(station) << station.message();
  EXPECT_EQ(station->index, row.index);
  EXPECT_EQ(station->weight, row.weight);
  EXPECT_EQ(station->longitudinal, row.longitudinal);
  EXPECT_EQ(station->lateral, row.lateral);
  EXPECT_EQ(station->vertical, row.vertical);
  EXPECT_EQ(station->name, row.name);
  EXPECT_EQ(WithWeight(*station, row.newWeight), row.rewritten);

  // Whatever the weight, the rest of the line is the same.
  const Result<StationLine> rewritten = ParseStationLine(row.rewritten);
  ASSERT_TRUE(rewritten);
  EXPECT_EQ(WithoutWeight(*rewritten), WithoutWeight(*station));
  EXPECT_EQ(WithWeight(*rewritten, row.newWeight), row.rewritten);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StationLineGoodTest,
    ::testing::Values(
        GoodLine{"FSX form, three decimals kept", "station_load.0 = 170.000, 9.5, -1.5, 0.0", 0,
                 170, 9.5, -1.5, 0, "", 1234, "station_load.0 = 1234.000, 9.5, -1.5, 0.0"},
        GoodLine{"MSFS form with name and type code",
                 "station_load.3 = 0, -5.2, 0, 3.1, TT:MENU.PAYLOAD.ECONOMY, 0", 3, 0, -5.2, 0, 3.1,
                 "TT:MENU.PAYLOAD.ECONOMY", 1234,
                 "station_load.3 = 1234, -5.2, 0, 3.1, TT:MENU.PAYLOAD.ECONOMY, 0"},
        GoodLine{"no blanks, upper-case key", "STATION_LOAD.12=0.0,20.5,0.0,3.0", 12, 0, 20.5, 0, 3,
                 "", 98, "STATION_LOAD.12=98.0,20.5,0.0,3.0"},
        GoodLine{"tabs and blanks around everything", "\tstation_load.4 =\t 5 ,  1e1 , +2 , -.5  ",
                 4, 5, 10, 2, -0.5, "", 40, "\tstation_load.4 =\t 40 ,  1e1 , +2 , -.5  "},
        GoodLine{"a point without decimals stays", "station_load.1 = 0., 1, 2, 3", 1, 0, 1, 2, 3,
                 "", 77, "station_load.1 = 77., 1, 2, 3"},
        GoodLine{"a comment after the fields", "station_load.0 = 170, 9.5, -1.5, 0 ; pilot", 0, 170,
                 9.5, -1.5, 0, "", 0, "station_load.0 = 0, 9.5, -1.5, 0 ; pilot"},
        GoodLine{"a // comment after the fields", "station_load.2=1,2,3,4 // fwd cargo", 2, 1, 2, 3,
                 4, "", 2500, "station_load.2=2500,2,3,4 // fwd cargo"},
        GoodLine{"a name with blanks", "station_load.5 = 0, -22.0, 0.0, 3.0, Aft economy, 0", 5, 0,
                 -22, 0, 3, "Aft economy", 8641.5,
                 "station_load.5 = 8642, -22.0, 0.0, 3.0, Aft economy, 0"},
        GoodLine{"fields in quotes, a comment after them",
                 "station_load.0 = \"170.0, 9.5, -1.5, 0, TT:MENU.PAYLOAD.PILOT, 1\" ; pilot", 0,
                 170, 9.5, -1.5, 0, "TT:MENU.PAYLOAD.PILOT", 88,
                 "station_load.0 = \"88.0, 9.5, -1.5, 0, TT:MENU.PAYLOAD.PILOT, 1\" ; pilot"}));

struct BadLine {
  std::string line;
  std::string why;
};

void PrintTo(const BadLine& row, std::ostream* out) { *out << row.line; }

class StationLineBadTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(StationLineBadTest, SaysWhatIsWrong) {
  const Result<StationLine> station = ParseStationLine(GetParam().line);
  ASSERT_FALSE(station);
  EXPECT_EQ(station.message(), GetParam().why);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StationLineBadTest,
    ::testing::Values(
        BadLine{"", "it does not begin with station_load."},
        BadLine{"station_name.0 = Pilot", "it does not begin with station_load."},
        BadLine{"station_load.0 170, 1, 2, 3", "it has no \"=\""},
        BadLine{"station_load. = 1, 2, 3, 4",
                "the index after station_load. is not a whole number"},
        BadLine{"station_load.x = 1, 2, 3, 4",
                "the index after station_load. is not a whole number"},
        BadLine{"station_load.-1 = 1, 2, 3, 4",
                "the index after station_load. is not a whole number"},
        BadLine{"station_load.1 = 1, 2, 3", "it has fewer than four fields after \"=\""},
        BadLine{"station_load.1 = 1, 2, 3 ; 4, 5", "it has fewer than four fields after \"=\""},
        BadLine{"station_load.1 = lbs, 2, 3, 4", "the weight is not a number"},
        BadLine{"station_load.1 = 1, , 3, 4", "the longitudinal arm is not a number"},
        BadLine{"station_load.1 = 1, 2, 3ft, 4", "the lateral arm is not a number"},
        BadLine{"station_load.1 = 1, 2, 3, 1e999", "the vertical arm is not a number"},
        BadLine{"station_load.1 = \"1, 2, 3, 4", "its opening quote is not closed"},
        BadLine{"station_load.1 = \"1, 2, 3\", 4", "it has fewer than four fields after \"=\""}));

TEST(StationLineTest, WeightTextKeepsTheDecimalsAsked) {
  EXPECT_EQ(WeightText(1234, -1), "1234");
  EXPECT_EQ(WeightText(1234, 0), "1234.");
  EXPECT_EQ(WeightText(1234, 3), "1234.000");
  EXPECT_EQ(WeightText(0, 1), "0.0");
  EXPECT_EQ(WeightText(-0.0, -1), "0");
}

// A hand-edited weight may carry hundreds of decimals; the line to paste keeps
// them all and never holds a NUL byte.
TEST(StationLineTest, WeightTextKeepsAnyNumberOfDecimals) {
  const std::string text = WeightText(1234, 500);
  EXPECT_EQ(text, "1234." + std::string(500, '0'));
  EXPECT_EQ(text.find('\0'), std::string::npos);
  EXPECT_EQ(WeightText(1e300, 2).size(), 301u + 3u);
}

}  // namespace
}  // namespace balvestra
