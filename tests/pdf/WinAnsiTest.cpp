#include <gtest/gtest.h>

#include <string>

#include "pdf/WinAnsi.h"

namespace balvestra {
namespace {

TEST(WinAnsiTest, MapsUtf8ToWindows1252) {
  struct Case {
    const char* utf8;
    const char* bytes;
  };
  const Case cases[] = {
      {"ZFW 137,120 lbs", "ZFW 137,120 lbs"},
      {"Zürich Flughafen", "Z\xFCrich Flughafen"},
      {"\u00A0\u00FF", "\xA0\xFF"},  // the ends of Latin-1
      {"5 \u20AC", "5 \x80"},
      {"\u2014 \u2013 \u2026", "\x97 \x96 \x85"},
      {"\u201CA\u201D \u2018b\u2019",
       "\x93"
       "A\x94 \x91"
       "b\x92"},
      {"\u0160\u0161\u017D\u017E\u0178\u0152\u0153\u2122\u2022",
       "\x8A\x9A\x8E\x9E\x9F\x8C\x9C\x99\x95"},
      {"\u0100 \u4E2D \U0001F600", "? ? ?"},  // no place in Windows-1252
      {"\u0081\u008D", "??"},                 // the C1 controls, which it has no place for
      {"a\tb\nc\x7F", "a?b?c?"},              // control characters
      {"\xC3", "?"},                          // cut short
      {"\xC0\xAF \xED\xA0\x80", "?? ???"},    // overlong, a surrogate
      {"\xFF\xFE", "??"},
      {"\xE2\x82", "??"},
  };
  for (const Case& c : cases) EXPECT_EQ(WinAnsiText(c.utf8), c.bytes) << c.utf8;
}

}  // namespace
}  // namespace balvestra
