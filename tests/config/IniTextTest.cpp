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
        DecodeCase{"one bad byte makes its whole line 1252", "\xC3\xA9 \xE9",
                   "\xC3\x83\xC2\xA9 \xC3\xA9"},
        DecodeCase{"a 1252 comment leaves the UTF-8 lines around it",
                   "Name=D\xC3\xBCsseldorf\r\n; M\xFCnchen\r\nName=K\xC3\xB6ln",
                   "Name=D\xC3\xBCsseldorf\r\n; M\xC3\xBCnchen\r\nName=K\xC3\xB6ln"},
        DecodeCase{"a lone CR does not end the line that is 1252", "\xC3\xA9\r\xE9\n\xC3\xA9",
                   "\xC3\x83\xC2\xA9\r\xC3\xA9\n\xC3\xA9"},
        DecodeCase{"a sequence cut by a line feed is 1252 on both sides", "a\xE2\x82\n\xAC",
                   "a\xC3\xA2\xE2\x80\x9A\n\xC2\xAC"},
        DecodeCase{"1252 first line, UTF-8 last line", "\xE9\n\xC3\xA9\n", "\xC3\xA9\n\xC3\xA9\n"},
        DecodeCase{"overlong form is not UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        DecodeCase{"surrogate is not UTF-8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        DecodeCase{"beyond U+10FFFF is not UTF-8", "\xF4\x90\x80\x80",
                   "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
        DecodeCase{"sequence cut off at the end", "ab\xC3", "ab\xC3\x83"},
        DecodeCase{"mark skipped before a 1252 file", "\xEF\xBB\xBFx\xE9", "x\xC3\xA9"},
        DecodeCase{"NUL bytes kept", "a\0b"sv, "a\0b"sv},
        DecodeCase{"UTF-16 LE", "\xFF\xFE[\0M\0\xE9\0]\0\r\0\n\0\xAC\x20"sv,
                   "[M\xC3\xA9]\r\n\xE2\x82\xAC"},
        DecodeCase{"UTF-16 BE", "\xFE\xFF\0[\0M\0\xE9\0]\0\n\x20\xAC"sv,
                   "[M\xC3\xA9]\n\xE2\x82\xAC"},
        DecodeCase{"UTF-16 surrogate pair", "\xFF\xFE\x3D\xD8\xEB\xDE"sv, "\xF0\x9F\x9B\xAB"},
        DecodeCase{"UTF-16 high surrogate alone", "\xFF\xFE\x3D\xD8x\0"sv, "\xEF\xBF\xBDx"},
        DecodeCase{"UTF-16 high surrogate at the end", "\xFF\xFEx\0\x3D\xD8"sv, "x\xEF\xBF\xBD"},
        DecodeCase{"UTF-16 low surrogate alone", "\xFE\xFF\xDE\xEB\0x"sv, "\xEF\xBF\xBDx"},
        DecodeCase{"UTF-16 two high surrogates, then a pair", "\xFF\xFE\x3D\xD8\x3D\xD8\xEB\xDE"sv,
                   "\xEF\xBF\xBD\xF0\x9F\x9B\xAB"},
        DecodeCase{"UTF-16 odd byte at the end", "\xFF\xFEx\0y"sv, "x\xEF\xBF\xBD"},
        DecodeCase{"UTF-16 NUL kept",
                   "\xFF\xFE"
                   "a\0\0\0b\0"sv,
                   "a\0b"sv},
        DecodeCase{"UTF-16 mark alone", "\xFF\xFE", ""},
        DecodeCase{"UTF-16 mark only at the start", "x\xFF\xFEy", "x\xC3\xBF\xC3\xBEy"}));

// The in-place overload must agree with the copying one, whether it can keep
// the buffer or not.
TEST(DecodeIniTextOwnedTest, AgreesWithTheCopyingDecode) {
  for (const std::string_view bytes :
       {"[1]\nName=A320\n"sv, "\xEF\xBB\xBF[1]\n"sv, "\xEF\xBB\xBF\xE9\n\xC3\xA9"sv,
        "\xFF\xFEx\0"sv, "\xFE\xFF\0x"sv, ""sv}) {
    EXPECT_EQ(DecodeIniText(std::string(bytes)), DecodeIniText(bytes));
  }
}

}  // namespace
}  // namespace balvestra
