// The file access seam's rules that hold on every system, so that the Windows
// implementation is held to them too (FileReadTest adds links, FIFOs,
// sockets, sparse files and permissions, which are POSIX ones).

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "platform/FileSystem.h"

namespace balvestra {
namespace {

namespace fs = std::filesystem;
using testsupport::TempFolder;

constexpr std::uint64_t kBound = 64 * 1024;

struct KindCase {
  const char* what;
  std::function<void(const fs::path& file)> make;
  std::optional<FileProblem> looked;  // FileSystem::Stamp
  std::optional<FileProblem> read;    // FileSystem::Read, at most kBound bytes
  std::string content{};              // what a read yields when it succeeds
};

void PrintTo(const KindCase& row, std::ostream* out) { *out << row.what; }

class FileReadKindTest : public ::testing::TestWithParam<KindCase> {
 protected:
  TempFolder folder;
  fs::path file = folder.Path() / "Configs.ini";
};

TEST_P(FileReadKindTest, TellsWhatThePathLeadsTo) {
  const KindCase& row = GetParam();
  row.make(file);
  const FileRead status = SystemFileSystem().Stamp(file);
  EXPECT_EQ(status.problem, row.looked) << "looked at";
  const FileRead content = SystemFileSystem().Read(file, kBound);
  EXPECT_EQ(content.problem, row.read) << "read";
  if (content.problem) {
    EXPECT_TRUE(content.bytes.empty());
    return;
  }
  EXPECT_EQ(content.bytes, row.content);
  EXPECT_EQ(content.stamp, status.stamp) << "the same file, seen both ways";
  EXPECT_EQ(content.stamp.size, row.content.size());
  EXPECT_NE(content.stamp.fileId, 0u) << "a file has an identity";
}

const std::string kFull(kBound, 'x');

INSTANTIATE_TEST_SUITE_P(
    Kinds, FileReadKindTest,
    ::testing::Values(
        KindCase{"a regular file with CR LF lines",
                 [](const fs::path& file) { TempFolder::WriteBytes(file, "[1]\r\nName=A320\r\n"); },
                 std::nullopt, std::nullopt, "[1]\r\nName=A320\r\n"},
        KindCase{"an empty file", [](const fs::path& file) { TempFolder::WriteBytes(file, ""); },
                 std::nullopt, std::nullopt, ""},
        KindCase{"exactly as many bytes as are read",
                 [](const fs::path& file) { TempFolder::WriteBytes(file, kFull); }, std::nullopt,
                 std::nullopt, kFull},
        KindCase{"one byte more than is read",
                 [](const fs::path& file) { TempFolder::WriteBytes(file, kFull + "x"); },
                 std::nullopt, FileProblem::TooLarge},
        KindCase{"nothing", [](const fs::path&) {}, FileProblem::Missing, FileProblem::Missing},
        KindCase{"a folder", [](const fs::path& file) { fs::create_directory(file); },
                 FileProblem::Folder, FileProblem::Folder}),
    [](const auto& row) { return "case" + std::to_string(row.index); });

TEST(FileReadEverySystemTest, APathThroughAMissingFolderOrThroughAFileIsMissing) {
  TempFolder folder;
  TempFolder::WriteBytes(folder.Path() / "plain", "x");
  for (const fs::path& path : {folder.Path() / "no such folder" / "Configs.ini",
                               folder.Path() / "plain" / "Configs.ini"}) {
    EXPECT_EQ(SystemFileSystem().Stamp(path).problem, FileProblem::Missing) << path;
    EXPECT_EQ(SystemFileSystem().Read(path, kBound).problem, FileProblem::Missing) << path;
  }
}

// The stamp tells the reader when to read the file again: another file put in
// its place differs by identity even with the same size, and a rewrite in
// place by its time.
TEST(FileReadEverySystemTest, TheStampTellsAReplacedOrRewrittenFile) {
  TempFolder folder;
  const fs::path file = folder.Path() / "Configs.ini", other = folder.Path() / "other.ini";
  TempFolder::WriteBytes(file, "[Misc]\r\n");
  TempFolder::WriteBytes(other, "[Misc]\r\n");
  const FileStamp before = SystemFileSystem().Stamp(file).stamp;

  fs::rename(other, file);
  const FileStamp replaced = SystemFileSystem().Stamp(file).stamp;
  EXPECT_EQ(replaced.size, before.size);
  EXPECT_NE(replaced.fileId, before.fileId) << "another file";
  EXPECT_EQ(replaced.volume, before.volume) << "on the same volume";

  TempFolder::WriteBytes(file, "[MISC]\r\n");
  fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(2));
  const FileStamp rewritten = SystemFileSystem().Stamp(file).stamp;
  EXPECT_EQ(rewritten.fileId, replaced.fileId) << "the same file";
  EXPECT_NE(rewritten.modifiedNs, replaced.modifiedNs);
  EXPECT_EQ(SystemFileSystem().Read(file, kBound).bytes, "[MISC]\r\n");
}

}  // namespace
}  // namespace balvestra
