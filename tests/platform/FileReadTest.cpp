#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "TempFolder.h"
#include "Unprivileged.h"
#include "Watchdog.h"
#include "platform/FileSystem.h"

namespace balvestra {
namespace {

namespace fs = std::filesystem;
using testsupport::TempFolder;

constexpr std::uint64_t kBound = 1024 * 1024;

std::size_t OpenDescriptorCount() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

// A file of `size` bytes that takes no disk: all of it is a hole.
void MakeSparse(const fs::path& file, off_t size) {
  TempFolder::WriteBytes(file, "");
  ASSERT_EQ(::truncate(file.c_str(), size), 0) << std::strerror(errno);
}

void MakeFifo(const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }

void MakeSocket(const fs::path& file) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(file.native().size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, file.c_str());
  // The socket file stays when the socket is closed.
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

const char* Name(const std::optional<FileProblem>& problem) {
  if (!problem) return "a regular file";
  switch (*problem) {
    case FileProblem::Missing:
      return "Missing";
    case FileProblem::BrokenLink:
      return "BrokenLink";
    case FileProblem::Folder:
      return "Folder";
    case FileProblem::NotPermitted:
      return "NotPermitted";
    case FileProblem::NotRegular:
      return "NotRegular";
    case FileProblem::LinkLoop:
      return "LinkLoop";
    case FileProblem::TooLarge:
      return "TooLarge";
    case FileProblem::ReadFailed:
      return "ReadFailed";
  }
  return "?";
}

// One kind of thing at the path: what looking at it and reading it report.
struct PathCase {
  const char* what;
  // Makes the thing at `file`, in the empty folder `folder`.
  std::function<void(const fs::path& folder, const fs::path& file)> make;
  std::optional<FileProblem> looked;  // FileSystem::Stamp
  std::optional<FileProblem> read;    // FileSystem::Read, at most kBound bytes
  std::string content{};              // what a read yields when it succeeds
};

void PrintTo(const PathCase& row, std::ostream* out) { *out << row.what; }

class FileReadTest : public ::testing::TestWithParam<PathCase> {
 protected:
  TempFolder folder;
  fs::path file = folder.Path() / "Configs.ini";
};

TEST_P(FileReadTest, TellsWhatThePathLeadsTo) {
  const PathCase& row = GetParam();
  row.make(folder.Path(), file);
  if (::testing::Test::HasFatalFailure()) return;
  const std::size_t descriptors = OpenDescriptorCount();

  // A pipe that made the read wait fails here in seconds.
  const testsupport::Watchdog watchdog(5);
  const FileRead status = SystemFileSystem().Stamp(file);
  EXPECT_STREQ(Name(status.problem), Name(row.looked)) << "looked at";
  const FileRead content = SystemFileSystem().Read(file, kBound);
  EXPECT_STREQ(Name(content.problem), Name(row.read)) << "read";
  EXPECT_EQ(OpenDescriptorCount(), descriptors) << "the file must be closed again";
  if (content.problem) {
    EXPECT_TRUE(content.bytes.empty());
    return;
  }
  EXPECT_EQ(content.bytes, row.content);
  EXPECT_EQ(content.stamp, status.stamp) << "the same file, seen both ways";
  EXPECT_EQ(content.stamp.size, row.content.size());
}

std::string Zeros(std::size_t count) { return std::string(count, '\0'); }

INSTANTIATE_TEST_SUITE_P(
    Kinds, FileReadTest,
    ::testing::Values(PathCase{"a regular file",
                               [](const fs::path&, const fs::path& file) {
                                 TempFolder::WriteBytes(file, "[1]\r\nName=A320\r\n");
                               },
                               std::nullopt, std::nullopt, "[1]\r\nName=A320\r\n"},
                      PathCase{"an empty file",
                               [](const fs::path&, const fs::path& file) {
                                 TempFolder::WriteBytes(file, "");
                               },
                               std::nullopt, std::nullopt, ""},
                      PathCase{"a link to a regular file",
                               [](const fs::path& folder, const fs::path& file) {
                                 TempFolder::WriteBytes(folder / "real.ini", "[Misc]\n");
                                 fs::create_symlink("real.ini", file);
                               },
                               std::nullopt, std::nullopt, "[Misc]\n"},
                      PathCase{
                          "exactly as many bytes as are read",
                          [](const fs::path&, const fs::path& file) { MakeSparse(file, kBound); },
                          std::nullopt, std::nullopt, Zeros(kBound)},
                      PathCase{"one byte more than is read",
                               [](const fs::path&, const fs::path& file) {
                                 MakeSparse(file, kBound + 1);
                               },
                               std::nullopt, FileProblem::TooLarge},
                      PathCase{"100 GB, nearly all of it a hole",
                               [](const fs::path&, const fs::path& file) {
                                 MakeSparse(file, off_t{100} * 1024 * 1024 * 1024);
                               },
                               std::nullopt, FileProblem::TooLarge},
                      PathCase{"nothing", [](const fs::path&, const fs::path&) {},
                               FileProblem::Missing, FileProblem::Missing},
                      PathCase{
                          "a folder",
                          [](const fs::path&, const fs::path& file) { fs::create_directory(file); },
                          FileProblem::Folder, FileProblem::Folder},
                      PathCase{"a link to a folder",
                               [](const fs::path& folder, const fs::path& file) {
                                 fs::create_directory(folder / "real");
                                 fs::create_directory_symlink("real", file);
                               },
                               FileProblem::Folder, FileProblem::Folder},
                      PathCase{"a FIFO",
                               [](const fs::path&, const fs::path& file) { MakeFifo(file); },
                               FileProblem::NotRegular, FileProblem::NotRegular},
                      PathCase{"a link to a FIFO",
                               [](const fs::path& folder, const fs::path& file) {
                                 MakeFifo(folder / "pipe");
                                 fs::create_symlink("pipe", file);
                               },
                               FileProblem::NotRegular, FileProblem::NotRegular},
                      PathCase{"a link to a device",
                               [](const fs::path&,
                                  const fs::path& file) { fs::create_symlink("/dev/zero", file); },
                               FileProblem::NotRegular, FileProblem::NotRegular},
                      PathCase{"a socket",
                               [](const fs::path&, const fs::path& file) { MakeSocket(file); },
                               FileProblem::NotRegular, FileProblem::NotRegular},
                      PathCase{"a link to nothing",
                               [](const fs::path&,
                                  const fs::path& file) { fs::create_symlink("gone.ini", file); },
                               FileProblem::BrokenLink, FileProblem::BrokenLink},
                      PathCase{"a link to itself",
                               [](const fs::path&,
                                  const fs::path& file) { fs::create_symlink(file, file); },
                               FileProblem::LinkLoop, FileProblem::LinkLoop},
                      PathCase{"two links to each other",
                               [](const fs::path& folder, const fs::path& file) {
                                 fs::create_symlink("other.ini", file);
                                 fs::create_symlink("Configs.ini", folder / "other.ini");
                               },
                               FileProblem::LinkLoop, FileProblem::LinkLoop}));

TEST(FileReadPermissionTest, AFileOrFolderItMayNotReadIsNotPermitted) {
  TempFolder folder;
  const fs::path unreadable = folder.Path() / "unreadable.ini";
  TempFolder::WriteBytes(unreadable, "[1]\n");
  const fs::path closed = folder.Path() / "closed";
  TempFolder::WriteBytes(closed / "Configs.ini", "[1]\n");
  testsupport::AsUnprivilegedUser(folder.Path(), [&] {
    fs::permissions(unreadable, fs::perms::none);
    EXPECT_EQ(SystemFileSystem().Stamp(unreadable).problem, std::nullopt) << "it can be looked at";
    EXPECT_EQ(SystemFileSystem().Read(unreadable, kBound).problem, FileProblem::NotPermitted);
    fs::permissions(closed, fs::perms::none);
    EXPECT_EQ(SystemFileSystem().Stamp(closed / "Configs.ini").problem, FileProblem::NotPermitted);
    EXPECT_EQ(SystemFileSystem().Read(closed / "Configs.ini", kBound).problem,
              FileProblem::NotPermitted);
    fs::permissions(closed, fs::perms::owner_all);
  });
}

// Some files hold more than the system says (it reports 0 bytes for those
// under /proc); the read goes on to their end, and stops at the bound.
TEST(FileReadBoundTest, ReadsWhatAFileHoldsBeyondItsReportedSize) {
  const fs::path status = "/proc/self/status";
  ASSERT_EQ(SystemFileSystem().Stamp(status).stamp.size, 0u);
  const FileRead whole = SystemFileSystem().Read(status, kBound);
  ASSERT_EQ(whole.problem, std::nullopt);
  EXPECT_TRUE(whole.bytes.starts_with("Name:")) << whole.bytes.substr(0, 40);
  EXPECT_TRUE(whole.bytes.ends_with("\n"));
  EXPECT_EQ(SystemFileSystem().Read(status, 16).problem, FileProblem::TooLarge);
}

// A file another program holds a write lease on cannot be opened until that
// program lets go (up to 45 s by default): the open refuses instead of waiting.
TEST(FileReadBoundTest, DoesNotWaitForAFileAnotherProgramHoldsALeaseOn) {
  TempFolder folder;
  const fs::path file = folder.Path() / "Configs.ini";
  TempFolder::WriteBytes(file, "[1]\nName=A320\n");
  // Breaking the lease signals its holder, here this program.
  struct sigaction ignore {};
  struct sigaction previous {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGIO, &ignore, &previous);
  const int holder = ::open(file.c_str(), O_RDONLY);
  ASSERT_GE(holder, 0);
  if (::fcntl(holder, F_SETLEASE, F_WRLCK) != 0) {
    ::close(holder);
    ::sigaction(SIGIO, &previous, nullptr);
    GTEST_SKIP() << "this file system takes no leases: " << std::strerror(errno);
  }

  EXPECT_EQ(SystemFileSystem().Read(file, kBound).problem, FileProblem::ReadFailed);

  ::fcntl(holder, F_SETLEASE, F_UNLCK);
  ::close(holder);
  ::sigaction(SIGIO, &previous, nullptr);
  EXPECT_EQ(SystemFileSystem().Read(file, kBound).bytes, "[1]\nName=A320\n");
}

}  // namespace
}  // namespace balvestra
