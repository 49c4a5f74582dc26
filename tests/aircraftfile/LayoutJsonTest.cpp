#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "AircraftSamples.h"
#include "aircraftfile/LayoutJson.h"

namespace balvestra {
namespace {

constexpr std::string_view kPath = "SimObjects/Airplanes/Balvestra Twin/model/flight_model.cfg";

// Shaped as the package tool writes it, with an entry that must stay as it is
// on both sides of the one for the file.
const std::string kLayout =
    "{\r\n"
    "  \"content\": [\r\n"
    "    {\r\n"
    "      \"path\": \"SimObjects/Airplanes/Balvestra Twin/aircraft.cfg\",\r\n"
    "      \"size\": 5120,\r\n"
    "      \"date\": 133500000000000000\r\n"
    "    },\r\n"
    "    {\r\n"
    "      \"path\": \"SimObjects/Airplanes/Balvestra Twin/model/flight_model.cfg\",\r\n"
    "      \"size\": 20480,\r\n"
    "      \"date\": 133512345678901234\r\n"
    "    },\r\n"
    "    {\r\n"
    "      \"path\": \"SimObjects/Airplanes/Balvestra Twin/model/flight_model.cfg.bak\",\r\n"
    "      \"size\": 20480,\r\n"
    "      \"date\": 133512345678901234\r\n"
    "    }\r\n"
    "  ]\r\n"
    "}\r\n";

TEST(LayoutJsonTest, ReplacesOnlyTheTwoNumbersOfTheEntry) {
  const Result<std::vector<LayoutNumbers>> scan = ScanLayout(kLayout, kPath);
  ASSERT_TRUE(scan.ok()) << scan.message();
  ASSERT_EQ(scan->size(), 1u);
  const std::string expected = samples::Replaced(
      kLayout,
      "flight_model.cfg\",\r\n      \"size\": 20480,\r\n      \"date\": 133512345678901234",
      "flight_model.cfg\",\r\n      \"size\": 20517,\r\n      \"date\": 133600000000000007");
  EXPECT_EQ(WithLayoutNumbers(kLayout, *scan, 20517, 133600000000000007), expected);
}

TEST(LayoutJsonTest, MatchesThePathAsWindowsDoes) {
  const std::string layout =
      "\xEF\xBB\xBF{\"content\":[{\"date\":1,\"path\":\"simobjects\\/AIRPLANES\\\\Balvestra "
      "Twin/model/FLIGHT_MODEL.CFG\",\"size\":2,\"x\":[1,{\"y\":null}]}],\"revision\":\"\\u00e9\"}";
  const Result<std::vector<LayoutNumbers>> scan = ScanLayout(layout, kPath);
  ASSERT_TRUE(scan.ok()) << scan.message();
  ASSERT_EQ(scan->size(), 1u);
  EXPECT_EQ(WithLayoutNumbers(layout, *scan, 345, 6789),
            samples::Replaced(samples::Replaced(layout, "\"date\":1", "\"date\":6789"),
                              "\"size\":2", "\"size\":345"));
}

TEST(LayoutJsonTest, AFileItDoesNotListIsNoMatter) {
  const Result<std::vector<LayoutNumbers>> scan =
      ScanLayout(kLayout, "SimObjects/Airplanes/Other/flight_model.cfg");
  ASSERT_TRUE(scan.ok());
  EXPECT_TRUE(scan->empty());
}

struct ShapeCase {
  const char* rule;
  std::string json;
  std::string why;
};

void PrintTo(const ShapeCase& row, std::ostream* out) { *out << row.rule; }

class LayoutJsonShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(LayoutJsonShapeTest, RefusesWhatIsNotOfThatShape) {
  const Result<std::vector<LayoutNumbers>> scan = ScanLayout(GetParam().json, kPath);
  ASSERT_FALSE(scan.ok());
  EXPECT_EQ(scan.message(), GetParam().why);
}

const std::string kEntry =
    "\"path\":\"SimObjects/Airplanes/Balvestra Twin/model/flight_model.cfg\"";

INSTANTIATE_TEST_SUITE_P(
    Shapes, LayoutJsonShapeTest,
    ::testing::Values(
        ShapeCase{"empty", "", "it does not begin with \"{\""},
        ShapeCase{"a list", "[]", "it does not begin with \"{\""},
        ShapeCase{"no content", "{\"files\":[]}", "it has no \"content\" list"},
        ShapeCase{"content not a list", "{\"content\":{}}",
                  "its \"content\" is not a list (at byte 11)"},
        ShapeCase{"an entry not an object", "{\"content\":[1]}",
                  "an entry of its \"content\" is not an object (at byte 12)"},
        ShapeCase{"cut off", "{\"content\":[{" + kEntry, "\"}\" is missing (at byte 80)"},
        ShapeCase{"more after the end", "{\"content\":[]} x",
                  "there is more after its closing \"}\""},
        ShapeCase{"the size in quotes",
                  "{\"content\":[{" + kEntry + ",\"size\":\"5\",\"date\":1}]}",
                  "the entry for \"SimObjects/Airplanes/Balvestra Twin/model/flight_model.cfg\" "
                  "has no single whole-number size and date (at byte 101)"},
        ShapeCase{"no date", "{\"content\":[{" + kEntry + ",\"size\":5}]}",
                  "the entry for \"SimObjects/Airplanes/Balvestra Twin/model/flight_model.cfg\" "
                  "has no single whole-number size and date (at byte 90)"},
        ShapeCase{"a broken number elsewhere", "{\"content\":[],\"v\":1.}",
                  "a number has no digits after its point (at byte 20)"},
        ShapeCase{"a control character in a text", "{\"content\":[],\"v\":\"a\tb\"}",
                  "a text holds a control character (at byte 20)"},
        ShapeCase{"a deep nest",
                  "{\"content\":[],\"x\":" + std::string(300, '[') + std::string(300, ']') + "}",
                  "it nests too deeply (at byte 218)"}));

TEST(LayoutJsonTest, DatesAreWindowsFileTimes) {
  EXPECT_EQ(FileTimeOf(0), 116444736000000000u);
  // 2024-06-11 12:00:00.1234567 UTC
  EXPECT_EQ(FileTimeOf(1718107200'123456789), 133625808001234567u);
}

}  // namespace
}  // namespace balvestra
