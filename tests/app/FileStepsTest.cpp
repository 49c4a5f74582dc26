// The Load Sheet window's two steps into the aircraft's file, with the file
// chooser and the message boxes answered in memory and real files on disk.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "PlanFixture.h"
#include "TempFolder.h"
#include "aircraftfile/IntentRecord.h"
#include "aircraftfile/StationsPatch.h"
#include "app/FileSteps.h"
#include "dialogs/MemoryDialogs.h"
#include "generation/RandomSource.h"
#include "loadsheet/LoadSheet.h"

namespace balvestra {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using testsupport::LookupIn;
using testsupport::ReadBytes;
using testsupport::SortedNames;

constexpr const char* kFile =
    "[WEIGHT_AND_BALANCE]\r\n"
    "station_load.0 = 170, 20.0, -1.5, 2.0, TT:MENU.PAYLOAD.PILOT, 1\r\n"
    "station_load.1 = 0, 10.0, 0.0, 1.0, TT:MENU.PAYLOAD.ECONOMY, 0\r\n"
    "station_load.2 = 0.000, -12.0, 0.0, -3.0, Cargo (max: 900lb/408kg), 5\r\n";

const std::map<std::string, std::string, std::less<>> kPlan = {
    {"Station1", "station_load.1 = 0, 10.0, 0.0, 1.0, TT:MENU.PAYLOAD.ECONOMY, 0 | Coach 3"},
    {"Station2",
     "station_load.2 = 0.000, -12.0, 0.0, -3.0, Cargo (max: 900lb/408kg), 5 | "
     "Baggage 100"},
};

// Three Coach passengers of 150 + 10 lbs with 40 lbs of bags each.
LoadSheet Sheet(const std::map<std::string, std::string, std::less<>>& keys) {
  const PlanReading reading = ReadStationPlan("Tiny Twin", {0, 0, 3}, LookupIn(keys));
  Mt64RandomSource seatDraws([] { return SeatDrawSeed(1); });
  const SheetPassenger passenger{SeatClass::Coach, 150, 10, 40};
  return ComputeLoadSheet(reading, {"Business", {passenger, passenger, passenger}, "single"},
                          seatDraws);
}

class FileStepsTest : public ::testing::Test {
 protected:
  FileStepsTest() : file_(folder_.Write("aircraft/flight_model.cfg", kFile)) {
    context_.seats = {0, 0, 3};
    context_.aircraftFile = file_;
  }

  testsupport::TempFolder folder_;
  std::filesystem::path file_;
  AircraftFileContext context_;
  MemoryFileChooser chooser_;
  MemoryMessageBox messages_;
};

TEST_F(FileStepsTest, WritesAfterOneQuestionAndReportsWhatItDid) {
  chooser_.ScriptAnswer(file_);
  const std::optional<Result<LoadWriteResult>> result =
      WriteLoadStep(Sheet(kPlan), context_, chooser_, messages_, SystemFileSystem());
  ASSERT_TRUE(result && result->ok()) << (result ? WriteMessage(*result) : "not tried");

  ASSERT_EQ(chooser_.Requests().size(), 1u);
  EXPECT_EQ(chooser_.Requests()[0].start, file_) << "starts at AircraftFile=";
  ASSERT_EQ(messages_.Shown().size(), 2u);
  const ShownMessage& question = messages_.Shown()[0];
  EXPECT_EQ(question.text, WriteQuestion(3, file_, result->value().backup));
  EXPECT_THAT(question.text, StartsWith("Write the load of 3 passengers into \"" + file_.string() +
                                        "\"? A backup is kept as \""));
  EXPECT_EQ(question.buttons, MessageButtons::YesNo);
  EXPECT_EQ(messages_.Shown()[1].text, result->value().message);
  EXPECT_THAT(result->value().message, HasSubstr(result->value().backup.string()));

  std::string expected = kFile;
  expected.replace(expected.find("station_load.1 = 0,"), 19, "station_load.1 = 480,");
  expected.replace(expected.find("station_load.2 = 0.000,"), 23, "station_load.2 = 120.000,");
  EXPECT_EQ(ReadBytes(file_), expected);
  EXPECT_EQ(ReadBytes(result->value().backup), kFile);
  EXPECT_EQ(SortedNames(file_.parent_path()).size(), 2u);
}

// A write an earlier run was cut off in is found and told before the question.
TEST_F(FileStepsTest, TellsOfAnInterruptedWriteFirst) {
  const std::filesystem::path backup =
      folder_.Write("aircraft/flight_model.cfg.balvestra-20240611-142530.bak", kFile);
  // As a write notes it: the file with links followed.
  const std::filesystem::path target = SystemFileSystem().Resolve(file_);
  WriteIntent intent{target, SystemFileSystem().Resolve(backup), {}};
  folder_.Write("aircraft/flight_model.cfg.balvestra-intent", IntentText(intent));
  chooser_.ScriptAnswer(file_);
  const std::optional<Result<LoadWriteResult>> result =
      WriteLoadStep(Sheet(kPlan), context_, chooser_, messages_, SystemFileSystem());
  ASSERT_TRUE(result && result->ok()) << (result ? WriteMessage(*result) : "not tried");
  ASSERT_EQ(messages_.Shown().size(), 3u);
  EXPECT_EQ(messages_.Shown()[0].text,
            "An earlier write into \"" + target.string() +
                "\" was cut off before it changed the file: the file and its package's "
                "layout.json are as they were before it.");
  EXPECT_THAT(messages_.Shown()[1].text, StartsWith("Write the load of 3 passengers"));
  EXPECT_FALSE(std::filesystem::exists(IntentPath(target)));
}

TEST_F(FileStepsTest, WritesNothingUnlessEveryStepAgrees) {
  std::string otherAircraft = kFile;
  otherAircraft.replace(otherAircraft.find("-12.0"), 5, "-14.0");
  const std::filesystem::path other = folder_.Write("other/flight_model.cfg", otherAircraft);
  auto broken = kPlan;
  broken["Station1"] = "station_load.1 = 0, 10.0, 0.0, 1.0, TT:MENU.PAYLOAD.ECONOMY, 0 | Coach 2";

  struct Case {
    const char* rule;
    LoadSheet sheet;
    std::optional<std::filesystem::path> chosen;
    MessageAnswer answer;
    bool asksForAFile;
    std::string said;  // the first message, in part; "" for none at all
  };
  const std::vector<Case> cases = {
      {"no plan: the single line would replace the pilot", Sheet({}), file_, MessageAnswer::Yes,
       false, kNoPlanMessage},
      {"a plan that does not add up", Sheet(broken), file_, MessageAnswer::Yes, false,
       "cannot be used until it is put right:\nTiny Twin, Station1: the seats of Coach"},
      {"the chooser cancelled", Sheet(kPlan), std::nullopt, MessageAnswer::Yes, true, ""},
      {"No to the question", Sheet(kPlan), file_, MessageAnswer::No, true, "Write the load of 3"},
      {"another aircraft's file", Sheet(kPlan), other, MessageAnswer::Yes, true,
       "station_load.2 differs from the plan in the longitudinal arm"},
      {"a file that is not there", Sheet(kPlan), folder_.Path() / "aircraft/none.cfg",
       MessageAnswer::Yes, true, "none.cfg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    MemoryFileChooser chooser;
    MemoryMessageBox messages;
    chooser.ScriptAnswer(c.chosen);
    messages.ScriptAnswer(c.answer);
    const std::optional<Result<LoadWriteResult>> result =
        WriteLoadStep(c.sheet, context_, chooser, messages, SystemFileSystem());
    EXPECT_FALSE(result && result->ok());
    EXPECT_EQ(chooser.Requests().size(), c.asksForAFile ? 1u : 0u);
    if (c.said.empty()) {
      EXPECT_TRUE(messages.Shown().empty());
    } else {
      ASSERT_FALSE(messages.Shown().empty());
      EXPECT_THAT(messages.Shown()[0].text, HasSubstr(c.said));
    }
    EXPECT_EQ(ReadBytes(file_), kFile);
    EXPECT_EQ(SortedNames(file_.parent_path()), std::vector<std::string>{"flight_model.cfg"});
    EXPECT_EQ(ReadBytes(other), otherAircraft);
  }
}

TEST_F(FileStepsTest, ReadsAStationBlockOrSaysWhyNot) {
  chooser_.ScriptAnswer(file_);
  const std::optional<std::string> block =
      ReadStationsStep(context_, chooser_, messages_, SystemFileSystem());
  ASSERT_TRUE(block);
  EXPECT_THAT(*block,
              HasSubstr("Coach=3\r\n"
                        "Station1=station_load.0 = 170, 20.0, -1.5, 2.0, TT:MENU.PAYLOAD.PILOT, 1 "
                        "| Fixed\r\n"
                        "Station2=station_load.1 = 0, 10.0, 0.0, 1.0, TT:MENU.PAYLOAD.ECONOMY, 0 | "
                        "Coach 3\r\n"
                        "Station3=station_load.2 = 0.000, -12.0, 0.0, -3.0, Cargo (max: "
                        "900lb/408kg), 5 | Baggage 100 max 900\r\n"));
  EXPECT_TRUE(block->ends_with("\r\n"));
  EXPECT_TRUE(messages_.Shown().empty());

  chooser_.ScriptAnswer(std::nullopt);
  EXPECT_EQ(ReadStationsStep(context_, chooser_, messages_, SystemFileSystem()), std::nullopt);
  EXPECT_TRUE(messages_.Shown().empty()) << "cancelling says nothing";

  chooser_.ScriptAnswer(folder_.Write("notes.txt", "no stations here\r\n"));
  EXPECT_EQ(ReadStationsStep(context_, chooser_, messages_, SystemFileSystem()), std::nullopt);
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_THAT(messages_.Shown()[0].text, HasSubstr("WEIGHT_AND_BALANCE"));
  EXPECT_EQ(ReadBytes(file_), kFile);
}

}  // namespace
}  // namespace balvestra
