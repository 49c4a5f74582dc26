#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "core/Utf8.h"

namespace balvestra {
namespace {

struct CutCase {
  std::string_view text;
  std::size_t maxCharacters;
  std::string_view first;
};

void PrintTo(const CutCase& row, std::ostream* out) {
  *out << '"' << row.text << "\" to " << row.maxCharacters;
}

class FirstCharactersTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(FirstCharactersTest, CutsAtCharacterBoundaries) {
  EXPECT_EQ(FirstCharacters(GetParam().text, GetParam().maxCharacters), GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstCharactersTest,
    ::testing::Values(CutCase{"abcdef", 3, "abc"}, CutCase{"abc", 3, "abc"},
                      CutCase{"abc", 50, "abc"}, CutCase{"abc", 0, ""}, CutCase{"", 5, ""},
                      // Two-, three- and four-byte characters count as one each.
                      CutCase{"\xC3\xA9\xC3\xA9\xC3\xA9", 2, "\xC3\xA9\xC3\xA9"},
                      CutCase{"a\xE2\x82\xAC"
                              "b",
                              2, "a\xE2\x82\xAC"},
                      CutCase{"\xF0\x9F\x9B\xAB\xF0\x9F\x9B\xAB", 1, "\xF0\x9F\x9B\xAB"}));

TEST(CharacterCountTest, CountsCodePointsNotBytes) {
  EXPECT_EQ(CharacterCount(""), 0u);
  EXPECT_EQ(CharacterCount("B737"), 4u);
  EXPECT_EQ(CharacterCount("Caf\xC3\xA9 \xE2\x82\xAC\xF0\x9F\x9B\xAB"), 7u);
}

}  // namespace
}  // namespace balvestra
