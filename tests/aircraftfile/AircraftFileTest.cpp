#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "AircraftSamples.h"
#include "FakeFileSystem.h"
#include "aircraftfile/AircraftFile.h"
#include "config/IniText.h"

namespace balvestra {
namespace {

using samples::Replaced;
using namespace std::string_literals;

struct FileCase {
  const char* rule;
  std::string bytes;
  std::vector<int> indices;  // the station lines found, in the file's order
  std::vector<std::string> names;
  TextEncoding encoding = TextEncoding::kUtf8;
  bool byteOrderMark = false;
  bool hasSection = true;
};

void PrintTo(const FileCase& row, std::ostream* out) { *out << row.rule; }

const std::vector<std::string> kFsxNames = {"Pilot",
                                            "First Officer",
                                            "Business Class",
                                            "Economy Forward",
                                            "Economy Aft",
                                            "Forward Cargo (max: 4650lb/2110kg)",
                                            "Aft Cargo (max: 6300lb/2857kg)"};
const std::vector<std::string> kMsfsNames = {"TT:MENU.PAYLOAD.PILOT",
                                             "TT:MENU.PAYLOAD.COPILOT",
                                             "TT:MENU.PAYLOAD.BUSINESS",
                                             "Forward economy",
                                             "Aft economy",
                                             "TT:MENU.PAYLOAD.ATTENDANT",
                                             "Forward hold (max 2000 lbs)",
                                             "Aft hold"};

class AircraftFileRulesTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(AircraftFileRulesTest, FindsEveryStationLineByteForByte) {
  const FileCase& row = GetParam();
  const AircraftFile file = ParseAircraftFile(row.bytes);
  EXPECT_EQ(file.encoding, row.encoding);
  EXPECT_EQ(file.byteOrderMark, row.byteOrderMark);
  EXPECT_EQ(file.hasSection, row.hasSection);
  EXPECT_TRUE(file.unreadable.empty());
  ASSERT_EQ(file.stations.size(), row.indices.size());
  for (std::size_t i = 0; i < file.stations.size(); ++i) {
    const FileStation& station = file.stations[i];
    SCOPED_TRACE(station.line.text);
    EXPECT_EQ(station.index, row.indices[i]);
    EXPECT_EQ(station.name, row.names[i]);
    // The byte positions point at the line, without its line ending, and at
    // the weight's digits within it.
    const std::string raw = row.bytes.substr(station.lineAt, station.lineLength);
    EXPECT_EQ(raw.find_first_of("\r\n"), std::string::npos);
    EXPECT_TRUE(station.lineAt == 0 || row.bytes[station.lineAt - 1] == '\n' ||
                row.bytes[station.lineAt - 1] == '\r');
    const char after = station.lineAt + station.lineLength < row.bytes.size()
                           ? row.bytes[station.lineAt + station.lineLength]
                           : '\n';
    EXPECT_TRUE(after == '\r' || after == '\n');
    EXPECT_EQ(row.encoding == TextEncoding::kUtf8 ? raw : DecodeWindows1252(raw),
              station.line.text);
    const std::string weight = row.bytes.substr(station.weightAt, station.weightLength);
    EXPECT_EQ(std::stod(weight), station.line.weight);
    EXPECT_EQ(weight, station.line.text.substr(station.line.weightAt, station.line.weightLength));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, AircraftFileRulesTest,
    ::testing::Values(
        FileCase{"FSX form, names from station_name.N",
                 std::string(samples::kFsx),
                 {0, 1, 2, 3, 4, 5, 6},
                 kFsxNames},
        FileCase{"MSFS form: names in the line, quoted lines, both comment kinds, any case",
                 std::string(samples::kMsfs),
                 {0, 1, 2, 3, 4, 5, 6, 7},
                 kMsfsNames},
        FileCase{
            "CR LF line ends", samples::WithCrLf(samples::kFsx), {0, 1, 2, 3, 4, 5, 6}, kFsxNames},
        FileCase{"CR line ends, as an old Mac saves them",
                 Replaced(samples::WithCrLf(samples::kFsx), "\r\n", "\r"),
                 {0, 1, 2, 3, 4, 5, 6},
                 kFsxNames},
        FileCase{"a byte-order mark and CR LF",
                 samples::WithBom(samples::WithCrLf(samples::kMsfs)),
                 {0, 1, 2, 3, 4, 5, 6, 7},
                 kMsfsNames,
                 TextEncoding::kUtf8,
                 true},
        FileCase{"Windows-1252 names",
                 Replaced(Replaced(samples::kMsfs, "Aft hold", "Soute arri\xE8re \x96 vrac"),
                          "\"Pilot\"", "\"Pilote\""),
                 {0, 1, 2, 3, 4, 5, 6, 7},
                 {kMsfsNames[0], kMsfsNames[1], kMsfsNames[2], kMsfsNames[3], kMsfsNames[4],
                  kMsfsNames[5], kMsfsNames[6], "Soute arri\xC3\xA8re \xE2\x80\x93 vrac"},
                 TextEncoding::kWindows1252},
        FileCase{"UTF-8 names",
                 Replaced(samples::kFsx, "Economy Aft",
                          "\xC3\x89"
                          "conomie"),
                 {0, 1, 2, 3, 4, 5, 6},
                 {kFsxNames[0], kFsxNames[1], kFsxNames[2], kFsxNames[3],
                  "\xC3\x89"
                  "conomie",
                  kFsxNames[5], kFsxNames[6]}},
        FileCase{"a station listed twice is kept twice",
                 Replaced(samples::kFsx, "station_load.4 = 0.0, -25.0, 0.0, 0.0\n",
                          "station_load.4 = 0.0, -25.0, 0.0, 0.0\n"
                          "station_load.3 = 0.0, 6.0, 0.0, 0.0\n"),
                 {0, 1, 2, 3, 4, 3, 5, 6},
                 {kFsxNames[0], kFsxNames[1], kFsxNames[2], kFsxNames[3], kFsxNames[4],
                  kFsxNames[3], kFsxNames[5], kFsxNames[6]}},
        FileCase{"no [WEIGHT_AND_BALANCE] section",
                 Replaced(samples::kFsx, "[WEIGHT_AND_BALANCE]", "[WEIGHTS]"),
                 {},
                 {},
                 TextEncoding::kUtf8,
                 false,
                 false},
        FileCase{"station lines of other sections do not count",
                 "[FUEL]\nstation_load.0 = 1, 2, 3, 4\n[ Weight_And_Balance ] ; stations\n"
                 "station_load.1 = 5, 6, 7, 8\n[flight_tuning]\nstation_load.2 = 1, 2, 3, 4",
                 {1},
                 {""}},
        FileCase{"the last line without a line ending",
                 "[WEIGHT_AND_BALANCE]\r\nstation_load.1=5,6,7,8",
                 {1},
                 {""}}));

TEST(AircraftFileTest, KeepsUnreadableStationLinesApart) {
  const AircraftFile file = ParseAircraftFile(
      "[WEIGHT_AND_BALANCE]\nstation_load.0 = 170, 1, 2\nstation_load.x = 1, 2, 3, 4\n"
      "station_load.1 = 0, 1, 2, 3\n");
  ASSERT_EQ(file.stations.size(), 1u);
  EXPECT_EQ(file.stations[0].index, 1);
  ASSERT_EQ(file.unreadable.size(), 2u);
  EXPECT_EQ(file.unreadable[0].index, 0);
  EXPECT_EQ(file.unreadable[0].why, "it has fewer than four fields after \"=\"");
  EXPECT_EQ(file.unreadable[1].index, std::nullopt);
  EXPECT_EQ(file.unreadable[1].text, "station_load.x = 1, 2, 3, 4");
}

TEST(AircraftFileTest, TakesTheNameFromTheLineThenStationNameThenTheComment) {
  const AircraftFile file = ParseAircraftFile(
      "[WEIGHT_AND_BALANCE]\n"
      "station_load.0 = 0, 1, 2, 3, Cabin, 0 ; not this\n"
      "station_load.1 = 0, 1, 2, 3 // nor this\n"
      "station_load.2 = 0, 1, 2, 3   //Co-Pilot\n"
      "station_load.3 = \"0, 1, 2, 3\" ;; Rear baggage\n"
      "station_load.4 = 0, 1, 2, 3 //\n"
      "station_name.0 = Cargo\nstation_name.1 = Hold ; the forward one\n"
      "station_name.1 = Pilot\n");
  ASSERT_EQ(file.stations.size(), 5u);
  EXPECT_EQ(file.stations[0].name, "Cabin");
  EXPECT_EQ(file.stations[1].name, "Hold");
  EXPECT_EQ(file.stations[2].name, "Co-Pilot");
  EXPECT_EQ(file.stations[3].name, "Rear baggage");
  EXPECT_EQ(file.stations[4].name, "");
}

class ReadAircraftFileTest : public ::testing::Test {
 protected:
  Result<AircraftFile> Read(const std::filesystem::path& path) {
    return ReadAircraftFile(path, files_);
  }

  testsupport::FakeFileSystem files_;
};

TEST_F(ReadAircraftFileTest, ReadsTheBytesAndTheirStamp) {
  files_.Put("/sim/Twin/aircraft.cfg", std::string(samples::kFsx));
  const Result<AircraftFile> file = Read("/sim/Twin/aircraft.cfg");
  ASSERT_TRUE(file) << file.message();
  EXPECT_EQ(file->bytes, samples::kFsx);
  EXPECT_EQ(file->stamp, files_.files.at("/sim/Twin/aircraft.cfg").stamp);
  EXPECT_EQ(file->path, "/sim/Twin/aircraft.cfg");
  EXPECT_EQ(file->stations.size(), 7u);
}

TEST_F(ReadAircraftFileTest, SaysWhyAFileCannotBeRead) {
  files_.Put("/sim/Twin/aircraft.cfg", std::string(kMaxAircraftFileBytes + 1, 'x'));
  files_.Put("/sim/Wide/flight_model.cfg", "\xFF\xFE[\0W\0"s);
  files_.Put("/sim/Locked/aircraft.cfg", "");
  files_.FailAt(testsupport::FakeFileSystem::Step::kRead, "aircraft.cfg", 2, "permission denied");
  const struct {
    std::filesystem::path path;
    std::string message;
  } rows[] = {
      {"/sim/Twin/aircraft.cfg",
       "\"/sim/Twin/aircraft.cfg\" is larger than 16 MiB, far larger than an aircraft.cfg or "
       "flight_model.cfg. Is it the right file?"},
      {"/sim/Locked/aircraft.cfg", "Cannot read \"/sim/Locked/aircraft.cfg\": permission denied."},
      {"/sim/Gone/aircraft.cfg", "There is no file \"/sim/Gone/aircraft.cfg\"."},
      {"/sim/Twin",
       "\"/sim/Twin\" is not a file but a folder or a device. Choose the aircraft's "
       "aircraft.cfg or flight_model.cfg."},
      {"/sim/Wide/flight_model.cfg",
       "\"/sim/Wide/flight_model.cfg\" is saved as UTF-16 text, which Balvestra does not read. "
       "Save it as UTF-8 in a text editor first."},
  };
  for (const auto& row : rows) {
    const Result<AircraftFile> file = Read(row.path);
    ASSERT_FALSE(file) << row.path;
    EXPECT_EQ(file.message(), row.message);
  }
}

}  // namespace
}  // namespace balvestra
