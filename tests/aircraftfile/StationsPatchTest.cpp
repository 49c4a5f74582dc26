#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "AircraftSamples.h"
#include "SampleLoads.h"
#include "aircraftfile/StationsPatch.h"

namespace balvestra {
namespace {

using samples::kMsfsWrites;
using samples::MsfsAfter;
using samples::Planned;
using samples::Replaced;

struct PatchCase {
  const char* rule;
  std::string bytes;
  std::vector<StationWrite> writes;
  std::string expected;  // the file afterwards, made from a copy by plain text edits
};

void PrintTo(const PatchCase& row, std::ostream* out) { *out << row.rule; }

class StationsPatchTest : public ::testing::TestWithParam<PatchCase> {};

TEST_P(StationsPatchTest, ChangesTheWeightsAndNoOtherByte) {
  const PatchCase& row = GetParam();
  const Result<StationsPatch> patch = PatchStations(ParseAircraftFile(row.bytes), row.writes);
  ASSERT_TRUE(patch) << patch.message();
  EXPECT_EQ(patch->bytes, row.expected);
  EXPECT_EQ(patch->stations, row.writes.size());
}

const std::vector<StationWrite> kFsxWrites = {
    Planned("station_load.2 = 0.0, 30.0, 0.0, 0.0", 2040),
    Planned("station_load.3 = 0.0, 5.0, 0.0, 0.0", 12750),
    Planned("station_load.4 = 0.0, -25.0, 0.0, 0.0", 12750.25),
    Planned("station_load.5 = 0.0, 18.0, 0.0, -4.0", 1800),
    Planned("station_load.6 = 0.0, -30.0, 0.0, -4.0", 2400.5),
};

std::string FsxAfter(std::string_view original) {
  std::string text = Replaced(original, "station_load.2 = 0.0,", "station_load.2 = 2040.0,");
  text = Replaced(text, "station_load.3 = 0.0,", "station_load.3 = 12750.0,");
  text = Replaced(text, "station_load.4 = 0.0,", "station_load.4 = 12750.2,");
  text = Replaced(text, "station_load.5 = 0.0,", "station_load.5 = 1800.0,");
  return Replaced(text, "station_load.6 = 0.0,", "station_load.6 = 2400.5,");
}

const std::string kMsfs1252 = Replaced(samples::kMsfs, "Aft hold", "Soute arri\xE8re \x96 vrac");

INSTANTIATE_TEST_SUITE_P(
    Files, StationsPatchTest,
    ::testing::Values(
        PatchCase{"FSX form, the file's own decimals", std::string(samples::kFsx), kFsxWrites,
                  FsxAfter(samples::kFsx)},
        PatchCase{"MSFS form: quotes, spacing, comments and case kept", std::string(samples::kMsfs),
                  kMsfsWrites, MsfsAfter(samples::kMsfs)},
        PatchCase{"CR LF and a byte-order mark kept",
                  samples::WithBom(samples::WithCrLf(samples::kMsfs)), kMsfsWrites,
                  samples::WithBom(samples::WithCrLf(MsfsAfter(samples::kMsfs)))},
        PatchCase{"CR line ends kept", Replaced(samples::WithCrLf(samples::kMsfs), "\r\n", "\r"),
                  kMsfsWrites,
                  Replaced(samples::WithCrLf(MsfsAfter(samples::kMsfs)), "\r\n", "\r")},
        PatchCase{
            "a Windows-1252 file stays Windows-1252, its plan line being UTF-8",
            kMsfs1252,
            {Planned("station_load.7 = 0, -20.0, 0.0, -3.0, Soute arri\xC3\xA8re \xE2\x80\x93 "
                     "vrac, 0",
                     931)},
            Replaced(kMsfs1252, "station_load.7 = 0,", "station_load.7 = 931,")},
        PatchCase{"blanks around a plan line do not count, nor does the plan's own weight",
                  std::string(samples::kFsx),
                  {Planned("  station_load.2 = 1234.567, 30.0, 0.0, 0.0\t", 2040)},
                  Replaced(samples::kFsx, "station_load.2 = 0.0,", "station_load.2 = 2040.0,")},
        PatchCase{
            "a station listed twice that the plan does not use is no matter",
            std::string(samples::kFsx) + "[WEIGHT_AND_BALANCE]\nstation_load.6 = 0, 1, 2, 3\n",
            {Planned("station_load.2 = 0.0, 30.0, 0.0, 0.0", 2040)},
            Replaced(samples::kFsx, "station_load.2 = 0.0,", "station_load.2 = 2040.0,") +
                "[WEIGHT_AND_BALANCE]\nstation_load.6 = 0, 1, 2, 3\n"},
        // A weight written with every one of its hundreds of decimals.
        PatchCase{"a weight with 396 decimals in the file keeps them all",
                  Replaced(samples::kFsx, "station_load.2 = 0.0,",
                           "station_load.2 = 0." + std::string(396, '0') + ","),
                  {Planned("station_load.2 = 0.0, 30.0, 0.0, 0.0", 2040)},
                  Replaced(samples::kFsx, "station_load.2 = 0.0,",
                           "station_load.2 = 2040." + std::string(396, '0') + ",")}));

struct RefusalCase {
  const char* rule;
  std::string bytes;
  std::vector<StationWrite> writes;
  std::vector<std::string> problems;  // each paragraph after the first
};

void PrintTo(const RefusalCase& row, std::ostream* out) { *out << row.rule; }

class StationsPatchRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(StationsPatchRefusalTest, WritesNothingAndSaysWhichStationDiffersAndHow) {
  const RefusalCase& row = GetParam();
  AircraftFile file = ParseAircraftFile(row.bytes);
  file.path = "/sim/Twin/aircraft.cfg";
  const Result<StationsPatch> patch = PatchStations(file, row.writes);
  ASSERT_FALSE(patch);
  std::string expected =
      "Nothing was written into \"/sim/Twin/aircraft.cfg\": its stations do not match the "
      "station plan of this aircraft in Configs.ini. Is it the file of another aircraft, or was "
      "it changed since the plan was made?";
  for (const std::string& problem : row.problems) expected += "\n\n" + problem;
  EXPECT_EQ(patch.message(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StationsPatchRefusalTest,
    ::testing::Values(
        RefusalCase{"an arm differs",
                    std::string(samples::kFsx),
                    {Planned("station_load.2 = 0.0, 30.0, 0.0, 0.0", 2040),
                     Planned("station_load.3 = 0.0, 5.5, 0.0, 1.0", 2040)},
                    {"station_load.3 differs from the plan in the longitudinal arm and the "
                     "vertical arm:\n  file: station_load.3 = 0.0, 5.0, 0.0, 0.0\n"
                     "  plan: station_load.3 = 0.0, 5.5, 0.0, 1.0"}},
        RefusalCase{"the name differs (another aircraft's file)",
                    std::string(samples::kMsfs),
                    {Planned("station_load.3 = 0.000, 5.0, 0.0, 3.0, Forward cabin, 0", 90)},
                    {"station_load.3 differs from the plan in the name:\n"
                     "  file: station_load.3   =   0.000 ,  5.0, 0.0, 3.0, Forward economy, 0\n"
                     "  plan: station_load.3 = 0.000, 5.0, 0.0, 3.0, Forward cabin, 0"}},
        RefusalCase{"only the way it is written differs",
                    std::string(samples::kMsfs),
                    {Planned("station_load.4 = 0, -12.0, 0.0, 3.0, Aft economy, 0", 90)},
                    {"station_load.4 differs from the plan in how it is written (blanks, figures, "
                     "type code or comment):\n"
                     "  file: station_load.4 = 0, -12.0, 0.0, 3.0, Aft economy, 0 // rows 14-26\n"
                     "  plan: station_load.4 = 0, -12.0, 0.0, 3.0, Aft economy, 0"}},
        RefusalCase{"a station missing; one listed twice; one unreadable",
                    Replaced(samples::kFsx, "station_load.6 = 0.0, -30.0, 0.0, -4.0\n",
                             "station_load.6 = 0.0, -30.0, 0.0, -4.0\n"
                             "station_load.5 = 0.0, 19.0, 0.0, -4.0\n"
                             "station_load.7 = 0.0, -31.0, 0.0\n"),
                    {Planned("station_load.9 = 0.0, 5.0, 0.0, 0.0", 1),
                     Planned("station_load.5 = 0.0, 18.0, 0.0, -4.0", 1),
                     Planned("station_load.7 = 0.0, -31.0, 0.0, -4.0", 1)},
                    {"The file has no station_load.9:\n  plan: station_load.9 = 0.0, 5.0, 0.0, 0.0",
                     "The file lists station_load.5 2 times, so it is not clear which line the "
                     "simulator uses:\n  file: station_load.5 = 0.0, 18.0, 0.0, -4.0\n"
                     "  file: station_load.5 = 0.0, 19.0, 0.0, -4.0",
                     "station_load.7 cannot be read in the file (it has fewer than four fields "
                     "after \"=\"):\n  file: station_load.7 = 0.0, -31.0, 0.0\n"
                     "  plan: station_load.7 = 0.0, -31.0, 0.0, -4.0"}},
        RefusalCase{
            "a new weight that is no weight: negative, not finite, absurd",
            std::string(samples::kFsx),
            {{"station_load.2 = 0.0, 30.0, 0.0, 0.0", "station_load.2 = -5.0, 30.0, 0.0, 0.0"},
             {"station_load.3 = 0.0, 5.0, 0.0, 0.0",
              "station_load.3 = 123456789012, 5.0, 0.0, 0.0"},
             Planned("station_load.4 = 0.0, -25.0, 0.0, 0.0", 2e7)},
            {"The new weight of station_load.2 is not a weight a station can carry: "
             "station_load.2 = -5.0, 30.0, 0.0, 0.0",
             "The new weight of station_load.3 is not a weight a station can carry: "
             "station_load.3 = 123456789012, 5.0, 0.0, 0.0",
             "The new weight of station_load.4 is not a weight a station can carry: "
             "station_load.4 = 20000000.0, -25.0, 0.0, 0.0"}},
        RefusalCase{"the plan itself is broken",
                    std::string(samples::kFsx),
                    {{"station_load.2 = 0.0, 30.0", "station_load.2 = 1.0, 30.0"},
                     Planned("station_load.3 = 0.0, 5.0, 0.0, 0.0", 1),
                     Planned("station_load.3 = 0.0, 5.0, 0.0, 0.0", 2),
                     {"station_load.4 = 0.0, -25.0, 0.0, 0.0", "station_load.4 = 9, 1, 0.0, 0.0"}},
                    {"The plan's line \"station_load.2 = 0.0, 30.0\" is not a station line: it "
                     "has fewer than four fields after \"=\".",
                     "The plan lists station_load.3 more than once.",
                     "The new line for station_load.4 does not match the plan's line:\n"
                     "  plan: station_load.4 = 0.0, -25.0, 0.0, 0.0\n"
                     "  new:  station_load.4 = 9, 1, 0.0, 0.0"}}));

// A Fixed station is checked like the others but keeps the weight the file
// gives it, even where the file's weight is no longer the plan's.
TEST(StationsPatchTest, AFixedStationKeepsTheFilesWeight) {
  const std::string file =
      Replaced(samples::kFsx, "station_load.0 = 170.0,", "station_load.0 = 185.5,");
  const Result<StationsPatch> patch = PatchStations(
      ParseAircraftFile(file),
      {{"station_load.0 = 170.0, 48.0, -1.5, 2.0", "station_load.0 = 170.0, 48.0, -1.5, 2.0", true},
       Planned("station_load.2 = 0.0, 30.0, 0.0, 0.0", 2040)});
  ASSERT_TRUE(patch) << patch.message();
  EXPECT_EQ(patch->bytes, Replaced(file, "station_load.2 = 0.0,", "station_load.2 = 2040.0,"));
  EXPECT_EQ(patch->stations, 1u);
  // Still checked: a Fixed line that differs in more than its weight stops the write.
  const Result<StationsPatch> moved =
      PatchStations(ParseAircraftFile(file), {{"station_load.0 = 170.0, 49.0, -1.5, 2.0",
                                               "station_load.0 = 170.0, 49.0, -1.5, 2.0", true}});
  EXPECT_FALSE(moved);
}

TEST(StationsPatchTest, AFileWithoutTheSectionGetsNothingWritten) {
  AircraftFile file =
      ParseAircraftFile(Replaced(samples::kFsx, "[WEIGHT_AND_BALANCE]", "[WEIGHTS]"));
  file.path = "/sim/Twin/aircraft.cfg";
  const Result<StationsPatch> patch =
      PatchStations(file, {Planned("station_load.2 = 0.0, 30.0, 0.0, 0.0", 2040)});
  ASSERT_FALSE(patch);
  EXPECT_EQ(patch.message(),
            "Nothing was written: \"/sim/Twin/aircraft.cfg\" has no [WEIGHT_AND_BALANCE] section, "
            "so it is not the aircraft.cfg or flight_model.cfg that the station plan of this "
            "aircraft was made from.");
}

TEST(StationsPatchTest, AnAircraftWithoutAPlanGetsNothingWritten) {
  const Result<StationsPatch> patch =
      PatchStations(ParseAircraftFile(std::string(samples::kFsx)), {});
  ASSERT_FALSE(patch);
  EXPECT_EQ(patch.message(),
            "Nothing was written: this aircraft has no station plan in Configs.ini. In most "
            "aircraft station_load.0 is the pilot, and the single line would replace them. Read "
            "the stations from the aircraft's file first (\"Read stations from the aircraft's "
            "file...\" in the Load Sheet window, or balvestra-cli --stations-from FILE --aircraft "
            "NAME) and paste them into the aircraft's section of Configs.ini.");
}

}  // namespace
}  // namespace balvestra
