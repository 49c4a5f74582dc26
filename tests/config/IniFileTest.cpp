#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "config/IniFile.h"

namespace balvestra {
namespace {

using namespace std::string_view_literals;

// One file exercising every reading rule; the rows below look values up in it.
constexpr std::string_view kRules =
    "Orphan=before any section\r\n"
    "[Misc]\r\n"
    "NumOfAircraft=3\r\n"
    "  [ 1 ]  \n"
    "Name =  Boeing 737  \n"
    "\tCoach\t=\t148\t\n"
    "Double=\"  spaced  \"\n"
    "Single='x'\n"
    "Mismatched=\"x'\n"
    "LoneQuote=\"\n"
    "  ; Commented=out\n"
    "No equals sign here\n"
    "name=a later duplicate key\n"
    "LoneCR=a\rb\n"
    "Empty=\n"
    "Equation=a=b\n"
    "[MISC]\n"
    "NumOfAircraft=99\n"
    "Extra=belongs to the repeated header\n"
    "[\xC3\x84rger]\n"
    "Key=umlaut section\n"
    "[2]\n"
    "Name=last line without a line break";

struct LookupCase {
  std::string_view section;
  std::string_view key;
  std::optional<std::string_view> value;
};

void PrintTo(const LookupCase& row, std::ostream* out) {
  *out << "[" << row.section << "] " << row.key;
}

class IniFileRulesTest : public ::testing::TestWithParam<LookupCase> {
 protected:
  static const IniFile& Rules() {
    static const IniFile file = IniFile::Parse(kRules);
    return file;
  }
};

TEST_P(IniFileRulesTest, FindsWhatTheRulesSay) {
  const LookupCase& row = GetParam();
  EXPECT_EQ(Rules().Find(row.section, row.key), row.value) << "[" << row.section << "] " << row.key;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, IniFileRulesTest,
    ::testing::Values(
        LookupCase{"Misc", "NumOfAircraft", "3"},
        LookupCase{"mIsC", "numofaircraft", "3"},   // first of two [Misc] headers
        LookupCase{"Misc", "Extra", std::nullopt},  // the repeat adds nothing
        LookupCase{"1", "Name", "Boeing 737"},      // blanks around name, key and value
        LookupCase{"1", "NAME", "Boeing 737"},      // first key wins over "name="
        LookupCase{"1", "Coach", "148"},            // tabs count as blanks
        LookupCase{"1", "Double", "  spaced  "},    // quotes go, what they enclose stays
        LookupCase{"1", "Single", "x"}, LookupCase{"1", "Mismatched", "\"x'"},
        LookupCase{"1", "LoneQuote", "\""}, LookupCase{"1", "Commented", std::nullopt},
        LookupCase{"1", "; Commented", std::nullopt},
        LookupCase{"1", "No equals sign here", std::nullopt},
        LookupCase{"1", "LoneCR", "a\rb"},  // a lone CR does not end a line
        LookupCase{"1", "Empty", ""}, LookupCase{"1", "Equation", "a=b"},
        LookupCase{"\xC3\x84rger", "key", "umlaut section"},
        LookupCase{"\xC3\xA4rger", "Key", std::nullopt},  // only ASCII letters fold
        LookupCase{"2", "Name", "last line without a line break"},
        LookupCase{"", "Orphan", std::nullopt}, LookupCase{"Misc", "Orphan", std::nullopt},
        LookupCase{"3", "Name", std::nullopt}));

TEST(IniFileTest, CountsEachSectionOnce) { EXPECT_EQ(IniFile::Parse(kRules).SectionCount(), 4u); }

TEST(IniFileTest, DecodesTheFileBeforeReadingIt) {
  const IniFile file =
      IniFile::Parse("\xEF\xBB\xBF[Misc]\r\nNumOfAircraft=2\r\n[1]\r\nName=Caf\xE9\r\n");
  EXPECT_EQ(file.Find("Misc", "NumOfAircraft"), "2");
  EXPECT_EQ(file.Find("1", "Name"), "Caf\xC3\xA9");
}

// As editors save "Unicode": UTF-16 with its byte-order mark, either byte order.
TEST(IniFileTest, ReadsAUtf16File) {
  const std::u16string text =
      u"[Misc]\r\nNumOfAircraft=1\r\n[1]\r\nName=D\u00FCsseldorf \U0001F6EB\r\n";
  for (const bool bigEndian : {false, true}) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
      const char high = static_cast<char>(unit >> 8);
      const char low = static_cast<char>(unit & 0xFF);
      bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    const IniFile file = IniFile::Parse(bytes);
    EXPECT_EQ(file.Find("misc", "numofaircraft"), "1") << bigEndian;
    EXPECT_EQ(file.Find("1", "Name"), "D\xC3\xBCsseldorf \xF0\x9F\x9B\xAB") << bigEndian;
  }
}

TEST(IniFileTest, KeepsALoneCarriageReturnAtTheEnd) {
  const IniFile file = IniFile::Parse("[1]\r\nCoach=148\r\nName=Tail\r");
  EXPECT_EQ(file.Find("1", "Coach"), "148");
  EXPECT_EQ(file.Find("1", "Name"), "Tail\r");
}

TEST(IniFileTest, KeepsNulBytesAsOrdinaryCharacters) {
  const IniFile file = IniFile::Parse("[1]\nName=A\0B\n[2\0]\nk=v\n"sv);
  EXPECT_EQ(file.Find("1", "Name"), "A\0B"sv);
  EXPECT_EQ(file.Find("2\0"sv, "k"), "v");
}

TEST(IniFileTest, SurvivesBinaryGarbage) {
  std::mt19937 bytes(20240611);
  std::string garbage(1 << 20, '\0');
  for (char& c : garbage) c = static_cast<char>(bytes() & 0xFF);
  garbage += "\n[Misc]\nNumOfAircraft=7\n";
  const IniFile file = IniFile::Parse(garbage);
  EXPECT_EQ(file.Find("Misc", "NumOfAircraft"), "7");
}

TEST(IniFileTest, HoldsAMillionSections) {
  constexpr int kSections = 1'000'000;
  std::string text;
  text.reserve(kSections * 28);
  for (int i = 1; i <= kSections; ++i) {
    // Appended piece by piece: "[" + std::string trips a false -Wrestrict of GCC 12 at -O2.
    const std::string number = std::to_string(i);
    text.append("[").append(number).append("]\nName=Type ").append(number).append("\n");
  }
  const IniFile file = IniFile::Parse(text);
  EXPECT_EQ(file.SectionCount(), static_cast<std::size_t>(kSections));
  EXPECT_EQ(file.Find("1", "Name"), "Type 1");
  EXPECT_EQ(file.Find("1000000", "Name"), "Type 1000000");
}

TEST(IniFileTest, KeepsEveryOneOfManySectionsApart) {
  // Names that differ only in case, digits or one letter, each given twice:
  // every section answers with its own value and the second copy adds nothing.
  constexpr int kSections = 20'000;
  std::string text;
  for (int copy = 0; copy < 2; ++copy) {
    for (int i = 0; i < kSections; ++i) {
      const std::string name = (i % 2 == 0 ? "Type" : "type") + std::to_string(i);
      text += "[" + name + "]\nValue=" + std::to_string(i + copy * kSections) + "\n";
    }
  }
  const IniFile file = IniFile::Parse(text);
  EXPECT_EQ(file.SectionCount(), static_cast<std::size_t>(kSections));
  for (int i = 0; i < kSections; ++i) {
    ASSERT_EQ(file.Find("TYPE" + std::to_string(i), "value"), std::to_string(i)) << i;
  }
  EXPECT_EQ(file.Find("Type" + std::to_string(kSections), "Value"), std::nullopt);
}

TEST(IniFileTest, AnswersTheSameAfterBeingMoved) {
  // A text this short would sit inside a string object itself: the names and
  // values must not point into the object moved from, which is gone here (the
  // sanitizer build sees any read of it).
  auto source = std::make_unique<IniFile>(IniFile::Parse("[a]\nb=c\n"));
  IniFile moved = std::move(*source);
  source.reset();
  EXPECT_EQ(moved.Find("A", "B"), "c");

  IniFile assigned = IniFile::Parse("[x]\ny=z\n");
  assigned = std::move(moved);
  EXPECT_EQ(assigned.Find("a", "b"), "c");
  EXPECT_EQ(assigned.Find("x", "y"), std::nullopt);
  EXPECT_EQ(IniFile().Find("a", "b"), std::nullopt);
}

TEST(IniFileTest, ReadsAFiftyMegabyteValue) {
  const std::string text = "[1]\nName=" + std::string(50'000'000, 'x') + "\nCoach=148\n";
  const IniFile file = IniFile::Parse(text);
  ASSERT_TRUE(file.Find("1", "Name").has_value());
  EXPECT_EQ(file.Find("1", "Name")->size(), 50'000'000u);
  EXPECT_EQ(file.Find("1", "Coach"), "148");
}

}  // namespace
}  // namespace balvestra
