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

using Step = testsupport::FakeFileSystem::Step;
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

  Result<LoadWriteResult> Apply() { return ApplyLoad(kFile, samples::kMsfsWrites, files_); }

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

  testsupport::FakeFileSystem files_;
  Contents before_;
};

TEST_F(LoadWriteTest, WritesTheFileAndLayoutJsonEachWithABackup) {
  const Result<LoadWriteResult> result = Apply();
  ASSERT_TRUE(result.ok()) << WriteMessage(result);
  EXPECT_EQ(files_.Contents(), Written());
  EXPECT_EQ(result->file, kFile);
  EXPECT_EQ(result->backup, kBackup);
  EXPECT_TRUE(result->layoutUpdated);
  EXPECT_EQ(result->layouts, std::vector<std::filesystem::path>{kLayout});
  EXPECT_EQ(result->layoutBackups, std::vector<std::filesystem::path>{kLayoutBackup});
  EXPECT_EQ(WriteMessage(result),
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
  const Result<LoadWriteResult> result = Apply();
  ASSERT_TRUE(result.ok()) << WriteMessage(result);
  EXPECT_EQ(result->backup, kFolder / "flight_model.cfg.balvestra-20240611-142530-3.bak");
  EXPECT_EQ(files_.files.at(result->backup).bytes, samples::kMsfs);
  EXPECT_EQ(files_.files.at(kBackup).bytes, "an earlier backup");
}

TEST_F(LoadWriteTest, OnlyALayoutJsonThatListsTheFileCounts) {
  // The package's layout.json lists another aircraft; nearer the file, one
  // that is no layout.json, or cannot be read, is passed over with a note.
  files_.Change(kLayout, samples::PackageLayout("SimObjects/Airplanes/Other/flight_model.cfg"));
  const std::filesystem::path nearer = kFolder / "layout.json";
  const struct {
    const char* text;
    bool unreadable;
    std::string note;
  } rows[] = {
      {"not even JSON", false,
       "is not a layout.json as Microsoft Flight Simulator writes it (it does not begin with "
       "\"{\")"},
      {"{\"content\": []}", true, "cannot be read (the disk is full)"},
      {"{\"content\": [{\"path\": \"../Other/flight_model.cfg\", \"size\": 1, \"date\": 2}]}",
       false, ""},
  };
  for (const auto& row : rows) {
    files_.files.erase(kBackup);
    files_.Put(kFile, std::string(samples::kMsfs));
    files_.Put(nearer, row.text);
    if (row.unreadable) files_.FailAt(Step::kRead, "layout.json", 1);
    before_ = files_.Contents();
    const Result<LoadWriteResult> result = Apply();
    ASSERT_TRUE(result.ok()) << WriteMessage(result);
    EXPECT_FALSE(result->layoutUpdated);
    Contents expected = before_;
    expected[kFile] = samples::MsfsAfter(samples::kMsfs);
    expected[kBackup] = std::string(samples::kMsfs);
    EXPECT_EQ(files_.Contents(), expected) << row.text;
    const std::string note =
        row.note.empty() ? ""
                         : "\nNote: \"" + nearer.string() + "\" " + row.note +
                               ", so it was left as it is; should the aircraft's file belong to "
                               "its package, the simulator may not load that package now.";
    EXPECT_EQ(WriteMessage(result),
              "The load was written into \"" + kFile.string() +
                  "\" (5 stations).\nA backup of the file as it was is kept as \"" +
                  kBackup.string() + "\"." + note +
                  "\nThe simulator reads the file when the aircraft is loaded "
                  "again.");
  }
}

TEST_F(LoadWriteTest, ClearsTemporaryFilesLeftByAnEarlierRun) {
  files_.Put(kFolder / "flight_model.cfg.balvestra-unfinished-0badf00d.tmp", "half");
  files_.Put(kPackage / "layout.json.balvestra-unfinished-12345678.tmp", "half");
  files_.Put(kFolder / "notes.tmp", "the user's own");
  const Contents own = files_.Contents();
  const Result<LoadWriteResult> result = Apply();
  ASSERT_TRUE(result.ok()) << WriteMessage(result);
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
  const Result<LoadWriteResult> result = Apply();
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(WriteMessage(result), WithPaths(row.message));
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
        FaultCase{
            "the temporary file cannot keep the file's owner", Step::kAttributes,
            "cfg.balvestra-unfinished", 1,
            "Cannot write the new content of \"FILE\": the disk is full." + std::string(kAsItWas)},
        FaultCase{"the backup cannot keep the file's owner", Step::kAttributes, "cfg.balvestra-2",
                  1,
                  "Cannot make the backup \"BACKUP\": the disk is full." + std::string(kAsItWas)},
        FaultCase{"the note of the write in progress cannot be made", Step::kCreate,
                  "balvestra-intent", 1,
                  "Cannot note beside \"FILE\" what is about to change (the disk is full)." +
                      std::string(kAsItWas)},
        FaultCase{"the file's lock cannot be taken", Step::kLock, "cfg.balvestra-lock", 1,
                  "Cannot lock \"FILE\" for writing: the lock file \"FILE.balvestra-lock\" cannot "
                  "be made beside it (the disk is full). Nothing was written."},
        FaultCase{"layout.json cannot be renamed: the file is put back", Step::kReplace,
                  "layout.json", 1,
                  "Cannot replace \"LAYOUT\" with its new content: the disk is full. \"FILE\" "
                  "was put back as it was, so that the package stays whole." +
                      std::string(kAsItWas)}));

TEST_F(LoadWriteTest, SaysSoWhenTheFileCannotBePutBack) {
  files_.FailAt(Step::kReplace, "layout.json", 1);
  files_.FailAt(Step::kReplace, "flight_model.cfg", 2);
  const Result<LoadWriteResult> result = Apply();
  ASSERT_TRUE(result.ok());
  EXPECT_FALSE(result->layoutUpdated);
  EXPECT_EQ(
      WriteMessage(result),
      WithPaths("The load was written into \"FILE\", but the package's layout.json \"LAYOUT\" "
                "could not be brought up to date: Cannot replace \"LAYOUT\" with its new "
                "content: the disk is full. \"FILE\" is new; \"LAYOUT\" is as it was. "
                "Putting the file back was not safe: Cannot replace \"FILE\" with its new "
                "content: the disk is full. The simulator may not load the package like "
                "this: copy the backup \"BACKUP\" over \"FILE\" to undo the write."));
  Contents expected = before_;
  expected[kFile] = samples::MsfsAfter(samples::kMsfs);
  expected[kBackup] = std::string(samples::kMsfs);
  // The note of the write stays, for the next run to finish it.
  const std::filesystem::path intent = kFolder / "flight_model.cfg.balvestra-intent";
  ASSERT_TRUE(files_.files.count(intent));
  expected[intent] = files_.files.at(intent).bytes;
  EXPECT_EQ(files_.Contents(), expected);

  // The next run brings layout.json up to date with the file as it is, and says so.
  files_.now.second = 59;
  const std::string finished = FinishInterruptedWrite(files_, kFile);
  const std::filesystem::path layoutBackup = kPackage / "layout.json.balvestra-20240611-142559.bak";
  EXPECT_EQ(finished,
            WithPaths("An earlier write into \"FILE\" was cut off after the file was written "
                      "and before its package's layout.json was: Balvestra finished it now and "
                      "brought \"LAYOUT\" (its backup: \"" +
                      layoutBackup.string() + "\") up to date with the file."));
  expected = Written();
  expected.erase(kLayoutBackup);
  expected[layoutBackup] = kLayoutText;
  EXPECT_EQ(files_.Contents(), expected);
  EXPECT_EQ(FinishInterruptedWrite(files_, kFile), "");
}

// A layout.json that another user could have put into a folder anyone may
// write to is none of the package's; the user's own there counts.
TEST_F(LoadWriteTest, ALayoutJsonPlantedInAFolderOpenToAllIsPassedOver) {
  files_.Change(kLayout, samples::PackageLayout("SimObjects/Airplanes/Other/flight_model.cfg"));
  files_.folderModes["/Community"] = 01777;
  const std::filesystem::path planted = "/Community/layout.json";
  files_.Put(planted, "planted: not even JSON");
  files_.files.at(planted).stamp.owner = 4242;
  before_ = files_.Contents();
  Result<LoadWriteResult> result = Apply();
  ASSERT_TRUE(result.ok()) << WriteMessage(result);
  EXPECT_EQ(WriteMessage(result).find("layout.json"), std::string::npos) << WriteMessage(result);
  EXPECT_EQ(files_.files.at(planted).bytes, "planted: not even JSON");

  // The user's own layout.json in that folder lists the file: it counts.
  const std::string own =
      samples::PackageLayout("balvestra-twin/SimObjects/Airplanes/Balvestra Twin/flight_model.cfg");
  files_.Put(planted, own);
  result = Apply();
  ASSERT_TRUE(result.ok()) << WriteMessage(result);
  EXPECT_EQ(result->layouts, std::vector<std::filesystem::path>{planted});
  EXPECT_NE(files_.files.at(planted).bytes, own);
}

// What the system says stands in the way, told before anything is written.
TEST_F(LoadWriteTest, SaysWhatStandsInTheWayOfAWrite) {
  const struct {
    WriteBlock block;
    const char* owner;
    std::string message;
  } rows[] = {
      {WriteBlock::kReadOnlyDrive, "",
       "\"FILE\" is on a drive that is mounted read-only, so no program may change it there. "
       "Nothing was written."},
      {WriteBlock::kOtherOwner, "ingrid",
       "\"FILE\" belongs to the user ingrid: a safe write makes a new file, which could not keep "
       "that owner. Write it as ingrid, or make the file your own first. Nothing was written."},
  };
  for (const auto& row : rows) {
    files_.blocks[kFile] = WriteAccess{row.block, row.owner};
    const Result<LoadWriteResult> result = Apply();
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(WriteMessage(result), WithPaths(row.message));
    EXPECT_EQ(files_.Contents(), before_);
  }
}

TEST_F(LoadWriteTest, PutsNothingBackOverAChangeMadeAfterTheWrite) {
  files_.FailAt(Step::kReplace, "layout.json", 1);
  // Another program edits the file the moment Balvestra renamed it.
  files_.beforeStep = [this](Step step, const std::filesystem::path& path) {
    if (step == Step::kReplace && path == kLayout) {
      files_.Change(kFile, "edited by another program");
    }
  };
  const Result<LoadWriteResult> result = Apply();
  EXPECT_TRUE(result.ok());
  EXPECT_NE(
      WriteMessage(result).find("Putting the file back was not safe: \"" + kFile.string() +
                                "\" was changed again after Balvestra wrote it, and that change "
                                "is kept."),
      std::string::npos)
      << WriteMessage(result);
  EXPECT_EQ(files_.files.at(kFile).bytes, "edited by another program");
  EXPECT_EQ(files_.files.at(kLayout).bytes, kLayoutText);
}

TEST_F(LoadWriteTest, ASecondWriterWaitsAndIsRefused) {
  files_.locks.insert(kFolder / "flight_model.cfg.balvestra-lock");
  Result<LoadWriteResult> result = Apply();
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(WriteMessage(result),
            WithPaths("\"FILE\" is being written by another Balvestra; try again. Nothing was "
                      "written."));
  EXPECT_EQ(files_.Contents(), before_);
  // layout.json is locked too: a write into another file of the package waits for it.
  files_.locks = {kPackage / "layout.json.balvestra-lock"};
  result = Apply();
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(WriteMessage(result),
            WithPaths("\"LAYOUT\" is being written by another Balvestra; try again. Nothing was "
                      "written."));
  EXPECT_EQ(files_.Contents(), before_);
  files_.locks.clear();
  ASSERT_TRUE(Apply().ok());
  EXPECT_TRUE(files_.locks.empty());
}

// The order that makes the new file last a crash: its bytes on the disk
// before the rename, the folder's list of names after it.
TEST_F(LoadWriteTest, FlushesTheNewFileBeforeTheRenameAndTheFolderAfterIt) {
  ASSERT_TRUE(Apply().ok());
  for (const std::filesystem::path& file : {kFile, kLayout}) {
    std::vector<Step> order;
    for (const auto& [step, path] : files_.steps) {
      const std::string name = path.filename().string();
      const bool temporary = name.starts_with(file.filename().string() + ".balvestra-unfinished");
      if ((temporary && step != Step::kRead) || (step == Step::kReplace && path == file) ||
          (step == Step::kSyncFolder && path == file.parent_path() && !order.empty() &&
           order.back() == Step::kReplace)) {
        order.push_back(step);
      }
    }
    EXPECT_EQ(order, (std::vector<Step>{Step::kCreate, Step::kWrite, Step::kAttributes, Step::kSync,
                                        Step::kClose, Step::kReplace, Step::kSyncFolder}))
        << file;
  }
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
  const Result<LoadWriteResult> result = Apply();
  ASSERT_TRUE(changed);
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(WriteMessage(result),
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
  const Result<AircraftFile> file = ReadAircraftFile(kFile, files_);
  ASSERT_TRUE(file) << file.message();
  const Result<PreparedLoad> prepared = PrepareLoad(*file, samples::kMsfsWrites, files_);
  ASSERT_TRUE(prepared.ok()) << prepared.message();
  EXPECT_EQ(prepared->backup, kBackup);
  EXPECT_EQ(prepared->stations, 5u);
  files_.Change(kFile, samples::Replaced(samples::kMsfs, "Aft hold", "Aft hold B"));
  before_ = files_.Contents();
  const Result<LoadWriteResult> result = WriteLoad(*file, *prepared, files_);
  EXPECT_FALSE(result.ok());
  EXPECT_NE(WriteMessage(result).find("was changed on disk after Balvestra read it"),
            std::string::npos);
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
    const Result<AircraftFile> file = ReadAircraftFile(kFile, files_);
    ASSERT_TRUE(file) << file.message();
    const Result<PreparedLoad> prepared = PrepareLoad(*file, samples::kMsfsWrites, files_);
    ASSERT_FALSE(prepared.ok());
    EXPECT_EQ(prepared.message(), WithPaths(row.message));
    EXPECT_EQ(files_.Contents(), before_);
    files_.files.at(row.readOnly).stamp.writable = true;
  }
}

TEST_F(LoadWriteTest, SaysWhenTheFileOrItsFolderIsGone) {
  Result<LoadWriteResult> result =
      ApplyLoad("/Community/gone/flight_model.cfg", samples::kMsfsWrites, files_);
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(WriteMessage(result),
            "There is no file \"/Community/gone/flight_model.cfg\". Nothing was written.");

  const Result<AircraftFile> file = ReadAircraftFile(kFile, files_);
  ASSERT_TRUE(file) << file.message();
  const Result<PreparedLoad> prepared = PrepareLoad(*file, samples::kMsfsWrites, files_);
  ASSERT_TRUE(prepared.ok()) << prepared.message();
  files_.files.erase(kFile);
  files_.files.erase(kFolder / "aircraft.cfg");
  files_.folders.erase(kFolder);
  before_ = files_.Contents();
  result = WriteLoad(*file, *prepared, files_);
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(
      WriteMessage(result),
      WithPaths("\"FILE\" is no longer there: was it moved or deleted? Nothing was written."));
  EXPECT_EQ(files_.Contents(), before_);
}

TEST_F(LoadWriteTest, AnAircraftWithoutAPlanGetsNothingWritten) {
  const Result<LoadWriteResult> result = ApplyLoad(kFile, {}, files_);
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(WriteMessage(result).starts_with(
      "Nothing was written: this aircraft has no station plan in Configs.ini. In most aircraft "
      "station_load.0 is the pilot"));
  EXPECT_EQ(files_.Contents(), before_);
}

}  // namespace
}  // namespace balvestra
