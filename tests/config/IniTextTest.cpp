#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "config/IniText.h"

namespace balvestra {
namespace {

using namespace std::string_view_literals;

struct DecodeCase {
  const char* what;
  std::string_view bytes;
  std::string_view text;
};

void PrintTo(const DecodeCase& row, std::ostream* out) { *out << row.what; }

class DecodeIniTextTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeIniTextTest, DecodesAsExpected) {
  EXPECT_EQ(DecodeIniText(GetParam().bytes), GetParam().text) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeIniTextTest,
    ::testing::Values(
        DecodeCase{"plain ASCII kept", "[1]\r\nName=A320", "[1]\r\nName=A320"},
        DecodeCase{"byte-order mark skipped", "\xEF\xBB\xBF[Misc]", "[Misc]"},
        DecodeCase{"valid UTF-8 kept", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9B\xAB",
                   "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9B\xAB"},
        DecodeCase{"Windows-1252 e acute", "Caf\xE9", "Caf\xC3\xA9"},
        DecodeCase{"Windows-1252 euro and quotes", "\x80\x93x\x94",
                   "\xE2\x82\xAC\xE2\x80\x9Cx\xE2\x80\x9D"},
        DecodeCase{"undefined 1252 bytes become controls", "\x81\x8D\x8F\x90\x9D",
                   "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        DecodeCase{"one bad byte makes the whole file 1252", "\xC3\xA9 \xE9",
                   "\xC3\x83\xC2\xA9 \xC3\xA9"},
        DecodeCase{"overlong form is not UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        DecodeCase{"surrogate is not UTF-8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        DecodeCase{"beyond U+10FFFF is not UTF-8", "\xF4\x90\x80\x80",
                   "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
        DecodeCase{"sequence cut off at the end", "ab\xC3", "ab\xC3\x83"},
        DecodeCase{"mark skipped before a 1252 file", "\xEF\xBB\xBFx\xE9", "x\xC3\xA9"},
        DecodeCase{"NUL bytes kept", "a\0b"sv, "a\0b"sv}));

}  // namespace
}  // namespace balvestra
