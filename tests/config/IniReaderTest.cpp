#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "TempFolder.h"
#include "Unprivileged.h"
#include "config/IniReader.h"

namespace balvestra {
namespace {

namespace fs = std::filesystem;
using testsupport::TempFolder;

ino_t InodeOf(const fs::path& file) {
  struct stat info {};
  EXPECT_EQ(::stat(file.c_str(), &info), 0);
  return info.st_ino;
}

std::size_t OpenDescriptorCount() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

class IniReaderTest : public ::testing::Test {
 protected:
  TempFolder folder;
  fs::path file = folder.Path() / "Configs.ini";
  IniReader reader{SystemFileSystem(), file};
};

TEST_F(IniReaderTest, ParsesAnUnchangedFileOnce) {
  TempFolder::WriteBytes(file, "[1]\nName=A320\nCoach=138\n");
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(reader.Find("1", "Name"), "A320");
    ASSERT_EQ(reader.Find("1", "Coach"), "138");
  }
  EXPECT_EQ(reader.ParseCount(), 1u);
  EXPECT_EQ(reader.State(), IniFileState::Readable);
}

TEST_F(IniReaderTest, ABatchReadsOneStateOfTheFileAndTheNextLookupSeesAnEdit) {
  TempFolder::WriteBytes(file, "[1]\nName=A320\n");
  {
    const IniReader::Batch batch(reader);
    ASSERT_EQ(reader.Find("1", "Name"), "A320");
    TempFolder::WriteBytes(file, "[1]\nName=B737-800\n");
    EXPECT_EQ(reader.Find("1", "Name"), "A320");
    EXPECT_EQ(reader.ValueOrFallback("1", "Name", "fallback", 51), "A320");
  }
  EXPECT_EQ(reader.Find("1", "Name"), "B737-800");
  EXPECT_EQ(reader.ParseCount(), 2u);
}

TEST_F(IniReaderTest, SeesARewriteInPlaceOfTheSameSize) {
  TempFolder::WriteBytes(file, "[1]\nName=A320\n");
  ASSERT_EQ(reader.Find("1", "Name"), "A320");
  const ino_t inode = InodeOf(file);
  const fs::file_time_type written = fs::last_write_time(file);

  TempFolder::WriteBytes(file, "[1]\nName=B737\n");
  // A coarse clock could leave the time as it was; make sure it moved.
  fs::last_write_time(file, written + std::chrono::seconds(1));
  ASSERT_EQ(InodeOf(file), inode) << "the file must be the same one, rewritten";

  EXPECT_EQ(reader.Find("1", "Name"), "B737");
  EXPECT_EQ(reader.ParseCount(), 2u);
}

TEST_F(IniReaderTest, SeesAReplacementWithTheSameSizeAndTime) {
  TempFolder::WriteBytes(file, "[1]\nName=A320\n");
  ASSERT_EQ(reader.Find("1", "Name"), "A320");
  const ino_t inode = InodeOf(file);

  const fs::path replacement = folder.Path() / "Configs.new";
  TempFolder::WriteBytes(replacement, "[1]\nName=B737\n");
  fs::last_write_time(replacement, fs::last_write_time(file));
  fs::rename(replacement, file);
  ASSERT_NE(InodeOf(file), inode) << "the file must be a different one";

  EXPECT_EQ(reader.Find("1", "Name"), "B737");
}

TEST_F(IniReaderTest, FollowsTheFileAppearingAndDisappearing) {
  EXPECT_EQ(reader.Find("1", "Name"), std::nullopt);
  EXPECT_EQ(reader.State(), IniFileState::Missing);

  TempFolder::WriteBytes(file, "[1]\nName=A320\n");
  EXPECT_EQ(reader.Find("1", "Name"), "A320");
  EXPECT_EQ(reader.State(), IniFileState::Readable);

  fs::remove(file);
  EXPECT_EQ(reader.Find("1", "Name"), std::nullopt);
  EXPECT_EQ(reader.State(), IniFileState::Missing);

  TempFolder::WriteBytes(file, "[1]\nName=A320\n");
  EXPECT_EQ(reader.Find("1", "Name"), "A320");
  EXPECT_EQ(reader.ParseCount(), 2u);
}

TEST_F(IniReaderTest, ReportsAFolder) {
  fs::create_directory(file);
  EXPECT_EQ(reader.Find("1", "Name"), std::nullopt);
  EXPECT_EQ(reader.State(), IniFileState::Folder);
  EXPECT_EQ(reader.ValueOrFallback("1", "Name", "fallback", 51), "fallback");
}

TEST_F(IniReaderTest, ReportsAFileWithoutReadPermission) {
  TempFolder::WriteBytes(file, "[1]\nName=A320\n");
  testsupport::AsUnprivilegedUser(file.parent_path(), [&] {
    fs::permissions(file, fs::perms::none);
    ASSERT_FALSE(std::ifstream(file).is_open()) << "permissions do not bind this user";
    EXPECT_EQ(reader.Find("1", "Name"), std::nullopt);
    EXPECT_EQ(reader.State(), IniFileState::NotPermitted);
  });
}

TEST_F(IniReaderTest, ForgetsTheOldParseWhenTheFileTurnsUnreadable) {
  TempFolder::WriteBytes(file, "[1]\nName=A320\n");
  ASSERT_EQ(reader.Find("1", "Name"), "A320");
  fs::remove(file);
  fs::create_directory(file);
  EXPECT_EQ(reader.Find("1", "Name"), std::nullopt);
  EXPECT_EQ(reader.State(), IniFileState::Folder);

  // Grown beyond what is read, in place: the parse of before is gone too.
  fs::remove(file);
  TempFolder::WriteBytes(file, "[1]\nName=A320\n");
  ASSERT_EQ(reader.Find("1", "Name"), "A320");
  ASSERT_EQ(::truncate(file.c_str(), off_t{1} << 30), 0);
  EXPECT_EQ(reader.Find("1", "Name"), std::nullopt);
  EXPECT_EQ(reader.State(), IniFileState::TooLarge);
}

// Sparse files: their size costs no disk, and no memory unless they are read.
TEST_F(IniReaderTest, ReadsUpToTheLimitAndRefusesAnythingLarger) {
  TempFolder::WriteBytes(file, "[1]\nName=A320\n");
  ASSERT_EQ(::truncate(file.c_str(), static_cast<off_t>(kMaxIniFileBytes)), 0);
  EXPECT_EQ(reader.Find("1", "Name"), "A320") << "the zeros after it are part of no line";
  EXPECT_EQ(reader.State(), IniFileState::Readable);

  for (const off_t size : {static_cast<off_t>(kMaxIniFileBytes + 1), off_t{100} << 30}) {
    ASSERT_EQ(::truncate(file.c_str(), size), 0);
    EXPECT_EQ(reader.Find("1", "Name"), std::nullopt) << size;
    EXPECT_EQ(reader.State(), IniFileState::TooLarge) << size;
    EXPECT_EQ(reader.ValueOrFallback("1", "Name", "fallback", 51), "fallback");
  }
  EXPECT_EQ(reader.ParseCount(), 1u) << "a file too large is never read";
}

TEST_F(IniReaderTest, DoesNotHoldTheFileOpen) {
  TempFolder::WriteBytes(file, "[1]\nName=A320\n");
  const std::size_t before = OpenDescriptorCount();
  ASSERT_EQ(reader.Find("1", "Name"), "A320");
  EXPECT_EQ(OpenDescriptorCount(), before);
}

struct ProfileStringCase {
  const char* what;
  std::string key;
  std::size_t bufferSize;
  std::string expected;
};

void PrintTo(const ProfileStringCase& row, std::ostream* out) { *out << row.what; }

class ValueOrFallbackTest : public IniReaderTest,
                            public ::testing::WithParamInterface<ProfileStringCase> {};

TEST_P(ValueOrFallbackTest, CopiesWhatFitsTheBuffer) {
  const std::string sixty(60, 'x');
  std::string eAcutes;
  for (int i = 0; i < 60; ++i) eAcutes += "\xC3\xA9";
  TempFolder::WriteBytes(
      file, "[1]\nSixty=" + sixty + "\nAcutes=" + eAcutes + "\nSpaced=   148   \nEmpty=\n");
  const ProfileStringCase& row = GetParam();
  EXPECT_EQ(reader.ValueOrFallback("1", row.key, "/a/fallback/path/Configs.ini", row.bufferSize),
            row.expected)
      << row.what;
}

std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValueOrFallbackTest,
    ::testing::Values(
        ProfileStringCase{"long value cut to size - 1", "Sixty", 51, std::string(50, 'x')},
        ProfileStringCase{"never inside a character", "Acutes", 51, Repeat("\xC3\xA9", 50)},
        ProfileStringCase{"blanks removed", "Spaced", 51, "148"},
        ProfileStringCase{"present but empty", "Empty", 51, ""},
        ProfileStringCase{"missing key gives the fallback", "Nothing", 51,
                          "/a/fallback/path/Configs.ini"},
        ProfileStringCase{"fallback cut as well", "Nothing", 8, "/a/fall"},
        ProfileStringCase{"room for the terminator only", "Sixty", 1, ""},
        ProfileStringCase{"no buffer at all", "Sixty", 0, ""}));

}  // namespace
}  // namespace balvestra
