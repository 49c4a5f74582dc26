#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "FakeFileSystem.h"
#include "aircraftfile/FileSave.h"

namespace balvestra {
namespace {

using ::testing::HasSubstr;
using testsupport::FakeFileSystem;
using Step = FakeFileSystem::Step;

const std::filesystem::path kFile = "/home/pilot/sheets/sheet.pdf";

TEST(FileSaveTest, ANewFileComesFromATemporaryFileRenamedIntoPlace) {
  FakeFileSystem files;
  files.folders.insert("/home/pilot/sheets");
  const Result<void> saved = SaveFile(files, kFile, "%PDF-1.4 new");
  ASSERT_TRUE(saved.ok()) << saved.message();
  EXPECT_EQ(files.Contents(),
            (std::map<std::filesystem::path, std::string>{{kFile, "%PDF-1.4 new"}}));
  // Never opened under its own name: created beside it, synced, renamed.
  bool renamed = false;
  for (const auto& [step, path] : files.steps) {
    if (step == Step::kCreate) {
      EXPECT_NE(path, kFile);
    }
    if (step == Step::kReplace) renamed = true;
  }
  EXPECT_TRUE(renamed);
}

TEST(FileSaveTest, AnExistingFileIsReplacedOnlyByTheRenameAndKeepsItsMode) {
  FakeFileSystem files;
  files.Put(kFile, "old sheet");
  files.files[kFile].stamp.permissions = 0640;
  const Result<void> saved = SaveFile(files, kFile, "new sheet");
  ASSERT_TRUE(saved.ok()) << saved.message();
  EXPECT_EQ(files.Contents().at(kFile), "new sheet");
  EXPECT_EQ(files.Contents().size(), 1u);
  for (const auto& [step, path] : files.steps) {
    EXPECT_FALSE(path == kFile && (step == Step::kCreate || step == Step::kWrite));
  }
  EXPECT_EQ(files.files[kFile].stamp.permissions, 0640u);
}

TEST(FileSaveTest, EachFailureLeavesTheFolderAsItWasAndNamesTheFile) {
  for (const Step step : {Step::kCreate, Step::kWrite, Step::kAttributes, Step::kSync, Step::kClose,
                          Step::kRead, Step::kSyncFolder, Step::kReplace}) {
    for (const bool existing : {false, true}) {
      // A new file keeps the owner and mode it is made with.
      if (step == Step::kAttributes && !existing) continue;
      FakeFileSystem files;
      files.folders.insert("/home/pilot/sheets");
      if (existing) files.Put(kFile, "old sheet");
      const auto before = files.Contents();
      // The temporary file's steps, the folder's sync, and the rename onto
      // the file's name.
      files.FailAt(step, step == Step::kSyncFolder ? "sheets"
                         : step == Step::kReplace  ? "sheet.pdf"
                                                   : "sheet.pdf.balvestra-unfinished");
      const Result<void> saved = SaveFile(files, kFile, "new sheet");
      EXPECT_FALSE(saved.ok()) << static_cast<int>(step);
      const std::string& message = saved.message();
      EXPECT_EQ(files.Contents(), before) << static_cast<int>(step) << " " << existing;
      // Appended, not added up: GCC 12 warns falsely of an overlap otherwise.
      std::string quoted = "\"";
      quoted += kFile.string();
      quoted += '"';
      EXPECT_THAT(message, HasSubstr(quoted));
      EXPECT_THAT(message, HasSubstr("the disk is full"));
      EXPECT_TRUE(message.ends_with(" Nothing was written.")) << message;
    }
  }
}

TEST(FileSaveTest, RefusesAFolderAReadOnlyFileAndAFileItCannotSee) {
  FakeFileSystem files;
  files.folders.insert(kFile);
  // An Error's message is never empty; a save that worked has none.
  EXPECT_EQ(SaveFile(files, kFile, "new sheet").message(),
            "Cannot write \"" + kFile.string() +
                "\": it is a folder or something else that is not a file. Nothing was "
                "written.");
  EXPECT_TRUE(files.files.empty());

  FakeFileSystem readOnly;
  readOnly.Put(kFile, "old sheet");
  readOnly.files[kFile].stamp.writable = false;
  EXPECT_EQ(SaveFile(readOnly, kFile, "new sheet").message(),
            "Cannot write \"" + kFile.string() + "\": it is read-only. Nothing was written.");
  EXPECT_EQ(readOnly.Contents().at(kFile), "old sheet");

  FakeFileSystem unseen;
  unseen.Put(kFile, "old sheet");
  unseen.FailAt(Step::kStamp, "sheet.pdf", 1, "permission denied");
  EXPECT_EQ(SaveFile(unseen, kFile, "new sheet").message(),
            "Cannot write \"" + kFile.string() + "\": permission denied. Nothing was written.");
  EXPECT_EQ(unseen.Contents().at(kFile), "old sheet");
}

}  // namespace
}  // namespace balvestra
