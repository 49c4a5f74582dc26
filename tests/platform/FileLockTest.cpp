// The lock that keeps two programs from writing one file at once.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "SymbolicLinks.h"
#include "TempFolder.h"
#include "platform/FileSystem.h"

namespace balvestra {
namespace {

namespace fs = std::filesystem;
using testsupport::TempFolder;
using namespace std::chrono_literals;

TEST(FileLockTest, ASecondHolderWaitsThenIsToldAndTheLockFileGoesWithTheLock) {
  TempFolder folder;
  const fs::path lockFile = folder.Path() / "flight_model.cfg.balvestra-lock";
  FileSystem& files = SystemFileSystem();
  FileStatus status = FileStatus::kFailed;
  std::string error;
  std::unique_ptr<FileLock> held = files.Lock(lockFile, 0ms, status, error);
  ASSERT_TRUE(held) << error;
  EXPECT_EQ(status, FileStatus::kOk);
  EXPECT_TRUE(fs::exists(lockFile));

  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(files.Lock(lockFile, 100ms, status, error));
  EXPECT_EQ(status, FileStatus::kBusy);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms) << "it waited before giving up";

  held.reset();
  EXPECT_FALSE(fs::exists(lockFile)) << "no lock file is left behind";
  held = files.Lock(lockFile, 0ms, status, error);
  EXPECT_TRUE(held) << error;
  held.reset();

  EXPECT_FALSE(files.Lock(folder.Path() / "gone" / "x.balvestra-lock", 0ms, status, error));
  EXPECT_EQ(status, FileStatus::kNotFound);
}

TEST(FileLockTest, ALinkPlantedAtTheLocksNameIsNotFollowed) {
  TempFolder folder;
  const fs::path target = folder.Path() / "someone else's";
  const fs::path lockFile = folder.Path() / "aircraft.cfg.balvestra-lock";
  if (!testsupport::SymbolicLinksWork(folder.Path())) GTEST_SKIP() << "no symbolic links here";
  fs::create_symlink(target, lockFile);
  FileStatus status = FileStatus::kOk;
  std::string error;
  EXPECT_FALSE(SystemFileSystem().Lock(lockFile, 0ms, status, error));
  EXPECT_FALSE(fs::exists(target)) << "nothing was made where the link leads";
  EXPECT_TRUE(fs::is_symlink(lockFile));
}

}  // namespace
}  // namespace balvestra
