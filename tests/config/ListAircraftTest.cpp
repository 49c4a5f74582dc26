#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ConfigFileFixture.h"
#include "config/Catalogue.h"

namespace balvestra {
namespace {

using fixtures::ConfigFileTest;
using ::testing::AllOf;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr std::string_view kThreeTypes =
    "[1]\nName=Airbus A320\nFirst=0\nBusiness=12\nCoach=138\n"
    "[2]\nName=Boeing 737\nFirst=0\nBusiness=16\nCoach=144\n"
    "[3]\nName=Airbus A320\nFirst=8\nBusiness=0\nCoach=150\n";

// The combo list for a NumOfAircraft value; "<path>" stands for the first 50
// characters of the file's path, which a missing section yields as its name.
struct ListCase {
  const char* count;
  std::vector<std::string> entries;
};

void PrintTo(const ListCase& row, std::ostream* out) { *out << "NumOfAircraft=" << row.count; }

class ListAircraftCountTest : public ConfigFileTest,
                              public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListAircraftCountTest, ListsTheNamesOfSectionsOneToN) {
  WriteConfig("[Misc]\nNumOfAircraft=" + std::string(GetParam().count) + "\n" +
              std::string(kThreeTypes));
  std::vector<std::string> expected = GetParam().entries;
  for (std::string& entry : expected) {
    if (entry == "<path>") entry = CutPath();
  }

  const AircraftListing listing = ListAircraft(reader);

  EXPECT_THAT(listing.names, ElementsAreArray(expected));
  EXPECT_THAT(listing.messages, IsEmpty());
  EXPECT_FALSE(listing.emptyValue);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ListAircraftCountTest,
    ::testing::Values(ListCase{"0", {}}, ListCase{"-3", {}}, ListCase{"0.5", {}},
                      ListCase{"1", {"Airbus A320"}},
                      // In order, duplicates kept.
                      ListCase{"3", {"Airbus A320", "Boeing 737", "Airbus A320"}},
                      ListCase{" 3 ", {"Airbus A320", "Boeing 737", "Airbus A320"}},
                      ListCase{"2.5", {"Airbus A320", "Boeing 737"}},
                      // Single precision: 2.9999999999 is 3.
                      ListCase{"2.9999999999", {"Airbus A320", "Boeing 737", "Airbus A320"}},
                      ListCase{"5",
                               {"Airbus A320", "Boeing 737", "Airbus A320", "<path>", "<path>"}}));

TEST_F(ConfigFileTest, HugeCountListsTheFirstTenThousandWithAMessage) {
  WriteConfig("[Misc]\nNumOfAircraft=1000000000\n" + std::string(kThreeTypes));

  const AircraftListing listing = ListAircraft(reader);

  ASSERT_EQ(listing.names.size(), static_cast<std::size_t>(kMaxListedAircraft));
  EXPECT_EQ(listing.names[1], "Boeing 737");
  EXPECT_EQ(listing.names.back(), CutPath());
  ASSERT_EQ(listing.messages.size(), 1u);
  EXPECT_THAT(listing.messages[0],
              AllOf(HasSubstr("asks for 1000000000 aircraft"), HasSubstr("first 10,000")));
  EXPECT_FALSE(listing.emptyValue);
}

TEST_F(ConfigFileTest, CountBeyondSinglePrecisionIsBoundedToo) {
  WriteConfig("[Misc]\nNumOfAircraft=1e39\n" + std::string(kThreeTypes));
  const AircraftListing listing = ListAircraft(reader);
  EXPECT_EQ(listing.names.size(), static_cast<std::size_t>(kMaxListedAircraft));
  EXPECT_EQ(listing.messages.size(), 1u);
}

TEST_F(ConfigFileTest, CountJustAboveTheBoundIsCapped) {
  WriteConfig("[Misc]\nNumOfAircraft=10001\n" + std::string(kThreeTypes));
  const AircraftListing listing = ListAircraft(reader);
  EXPECT_EQ(listing.names.size(), static_cast<std::size_t>(kMaxListedAircraft));
  EXPECT_EQ(listing.messages.size(), 1u);
}

TEST_F(ConfigFileTest, CountAtTheBoundListsWithoutAMessage) {
  WriteConfig("[Misc]\nNumOfAircraft=10000\n" + std::string(kThreeTypes));
  const AircraftListing listing = ListAircraft(reader);
  EXPECT_EQ(listing.names.size(), static_cast<std::size_t>(kMaxListedAircraft));
  EXPECT_THAT(listing.messages, IsEmpty());
}

// A NumOfAircraft that cannot be used: one message naming the file and the
// fault, an empty list, and the program goes on.
struct UnusableCountCase {
  const char* what;
  enum class Setup { NoFile, Folder, File } setup;
  std::string file;
  std::string phrase;  // what the message must say about the fault
};

void PrintTo(const UnusableCountCase& row, std::ostream* out) { *out << row.what; }

class UnusableCountTest : public ConfigFileTest,
                          public ::testing::WithParamInterface<UnusableCountCase> {
 protected:
  void Prepare() {
    const UnusableCountCase& row = GetParam();
    if (row.setup == UnusableCountCase::Setup::Folder) {
      std::filesystem::create_directories(configFile);
    } else if (row.setup == UnusableCountCase::Setup::File) {
      WriteConfig(row.file);
    }
  }
};

TEST_P(UnusableCountTest, ShowsOneMessageNamingTheFileAndListsNothing) {
  Prepare();

  const AircraftListing listing = ListAircraft(reader);

  EXPECT_THAT(listing.names, IsEmpty());
  ASSERT_EQ(listing.messages.size(), 1u) << GetParam().what;
  EXPECT_THAT(listing.messages[0],
              AllOf(HasSubstr(PathText()), HasSubstr(GetParam().phrase), HasSubstr("\r\n")))
      << GetParam().what;
  EXPECT_FALSE(listing.emptyValue);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnusableCountTest,
    ::testing::Values(
        UnusableCountCase{"no file", UnusableCountCase::Setup::NoFile, "", "is missing"},
        UnusableCountCase{"a folder", UnusableCountCase::Setup::Folder, "",
                          "is a folder, not a file"},
        UnusableCountCase{"no [Misc]", UnusableCountCase::Setup::File, "[1]\nName=A320\n",
                          "has no NumOfAircraft in its [Misc] section"},
        UnusableCountCase{"no key", UnusableCountCase::Setup::File, "[Misc]\nCount=3\n",
                          "has no NumOfAircraft in its [Misc] section"},
        UnusableCountCase{"text", UnusableCountCase::Setup::File, "[Misc]\nNumOfAircraft=ten\n",
                          "is \"ten\", which is not a usable number"},
        UnusableCountCase{"hexadecimal", UnusableCountCase::Setup::File,
                          "[Misc]\nNumOfAircraft=0x10\n", "is \"0x10\""},
        UnusableCountCase{"beyond double", UnusableCountCase::Setup::File,
                          "[Misc]\nNumOfAircraft=1e400\n", "is \"1e400\""}));

TEST_F(ConfigFileTest, EmptyNameEndsTheListing) {
  WriteConfig("[Misc]\nNumOfAircraft=3\n[1]\nName=A320\n[2]\nName=\n[3]\nName=B737\n");

  const AircraftListing listing = ListAircraft(reader);

  EXPECT_THAT(listing.names, ElementsAreArray({"A320"}));
  EXPECT_THAT(listing.messages, IsEmpty());
  ASSERT_TRUE(listing.emptyValue);
  EXPECT_EQ(listing.emptyValue->section, "2");
  EXPECT_EQ(listing.emptyValue->key, "Name");
}

TEST_F(ConfigFileTest, EmptyCountEndsTheProgramBeforeListing) {
  WriteConfig("[Misc]\nNumOfAircraft=\n[1]\nName=A320\n");
  const AircraftListing listing = ListAircraft(reader);
  EXPECT_THAT(listing.names, IsEmpty());
  ASSERT_TRUE(listing.emptyValue);
  EXPECT_EQ(listing.emptyValue->section, "Misc");
  EXPECT_EQ(listing.emptyValue->key, "NumOfAircraft");
}

TEST_F(ConfigFileTest, ControlCharactersInANameAreListedAsBlanks) {
  WriteConfig(
      "[Misc]\nNumOfAircraft=3\n[1]\nName=Boeing\t737\n[2]\nName=A\rB\x01"
      "C\x7F\n"
      "[3]\nName=Caf\xC3\xA9\xC2\x85 Jet\n");
  EXPECT_THAT(ListAircraft(reader).names,
              ElementsAreArray({"Boeing 737", "A B C ", "Caf\xC3\xA9  Jet"}));
}

}  // namespace
}  // namespace balvestra
