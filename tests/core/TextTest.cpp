#include <gtest/gtest.h>

#include <string_view>

#include "core/Text.h"

namespace balvestra {
namespace {

TEST(TextTest, TrimsOnlyTheGivenCharactersAtTheEnds) {
  EXPECT_EQ(TrimBlanks(" \t a b \t"), "a b");
  EXPECT_EQ(Trim("  148  ", " "), "148");
  EXPECT_EQ(Trim("\t148\t", " "), "\t148\t");
  EXPECT_EQ(TrimBlanks(" \t "), "");
  EXPECT_EQ(TrimBlanks(""), "");
  EXPECT_EQ(TrimBlanks("\r\n x \r\n"), "\r\n x \r\n");
  EXPECT_EQ(Trim("\r\n x \t\r\n", kBlanksAndLineEnds), "x");
  EXPECT_EQ(TrimEnd(" x \t\r\n", kBlanksAndLineEnds), " x");
  EXPECT_EQ(TrimEnd(" \r\n", kBlanksAndLineEnds), "");
}

// The INI reader turns a trimmed view back into a span of the line: what is
// left of an all-blank text must still lie inside it, at its end.
TEST(TextTest, AnAllTrimmedTextLeavesAnEmptyViewAtItsEnd) {
  constexpr std::string_view blanks = " \t ";
  EXPECT_EQ(TrimBlanks(blanks).data(), blanks.data() + blanks.size());
  EXPECT_EQ(TrimEnd(blanks, kBlanks).data(), blanks.data());
  EXPECT_EQ(TrimControlsAndSpaces(blanks).data(), blanks.data() + blanks.size());
}

TEST(TextTest, ControlsAndSpacesAreTheBytesUpToTheSpace) {
  constexpr std::string_view framed("\0\x01\n\x1f 12\xC3\xA9\x7f \r\0", 13);
  EXPECT_EQ(TrimControlsAndSpaces(framed), "12\xC3\xA9\x7f");
  EXPECT_EQ(TrimControlsAndSpaces("\xA0x\xA0"), "\xA0x\xA0");
  EXPECT_EQ(TrimControlsAndSpaces("\t\n "), "");
}

}  // namespace
}  // namespace balvestra
