#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "AircraftSamples.h"
#include "FakeFileSystem.h"
#include "SampleLoads.h"
#include "aircraftfile/LoadWrite.h"

namespace balvestra {
namespace {

using Step = testing::FakeFileSystem::Step;
using Contents = std::map<std::filesystem::path, std::string>;

const std::filesystem::path kPackage = "/Community/balvestra-twin";
const std::filesystem::path kFolder = kPackage / "SimObjects/Airplanes/Balvestra Twin";
const std::filesystem::path kFile = kFolder / "flight_model.cfg";
const std::filesystem::path kBackup = kFolder / "flight_model.cfg.balvestra-20240611-142530.bak";
const std::filesystem::path kLayout = kPackage / "layout.json";
const std::filesystem::path kLayoutBackup = kPackage / "layout.json.balvestra-20240611-142530.bak";
const std::string kLayoutText =
    samples::PackageLayout("SimObjects/Airplanes/Balvestra Twin/flight_model.cfg");

// A Microsoft Flight Simulator package in memory: the aircraft's
// flight_model.cfg, listed in the package's layout.json.
class LoadWriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files_.Put(kFile, std::string(samples::kMsfs));
    files_.Put(kFolder / "aircraft.cfg", "[FLTSIM.0]\ntitle=Balvestra Twin\n");
    files_.Put(kLayout, kLayoutText);
    files_.Put(kPackage / "manifest.json", "{}");
    before_ = files_.Contents();
  }

  LoadWriteResult Apply() { return ApplyLoad(kFile, samples::kMsfsWrites, files_); }

  // What the write is to leave: the new file, the new layout.json, and the
  // two backups of what they were.
  Contents Written() {
    Contents after = before_;
    after[kFile] = samples::MsfsAfter(samples::kMsfs);
    after[kBackup] = std::string(samples::kMsfs);
    const std::string size = std::to_string(samples::kMsfs.size());
    after[kLayout] = samples::Replaced(kLayoutText, "\"size\": " + size,
                                       "\"size\": " + std::to_string(after[kFile].size()));
    const std::string date = std::to_string(FileTimeOf(files_.files.at(kFile).stamp.modifiedNs));
    after[kLayout].replace(after[kLayout].find("133500000000000000"), 18, date);
    after[kLayoutBackup] = kLayoutText;
    return after;
  }

  testing::FakeFileSystem files_;
  Contents before_;
};

TEST_F(LoadWriteTest, WritesTheFileAndLayoutJsonEachWithABackup) {
  const LoadWriteResult result = Apply();
  ASSERT_TRUE(result.written) << result.message;
  EXPECT_EQ(files_.Contents(), Written());
  EXPECT_EQ(result.file, kFile);
  EXPECT_EQ(result.backup, kBackup);
  EXPECT_TRUE(result.layoutUpdated);
  EXPECT_EQ(result.layouts, std::vector<std::filesystem::path>{kLayout});
  EXPECT_EQ(result.layoutBackups, std::vector<std::filesystem::path>{kLayoutBackup});
  EXPECT_EQ(result.message,
            "The load was written into \"" + kFile.string() +
                "\" (5 stations).\nA backup of the file as it was is kept as \"" +
                kBackup.string() +
                "\".\nThe package's layout.json was brought up to date too, so that the "
                "simulator still loads the package (its backup: \"" +
                kLayoutBackup.string() +
                "\").\nThe simulator reads the file when the aircraft is loaded again.");
  // The file keeps its permissions through the rename.
  EXPECT_EQ(files_.files.at(kFile).stamp.permissions, 0644u);
}

TEST_F(LoadWriteTest, NeverOverwritesAnEarlierBackup) {
  files_.Put(kBackup, "an earlier backup");
  files_.Put(kFolder / "flight_model.cfg.balvestra-20240611-142530-2.bak", "and another");
  const LoadWriteResult result = Apply();
  ASSERT_TRUE(result.written) << result.message;
  EXPECT_EQ(result.backup, kFolder / "flight_model.cfg.balvestra-20240611-142530-3.bak");
  EXPECT_EQ(files_.files.at(result.backup).bytes, samples::kMsfs);
  EXPECT_EQ(files_.files.at(kBackup).bytes, "an earlier backup");
}

TEST_F(LoadWriteTest, ALayoutJsonThatDoesNotListTheFileStaysAsItIs) {
  files_.Change(kLayout, samples::PackageLayout("SimObjects/Airplanes/Other/flight_model.cfg"));
  files_.Put(kFolder / "layout.json", "not even JSON, but above the file's folder it is not");
  before_ = files_.Contents();
  // The first layout.json up from the file's folder wins; broken, it stops the write.
  LoadWriteResult result = Apply();
  EXPECT_FALSE(result.written);
  EXPECT_EQ(result.message,
            "Nothing was written: the package's \"" + (kFolder / "layout.json").string() +
                "\" is not a layout.json as Microsoft Flight Simulator writes it (it does not "
                "begin with \"{\"), so it could not be brought up to date with the file.");
  EXPECT_EQ(files_.Contents(), before_);

  files_.files.erase(kFolder / "layout.json");
  before_ = files_.Contents();
  result = Apply();
  ASSERT_TRUE(result.written) << result.message;
  EXPECT_FALSE(result.layoutUpdated);
  Contents expected = before_;
  expected[kFile] = samples::MsfsAfter(samples::kMsfs);
  expected[kBackup] = std::string(samples::kMsfs);
  EXPECT_EQ(files_.Contents(), expected);
  EXPECT_EQ(result.message.find("layout.json"), std::string::npos);
}

TEST_F(LoadWriteTest, ClearsTemporaryFilesLeftByAnEarlierRun) {
  files_.Put(kFolder / "flight_model.cfg.balvestra-unfinished-0badf00d.tmp", "half");
  files_.Put(kPackage / "layout.json.balvestra-unfinished-12345678.tmp", "half");
  files_.Put(kFolder / "notes.tmp", "the user's own");
  const Contents own = files_.Contents();
  const LoadWriteResult result = Apply();
  ASSERT_TRUE(result.written) << result.message;
  Contents expected = Written();
  expected[kFolder / "notes.tmp"] = "the user's own";
  EXPECT_EQ(files_.Contents(), expected);
}

struct FaultCase {
  const char* rule;
  Step step;
  std::string name;
  int occurrence;
  std::string message;  // with FILE, BACKUP, LAYOUT and LBACKUP for the paths
};

void PrintTo(const FaultCase& row, std::ostream* out) { *out << row.rule; }

std::string WithPaths(std::string text) {
  text = samples::Replaced(text, "LBACKUP", kLayoutBackup.string());
  text = samples::Replaced(text, "BACKUP", kBackup.string());
  text = samples::Replaced(text, "LAYOUT", kLayout.string());
  return samples::Replaced(text, "FILE", kFile.string());
}

class LoadWriteFaultTest : public LoadWriteTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(LoadWriteFaultTest, LeavesEveryFileAsItWasAndNoFileBehind) {
  const FaultCase& row = GetParam();
  files_.FailAt(row.step, row.name, row.occurrence);
  const LoadWriteResult result = Apply();
  EXPECT_FALSE(result.written);
  EXPECT_FALSE(result.layoutUpdated);
  EXPECT_EQ(result.message, WithPaths(row.message));
  EXPECT_EQ(files_.Contents(), before_);
}

constexpr const char* kAsItWas = " Nothing was written; \"FILE\" and \"LAYOUT\" are as they were.";

INSTANTIATE_TEST_SUITE_P(
    Steps, LoadWriteFaultTest,
    ::testing::Values(
        FaultCase{"the backup cannot be made", Step::kCreate, "cfg.balvestra-2", 1,
                  "Cannot make the backup \"BACKUP\": the disk is full." + std::string(kAsItWas)},
        FaultCase{"the backup is cut short", Step::kWrite, "cfg.balvestra-2", 1,
                  "Cannot make the backup \"BACKUP\": the disk is full." + std::string(kAsItWas)},
        FaultCase{"the backup does not reach the disk", Step::kSync, "cfg.balvestra-2", 1,
                  "Cannot make the backup \"BACKUP\": the disk is full." + std::string(kAsItWas)},
        FaultCase{
            "the temporary file cannot be made", Step::kCreate, "cfg.balvestra-unfinished", 1,
            "Cannot write the new content of \"FILE\": the disk is full." + std::string(kAsItWas)},
        FaultCase{
            "the disk fills up", Step::kWrite, "cfg.balvestra-unfinished", 1,
            "Cannot write the new content of \"FILE\": the disk is full." + std::string(kAsItWas)},
        FaultCase{
            "the flush fails", Step::kSync, "cfg.balvestra-unfinished", 1,
            "Cannot write the new content of \"FILE\": the disk is full." + std::string(kAsItWas)},
        FaultCase{
            "closing fails", Step::kClose, "cfg.balvestra-unfinished", 1,
            "Cannot write the new content of \"FILE\": the disk is full." + std::string(kAsItWas)},
        FaultCase{"the folder cannot be synced", Step::kSyncFolder, "Balvestra Twin", 1,
                  "Cannot save the folder of \"FILE\" to disk: the disk is full." +
                      std::string(kAsItWas)},
        FaultCase{"the file cannot be read again", Step::kRead, "flight_model.cfg", 2,
                  "Cannot read \"FILE\" again before writing: the disk is full. Nothing was "
                  "written."},
        FaultCase{"the rename fails", Step::kReplace, "flight_model.cfg", 1,
                  "Cannot replace \"FILE\" with its new content: the disk is full." +
                      std::string(kAsItWas)},
        FaultCase{"layout.json's backup cannot be made", Step::kCreate, "json.balvestra-2", 1,
                  "Cannot make the backup \"LBACKUP\": the disk is full." + std::string(kAsItWas)},
        FaultCase{"layout.json's temporary file is cut short", Step::kWrite,
                  "json.balvestra-unfinished", 1,
                  "Cannot write the new content of \"LAYOUT\": the disk is full." +
                      std::string(kAsItWas)},
        FaultCase{"layout.json cannot be read", Step::kRead, "layout.json", 1,
                  "Nothing was written: the package's \"LAYOUT\" cannot be read (the disk is "
                  "full), so it could not be brought up to date with the file."},
        FaultCase{"layout.json cannot be renamed: the file is put back", Step::kReplace,
                  "layout.json", 1,
                  "Cannot replace \"LAYOUT\" with its new content: the disk is full. \"FILE\" "
                  "was put back as it was, so that the package stays whole." +
                      std::string(kAsItWas)}));

TEST_F(LoadWriteTest, SaysSoWhenTheFileCannotBePutBack) {
  files_.FailAt(Step::kReplace, "layout.json", 1);
  files_.FailAt(Step::kReplace, "flight_model.cfg", 2);
  const LoadWriteResult result = Apply();
  EXPECT_TRUE(result.written);
  EXPECT_FALSE(result.layoutUpdated);
  EXPECT_EQ(result.message,
            WithPaths("The load was written into \"FILE\", but the package's layout.json could not "
                      "be brought up to date: Cannot replace \"LAYOUT\" with its new content: the "
                      "disk is full. The simulator may not load the package like this: copy the "
                      "backup \"BACKUP\" over the file to undo the write."));
  Contents expected = before_;
  expected[kFile] = samples::MsfsAfter(samples::kMsfs);
  expected[kBackup] = std::string(samples::kMsfs);
  EXPECT_EQ(files_.Contents(), expected);
}

struct ChangeCase {
  const char* rule;
  std::filesystem::path changed;
  Step when;
  std::string during;  // the step's file name holds this
  bool keepStamp;
};

void PrintTo(const ChangeCase& row, std::ostream* out) { *out << row.rule; }

class LoadWriteChangeTest : public LoadWriteTest,
                            public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(LoadWriteChangeTest, WritesNothingOverAChangeMadeMeanwhile) {
  const ChangeCase& row = GetParam();
  bool changed = false;
  files_.beforeStep = [&](Step step, const std::filesystem::path& path) {
    if (changed || step != row.when ||
        path.filename().string().find(row.during) == std::string::npos) {
      return;
    }
    changed = true;
    // One letter in another case: the size stays the same.
    std::string edited = files_.files.at(row.changed).bytes;
    edited[edited.find('t')] = 'T';
    files_.Change(row.changed, edited, row.keepStamp);
  };
  const LoadWriteResult result = Apply();
  ASSERT_TRUE(changed);
  EXPECT_FALSE(result.written);
  EXPECT_EQ(result.message,
            "\"" + row.changed.string() +
                "\" was changed on disk after Balvestra read it, by another program or the "
                "simulator: choose the file again to write the load into it as it is now. Nothing "
                "was written.");
  Contents expected = before_;
  expected[row.changed] = files_.files.at(row.changed).bytes;
  EXPECT_NE(expected[row.changed], before_[row.changed]);
  EXPECT_EQ(files_.Contents(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, LoadWriteChangeTest,
    ::testing::Values(ChangeCase{"the file, while its backup is made", kFile, Step::kCreate,
                                 "cfg.balvestra-2", false},
                      ChangeCase{"the file, within the clock's resolution", kFile, Step::kWrite,
                                 "cfg.balvestra-unfinished", true},
                      ChangeCase{"layout.json, just before the rename", kLayout, Step::kSyncFolder,
                                 "balvestra-twin", false}));

TEST_F(LoadWriteTest, WritesNothingWhenTheFileChangedWhileTheUserWasAsked) {
  std::string message;
  const std::optional<AircraftFile> file = ReadAircraftFile(kFile, files_, message);
  ASSERT_TRUE(file) << message;
  const PreparedLoad prepared = PrepareLoad(*file, samples::kMsfsWrites, files_);
  ASSERT_TRUE(prepared.ok) << prepared.message;
  EXPECT_EQ(prepared.backup, kBackup);
  EXPECT_EQ(prepared.stations, 5u);
  files_.Change(kFile, samples::Replaced(samples::kMsfs, "Aft hold", "Aft hold B"));
  before_ = files_.Contents();
  const LoadWriteResult result = WriteLoad(*file, prepared, files_);
  EXPECT_FALSE(result.written);
  EXPECT_NE(result.message.find("was changed on disk after Balvestra read it"), std::string::npos);
  EXPECT_EQ(files_.Contents(), before_);
}

TEST_F(LoadWriteTest, RefusesReadOnlyFilesBeforeAsking) {
  const struct {
    std::filesystem::path readOnly;
    std::string message;
  } rows[] = {
      {kFile,
       "\"FILE\" is read-only: clear its read-only mark in the file's properties first if "
       "Balvestra is to write into it. Nothing was written."},
      {kLayout,
       "\"LAYOUT\" is read-only: clear its read-only mark in the file's properties first if "
       "Balvestra is to write into it. It belongs to the package of \"FILE\" and would have to "
       "change with it. Nothing was written."},
  };
  for (const auto& row : rows) {
    files_.files.at(row.readOnly).stamp.writable = false;
    std::string message;
    const std::optional<AircraftFile> file = ReadAircraftFile(kFile, files_, message);
    ASSERT_TRUE(file) << message;
    const PreparedLoad prepared = PrepareLoad(*file, samples::kMsfsWrites, files_);
    EXPECT_FALSE(prepared.ok);
    EXPECT_EQ(prepared.message, WithPaths(row.message));
    const LoadWriteResult result = WriteLoad(*file, prepared, files_);
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.message, prepared.message);
    EXPECT_EQ(files_.Contents(), before_);
    files_.files.at(row.readOnly).stamp.writable = true;
  }
}

TEST_F(LoadWriteTest, SaysWhenTheFileOrItsFolderIsGone) {
  LoadWriteResult result =
      ApplyLoad("/Community/gone/flight_model.cfg", samples::kMsfsWrites, files_);
  EXPECT_FALSE(result.written);
  EXPECT_EQ(result.message,
            "There is no file \"/Community/gone/flight_model.cfg\". Nothing was written.");

  std::string message;
  const std::optional<AircraftFile> file = ReadAircraftFile(kFile, files_, message);
  ASSERT_TRUE(file) << message;
  const PreparedLoad prepared = PrepareLoad(*file, samples::kMsfsWrites, files_);
  files_.files.erase(kFile);
  files_.files.erase(kFolder / "aircraft.cfg");
  files_.folders.erase(kFolder);
  before_ = files_.Contents();
  result = WriteLoad(*file, prepared, files_);
  EXPECT_FALSE(result.written);
  EXPECT_EQ(
      result.message,
      WithPaths("\"FILE\" is no longer there: was it moved or deleted? Nothing was written."));
  EXPECT_EQ(files_.Contents(), before_);
}

TEST_F(LoadWriteTest, AnAircraftWithoutAPlanGetsNothingWritten) {
  const LoadWriteResult result = ApplyLoad(kFile, {}, files_);
  EXPECT_FALSE(result.written);
  EXPECT_TRUE(result.message.starts_with(
      "Nothing was written: this aircraft has no station plan in Configs.ini. In most aircraft "
      "station_load.0 is the pilot"));
  EXPECT_EQ(files_.Contents(), before_);
}

}  // namespace
}  // namespace balvestra
