#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "config/ConfigLookup.h"
#include "config/IniReader.h"
#include "platform/PathText.h"

namespace balvestra::platform {
namespace {

using balvestra::testsupport::TempFolder;

struct PathCase {
  const char* rule;
  std::string utf8;
  std::u16string utf16;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.rule; }

// Each name must reach the file system as these UTF-16 units (Windows' own
// form), not through the ANSI code page, and come back as the same UTF-8.
class Utf8PathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(Utf8PathTest, KeepsEveryCharacterBothWays) {
  const PathCase& c = GetParam();
  const std::filesystem::path path = PathFromUtf8(c.utf8);
  EXPECT_EQ(path.u16string(), c.utf16);
  EXPECT_EQ(PathText(path), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Names, Utf8PathTest,
    ::testing::Values(PathCase{"plain ASCII", "Configs.ini", u"Configs.ini"},
                      PathCase{"Latin letters of code page 1252", "Zo\xC3\xAB Fl\xC3\xBCge",
                               u"Zo\u00EB Fl\u00FCge"},
                      PathCase{"letters outside every Western code page",
                               "\xE6\x9D\xB1\xE4\xBA\xAC", u"\u6771\u4EAC"},
                      PathCase{"a character beyond 16 bits", "\xF0\x9F\x9B\xAB", u"\U0001F6EB"}),
    [](const ::testing::TestParamInfo<PathCase>& row) {
      return "case" + std::to_string(row.index);
    });

// The configuration in a program folder such as C:\Users\Zoë\Flüge: found,
// read, and named correctly in messages.
TEST(NonAsciiFolderTest, ConfigurationInTheFolderIsReadAndNamedInUtf8) {
  const TempFolder temp;
  const std::filesystem::path folder =
      temp.Path() / PathFromUtf8("Zo\xC3\xAB/Fl\xC3\xBCge \xE6\x9D\xB1");
  TempFolder::WriteBytes(folder / "Configs.ini", "[Misc]\nNumOfAircraft=1\n[1]\nName=A320\n");

  IniReader reader(SystemFileSystem(), ConfigFilePath(folder));
  EXPECT_EQ(reader.Find("1", "Name"), std::optional<std::string>("A320"));
  EXPECT_EQ(reader.State(), IniFileState::Readable);
  const std::string text = reader.PathText();
  EXPECT_NE(text.find("Zo\xC3\xAB"), std::string::npos) << text;
  EXPECT_NE(text.find("Fl\xC3\xBCge \xE6\x9D\xB1"), std::string::npos) << text;
  EXPECT_EQ(PathFromUtf8(text), reader.Path());
}

}  // namespace
}  // namespace balvestra::platform
