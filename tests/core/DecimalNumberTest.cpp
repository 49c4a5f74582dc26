#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/DecimalNumber.h"

namespace balvestra {
namespace {

struct LengthRow {
  const char* text;
  std::size_t length;
};

class DecimalNumberLengthTest : public ::testing::TestWithParam<LengthRow> {};

TEST_P(DecimalNumberLengthTest, TakesTheLongestStartThatIsANumber) {
  EXPECT_EQ(DecimalNumberLength(GetParam().text), GetParam().length) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Rows, DecimalNumberLengthTest,
                         ::testing::Values(LengthRow{"12.5e3x", 6}, LengthRow{"1e", 1},
                                           LengthRow{"1e+", 1}, LengthRow{"1E-2,", 4},
                                           LengthRow{"+.5", 3}, LengthRow{"5.", 2},
                                           LengthRow{".", 0}, LengthRow{"-", 0}, LengthRow{"", 0},
                                           LengthRow{" 1", 0}, LengthRow{"0x10", 1},
                                           LengthRow{"1,000", 1}, LengthRow{"inf", 0},
                                           LengthRow{"--1", 0}));

TEST(DecimalNumberTest, AcceptsOnlyAWholeNumberWithoutBlanks) {
  for (const TinyNumbers tiny : {TinyNumbers::ReadAsZero, TinyNumbers::Refused}) {
    EXPECT_EQ(DecimalNumber("-0.5", tiny), -0.5);
    EXPECT_EQ(DecimalNumber("+7", tiny), 7.0);
    EXPECT_EQ(DecimalNumber("2.5E2", tiny), 250.0);
    EXPECT_EQ(DecimalNumber(".5", tiny), 0.5);
    EXPECT_EQ(DecimalNumber("1e", tiny), std::nullopt);
    EXPECT_EQ(DecimalNumber(" 1", tiny), std::nullopt);
    EXPECT_EQ(DecimalNumber("1 ", tiny), std::nullopt);
    EXPECT_EQ(DecimalNumber("", tiny), std::nullopt);
    EXPECT_EQ(DecimalNumber("nan", tiny), std::nullopt);
    EXPECT_EQ(DecimalNumber("1e400", tiny), std::nullopt);
    EXPECT_EQ(DecimalNumber("-1e400", tiny), std::nullopt);
  }
}

TEST(DecimalNumberTest, ATinyNumberReadsAsZeroOrIsRefusedAsAsked) {
  EXPECT_EQ(DecimalNumber("1e-400", TinyNumbers::ReadAsZero), 0.0);
  const std::optional<double> negative = DecimalNumber("-1e-400", TinyNumbers::ReadAsZero);
  ASSERT_TRUE(negative.has_value());
  EXPECT_EQ(*negative, 0.0);
  EXPECT_TRUE(std::signbit(*negative));
  // A long run of zeros makes a tiny number without an exponent.
  EXPECT_EQ(DecimalNumber("0." + std::string(400, '0') + "1", TinyNumbers::ReadAsZero), 0.0);
  EXPECT_EQ(DecimalNumber("1e-400", TinyNumbers::Refused), std::nullopt);
  EXPECT_EQ(DecimalNumberValue("1e-400", TinyNumbers::Refused), std::nullopt);
  // Ones too large are refused either way, however many zeros lead them.
  EXPECT_EQ(DecimalNumber("000" + std::string(400, '9'), TinyNumbers::ReadAsZero), std::nullopt);
}

TEST(DecimalNumberTest, FixedDecimalsRoundTheExactBinaryValue) {
  EXPECT_EQ(FixedDecimals(1.005, 2), "1.00");  // 1.005 is 1.00499999... in binary
  EXPECT_EQ(FixedDecimals(1234.5678, 1), "1234.6");
  EXPECT_EQ(FixedDecimals(1.75, 0), "2");
  EXPECT_EQ(FixedDecimals(1.75, -1), "2");
  EXPECT_EQ(FixedDecimals(-0.0001, 2), "-0.00");
  EXPECT_EQ(FixedDecimals(0.1, 30), "0.100000000000000005551115123126");
}

TEST(DecimalNumberTest, FixedDecimalsHaveRoomForAnyDoubleAndAnyNumberOfDecimals) {
  const std::string largest = FixedDecimals(-1.7976931348623157e308, 400);
  EXPECT_EQ(largest.size(), 1 + 309 + 1 + 400u);
  EXPECT_EQ(largest.substr(0, 6), "-17976");
  EXPECT_EQ(largest.substr(largest.size() - 3), "000");
}

}  // namespace
}  // namespace balvestra
