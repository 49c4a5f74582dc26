#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>

#include "FileBytes.h"
#include "SymbolicLinks.h"
#include "TempFolder.h"
#include "platform/FileSystem.h"

namespace balvestra {
namespace {

namespace fs = std::filesystem;
using testsupport::ReadBytes;
using testsupport::SymbolicLinksWork;
using testsupport::TempFolder;
using namespace std::string_view_literals;

constexpr std::string_view kMoved = "[Misc]\r\nNumOfAircraft=1\r\n\0tail"sv;
constexpr std::string_view kTheirs = "the user's own list\n";

class FileCommitTest : public ::testing::Test {
 protected:
  TempFolder folder;
  fs::path from = folder.Path() / "Configs.ini.tmp-1";
  fs::path to = folder.Path() / "Configs.ini";
};

TEST_F(FileCommitTest, MovesToAFreeName) {
  TempFolder::WriteBytes(from, kMoved);
  EXPECT_FALSE(SystemFileSystem().MoveWithoutReplacing(from, to));
  EXPECT_EQ(ReadBytes(to), kMoved);
  EXPECT_FALSE(fs::exists(fs::symlink_status(from)));
}

TEST_F(FileCommitTest, FailsWithoutASource) {
  EXPECT_EQ(SystemFileSystem().MoveWithoutReplacing(from, to),
            std::errc::no_such_file_or_directory);
  EXPECT_FALSE(fs::exists(fs::symlink_status(to)));
}

// Whatever has the name already stays exactly as it is, and so does the file
// that was to be moved.
struct TakenNameCase {
  std::string_view rule;
  std::function<void(const fs::path& to)> occupy;
  std::function<void(const fs::path& to)> expectUnchanged;
  bool isLink = false;
};

void PrintTo(const TakenNameCase& row, std::ostream* out) { *out << row.rule; }

class FileCommitTakenNameTest : public FileCommitTest,
                                public ::testing::WithParamInterface<TakenNameCase> {};

TEST_P(FileCommitTakenNameTest, LeavesBothNamesAlone) {
  if (GetParam().isLink && !SymbolicLinksWork(to.parent_path())) {
    GTEST_SKIP() << "no symbolic links on this system";
  }
  TempFolder::WriteBytes(from, kMoved);
  GetParam().occupy(to);
  EXPECT_EQ(SystemFileSystem().MoveWithoutReplacing(from, to), std::errc::file_exists);
  GetParam().expectUnchanged(to);
  EXPECT_EQ(ReadBytes(from), kMoved);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FileCommitTakenNameTest,
    ::testing::Values(
        TakenNameCase{"a file", [](const fs::path& to) { TempFolder::WriteBytes(to, kTheirs); },
                      [](const fs::path& to) { EXPECT_EQ(ReadBytes(to), kTheirs); }},
        TakenNameCase{"a broken link",
                      [](const fs::path& to) { fs::create_symlink("/nowhere/Configs.ini", to); },
                      [](const fs::path& to) {
                        EXPECT_EQ(fs::read_symlink(to), "/nowhere/Configs.ini");
                        EXPECT_FALSE(fs::exists(to));
                      },
                      true},
        TakenNameCase{"a link to a file",
                      [](const fs::path& to) {
                        TempFolder::WriteBytes(to.parent_path() / "target", kTheirs);
                        fs::create_symlink("target", to);
                      },
                      [](const fs::path& to) {
                        EXPECT_EQ(fs::read_symlink(to), "target");
                        EXPECT_EQ(ReadBytes(to), kTheirs);
                      },
                      true},
        TakenNameCase{"a folder", [](const fs::path& to) { fs::create_directory(to); },
                      [](const fs::path& to) {
                        EXPECT_TRUE(fs::is_directory(to));
                        EXPECT_TRUE(fs::is_empty(to));
                      }}),
    [](const auto& row) {
      std::string name(row.param.rule);
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST_F(FileCommitTest, FlushesAWrittenFileAndReportsAMissingOne) {
  TempFolder::WriteBytes(from, kMoved);
  EXPECT_FALSE(SystemFileSystem().FlushToDisk(from));
  EXPECT_EQ(ReadBytes(from), kMoved);
  EXPECT_EQ(SystemFileSystem().FlushToDisk(to), std::errc::no_such_file_or_directory);
  EXPECT_FALSE(fs::exists(fs::symlink_status(to)));
}

}  // namespace
}  // namespace balvestra
