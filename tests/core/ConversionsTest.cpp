#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <stdexcept>

#include "core/Conversions.h"

namespace balvestra {
namespace {

struct PatternRow {
  double value;
  std::string_view pattern;  // "" for plain text
  const char* text;
  friend void PrintTo(const PatternRow& row, std::ostream* os) {
    *os << row.value << " '" << row.pattern << "'";
  }
};

class ToTextTest : public ::testing::TestWithParam<PatternRow> {};

TEST_P(ToTextTest, PrintsTheDocumentedDigits) {
  const PatternRow& row = GetParam();
  const std::string text =
      row.pattern.empty() ? PlainText(row.value) : FormatPattern(row.value, row.pattern);
  EXPECT_EQ(text, row.text) << row.value << " through '" << row.pattern << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ToTextTest,
    ::testing::Values(PatternRow{150, "", "150"}, PatternRow{2.5, "", "2.5"},
                      PatternRow{7, "000", "007"}, PatternRow{1000, "000", "1000"},
                      PatternRow{8, "00", "08"}, PatternRow{104, "00", "104"},
                      PatternRow{1000, "###,###", "1,000"}, PatternRow{950, "###,###", "950"},
                      PatternRow{0, "###,###", ""}, PatternRow{45.359237, "#,###,##0.##", "45.36"},
                      PatternRow{1000.5, "#,###,##0.##", "1,000.5"},
                      PatternRow{45, "#,###,##0.##", "45."}, PatternRow{0, "#,###,##0.##", "0."}));

INSTANTIATE_TEST_SUITE_P(Beyond, ToTextTest,
                         ::testing::Values(PatternRow{-3, "", "-3"}, PatternRow{-0.0, "", "0"},
                                           PatternRow{0.125, "", "0.125"},
                                           PatternRow{1234567, "###,###", "1,234,567"},
                                           PatternRow{-1500, "###,###", "-1,500"},
                                           PatternRow{0.4, "###,###", ""},
                                           PatternRow{0, "000", "000"}, PatternRow{0, "00", "00"},
                                           PatternRow{152.0F, "000", "152"},
                                           PatternRow{1234567.891, "#,###,##0.##", "1,234,567.89"},
                                           PatternRow{453.59237, "#,###,##0.##", "453.59"},
                                           PatternRow{-0.001, "#,###,##0.##", "0."}));

TEST(FormatPatternTest, RefusesPatternsTheProgramDoesNotUse) {
  EXPECT_THROW(FormatPattern(1, "0.0"), std::invalid_argument);
}

TEST(FormatPatternTest, ZeroTotalFollowedByUnitStartsWithTheBlank) {
  EXPECT_EQ(FormatPattern(0, kPatternPounds) + " lbs", " lbs");
}

struct LeadingRow {
  const char* text;
  double value;
  friend void PrintTo(const LeadingRow& row, std::ostream* os) { *os << '"' << row.text << '"'; }
};

class LeadingValueTest : public ::testing::TestWithParam<LeadingRow> {};

TEST_P(LeadingValueTest, TakesTheLongestLeadingNumber) {
  EXPECT_DOUBLE_EQ(LeadingValue(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LeadingValueTest,
    ::testing::Values(LeadingRow{"12abc", 12}, LeadingRow{"", 0}, LeadingRow{"abc", 0},
                      LeadingRow{" 1 4\t8\n", 148}, LeadingRow{"2.5", 2.5}, LeadingRow{"-1", -1},
                      LeadingRow{"1e3x", 1000}, LeadingRow{"12e", 12}, LeadingRow{".5", 0.5},
                      LeadingRow{"5.", 5}, LeadingRow{"+7", 7}, LeadingRow{"-", 0},
                      LeadingRow{"/home/pilot/Configs.ini", 0}, LeadingRow{"1,000", 1}));

TEST(LeadingValueTest, SaturatesInsteadOfOverflowing) {
  EXPECT_EQ(LeadingValue("1e400"), std::numeric_limits<double>::max());
  EXPECT_EQ(LeadingValue("-1e400"), std::numeric_limits<double>::lowest());
  EXPECT_EQ(LeadingValue("1e-400"), 0);
}

// Overflow and underflow are told apart by the size of the whole number, not
// by the sign of its exponent: long digit runs can hide either.
TEST(ConversionRangeTest, LongDigitRunsOverflowOrUnderflowByTheirSize) {
  const std::string tinyByZeros = "0." + std::string(400, '0') + "1";
  const std::string tinyDespitePlusExponent = "0." + std::string(330, '0') + "1e+5";
  const std::string hugeDespiteMinusExponent = "1" + std::string(400, '0') + "e-1";
  EXPECT_EQ(LeadingValue(tinyByZeros), 0);
  EXPECT_EQ(StrictNumber(tinyByZeros), 0.0);
  EXPECT_EQ(LeadingValue(tinyDespitePlusExponent), 0);
  EXPECT_EQ(StrictNumber(tinyDespitePlusExponent), 0.0);
  EXPECT_EQ(LeadingValue(hugeDespiteMinusExponent), std::numeric_limits<double>::max());
  EXPECT_EQ(StrictNumber(hugeDespiteMinusExponent), std::nullopt);
  EXPECT_EQ(StrictNumber("1e999999999999999999999"), std::nullopt);
  EXPECT_EQ(StrictNumber("1e-999999999999999999999"), 0.0);
}

struct StrictRow {
  const char* text;
  std::optional<double> value;
  friend void PrintTo(const StrictRow& row, std::ostream* os) { *os << '"' << row.text << '"'; }
};

class StrictNumberTest : public ::testing::TestWithParam<StrictRow> {};

TEST_P(StrictNumberTest, AcceptsOnlyAWholeDecimalNumber) {
  EXPECT_EQ(StrictNumber(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StrictNumberTest,
    ::testing::Values(StrictRow{"abc", std::nullopt}, StrictRow{" 12 ", 12},
                      StrictRow{"", std::nullopt}, StrictRow{"   ", std::nullopt},
                      StrictRow{"12abc", std::nullopt}, StrictRow{"2.5", 2.5}, StrictRow{"-5", -5},
                      StrictRow{"1e3", 1000}, StrictRow{"1,000", std::nullopt},
                      StrictRow{"&H10", std::nullopt}, StrictRow{"1 2", std::nullopt},
                      StrictRow{"1e400", std::nullopt}, StrictRow{"\t7\t", 7},
                      StrictRow{".", std::nullopt}, StrictRow{"+.5", 0.5}));

TEST(StrictWholeTest, RoundsHalvesToTheEvenNeighbour) {
  EXPECT_EQ(StrictWhole32("2.5"), 2);
  EXPECT_EQ(StrictWhole32("3.5"), 4);
  EXPECT_EQ(StrictWhole32("-2.5"), -2);
  EXPECT_EQ(StrictWhole32("7.4"), 7);
  EXPECT_EQ(StrictWhole32("7.6"), 8);
}

TEST(StrictWholeTest, FailsOnTextOrValuesBeyond32Bits) {
  EXPECT_EQ(StrictWhole32("abc"), std::nullopt);
  EXPECT_EQ(StrictWhole32(""), std::nullopt);
  EXPECT_EQ(StrictWhole32("2147483647"), 2147483647);
  EXPECT_EQ(StrictWhole32("2147483648"), std::nullopt);
  EXPECT_EQ(StrictWhole32("-2147483648"), -2147483647 - 1);
}

TEST(PlainTextTest, StrictNumberReadsBackWhatPlainTextPrints) {
  for (double value : {0.0, 1.0, -42.0, 2.5, 1e20, 1e-7, 123456.789, 9.999e14, 1e15}) {
    EXPECT_EQ(StrictNumber(PlainText(value)), value) << PlainText(value);
  }
}

}  // namespace
}  // namespace balvestra
