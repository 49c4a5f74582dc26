#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ConfigFileFixture.h"
#include "config/Catalogue.h"
#include "config/ConfigLookup.h"

namespace balvestra {
namespace {

using fixtures::ConfigFileTest;

TEST(ConfigFilePathTest, IsConfigsIniInTheProgramFolder) {
  // An absolute folder of this system ("/opt/balvestra" has no drive on Windows).
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "balvestra";
  EXPECT_EQ(ConfigFilePath(folder), folder / "Configs.ini");
  const std::filesystem::path relative = ConfigFilePath("bin");
  EXPECT_TRUE(relative.is_absolute());
  EXPECT_EQ(relative.filename(), "Configs.ini");
  EXPECT_EQ(relative.parent_path().filename(), "bin");
}

// What a lookup yields. "<path>" stands for the first 50 characters of the
// configuration file's path.
struct ReadCase {
  const char* what;
  std::string file;
  std::string section;
  std::string key;
  std::string value;
};

void PrintTo(const ReadCase& row, std::ostream* out) { *out << row.what; }

class ReadConfigTest : public ConfigFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadConfigTest, YieldsTheValue) {
  const ReadCase& row = GetParam();
  WriteConfig(row.file);
  const std::string expected = row.value == "<path>" ? CutPath() : row.value;
  EXPECT_EQ(ReadConfig(reader, row.section, row.key), expected) << row.what;
}

std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadConfigTest,
    ::testing::Values(
        ReadCase{"60 characters arrive as 50", "[1]\nName=" + std::string(60, 'N') + "\n", "1",
                 "Name", std::string(50, 'N')},
        ReadCase{"a multi-byte character is not cut",
                 "[1]\nName=" + std::string(49, 'a') +
                     "\xC3\xA9"
                     "bc\n",
                 "1", "Name", std::string(49, 'a') + "\xC3\xA9"},
        ReadCase{"50 two-byte characters fit", "[1]\nName=" + Repeat("\xC3\xA9", 55) + "\n", "1",
                 "Name", Repeat("\xC3\xA9", 50)},
        ReadCase{"blanks around the value", "[1]\nCoach =  148  \n", "1", "Coach", "148"},
        ReadCase{"quoted value", "[1]\nName=\"Boeing 737\"\n", "1", "Name", "Boeing 737"},
        ReadCase{"spaces inside quotes trimmed", "[1]\nName=\"  A320  \"\n", "1", "Name", "A320"},
        ReadCase{"mixed-case names", "[misc]\nnumofaircraft=4\n", "Misc", "NumOfAircraft", "4"},
        ReadCase{"CR LF line ends", "[Misc]\r\nNumOfAircraft=4\r\n", "Misc", "NumOfAircraft", "4"},
        ReadCase{"byte-order mark", "\xEF\xBB\xBF[Misc]\nNumOfAircraft=4\n", "Misc",
                 "NumOfAircraft", "4"},
        ReadCase{"Windows-1252 byte", "[1]\nName=Caf\xE9 Air\n", "1", "Name", "Caf\xC3\xA9 Air"},
        ReadCase{"comment line", "[1]\n;Name=hidden\n", "1", "Name", "<path>"},
        ReadCase{"duplicate key", "[1]\nName=first\nName=second\n", "1", "Name", "first"},
        ReadCase{"duplicate section", "[1]\nName=first\n[1]\nName=second\nCoach=9\n", "1", "Coach",
                 "<path>"},
        ReadCase{"missing section", "[1]\nName=A320\n", "2", "Name", "<path>"},
        ReadCase{"missing key", "[1]\nName=A320\n", "1", "First", "<path>"},
        ReadCase{"section given as text", "[12]\nName=A380\n", "12", "Name", "A380"}));

TEST_F(ConfigFileTest, MissingFileYieldsThePath) {
  EXPECT_GT(PathText().size(), 50u);
  EXPECT_EQ(ReadConfig(reader, "Misc", "NumOfAircraft"), CutPath());
}

TEST_F(ConfigFileTest, EmptyValueYieldsNothing) {
  WriteConfig("[1]\nName=\nCoach=\"\"\nFirst=   \n");
  EXPECT_EQ(ReadConfig(reader, "1", "Name"), std::nullopt);
  EXPECT_EQ(ReadConfig(reader, "1", "Coach"), std::nullopt);
  EXPECT_EQ(ReadConfig(reader, "1", "First"), std::nullopt);
  EXPECT_EQ(ReadConfig(reader, "1", "Business"), CutPath());
}

TEST(SectionNameTest, IsTheNumberAsPlainText) {
  EXPECT_EQ(SectionName(1), "1");
  EXPECT_EQ(SectionName(10000), "10000");
}

}  // namespace
}  // namespace balvestra
