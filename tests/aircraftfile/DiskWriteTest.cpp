// The safe write through the computer's own file system, in a fresh folder.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "AircraftSamples.h"
#include "FileBytes.h"
#include "SampleLoads.h"
#include "TempFolder.h"
#include "Unprivileged.h"
#include "Watchdog.h"
#include "aircraftfile/LoadWrite.h"
#include "aircraftfile/SafeReplace.h"

#ifndef BALVESTRA_KILL_HELPER
#error "BALVESTRA_KILL_HELPER must name the built KillBeforeRename program"
#endif

extern char** environ;

namespace balvestra {
namespace {

namespace fs = std::filesystem;
using testsupport::ReadBytes;
using testsupport::TempFolder;
using Contents = std::map<fs::path, std::string>;

std::int64_t ModifiedNs(const fs::path& file) {
  struct stat info {};
  if (stat(file.c_str(), &info) != 0) return -1;
  return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
}

class DiskWriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = temp_.Path();
    package_ = root_ / "Community" / "balvestra-twin";
    folder_ = package_ / "SimObjects" / "Airplanes" / "Balvestra Twin";
    file_ = folder_ / "flight_model.cfg";
  }
  // The folders a test made read-only must be writable again to be removed.
  void TearDown() override {
    std::error_code ignored;
    for (const fs::path& path : {package_, folder_}) {
      fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
    }
  }

  // Every file under the folder, a link as "-> target".
  Contents Files() const {
    Contents files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_)) {
      const fs::path relative = entry.path().lexically_relative(root_);
      if (entry.is_symlink()) {
        files[relative] = "-> " + fs::read_symlink(entry.path()).string();
      } else if (entry.is_regular_file()) {
        files[relative] = ReadBytes(entry.path());
      }
    }
    return files;
  }

  fs::path Relative(const fs::path& path) const { return path.lexically_relative(root_); }

  // The package: the flight_model.cfg (CR LF, with a byte-order mark) and a
  // layout.json that lists it.
  void PutPackage() {
    TempFolder::WriteBytes(file_, original_);
    TempFolder::WriteBytes(folder_ / "aircraft.cfg", "[FLTSIM.0]\r\ntitle=Balvestra Twin\r\n");
    TempFolder::WriteBytes(
        package_ / "layout.json",
        samples::Replaced(
            samples::PackageLayout("SimObjects/Airplanes/Balvestra Twin/flight_model.cfg"),
            std::to_string(samples::kMsfs.size()), std::to_string(original_.size())));
  }

  TempFolder temp_;
  fs::path root_, package_, folder_, file_;
  const std::string original_ = samples::WithBom(samples::WithCrLf(samples::kMsfs));
  const std::string written_ =
      samples::WithBom(samples::WithCrLf(samples::MsfsAfter(samples::kMsfs)));
};

TEST_F(DiskWriteTest, ChangesExactlyTheFileLayoutJsonAndTheirBackups) {
  PutPackage();
  fs::permissions(file_, fs::perms(0640));
  Contents expected = Files();
  const std::string layout = expected[Relative(package_ / "layout.json")];

  const Result<LoadWriteResult> result = ApplyLoad(file_, samples::kMsfsWrites, SystemFileSystem());
  ASSERT_TRUE(result.ok()) << WriteMessage(result);
  ASSERT_TRUE(result->layoutUpdated);
  ASSERT_EQ(result->layoutBackups.size(), 1u);
  EXPECT_EQ(result->backup.parent_path(), folder_);
  EXPECT_EQ(result->layoutBackups[0].parent_path(), package_);
  EXPECT_TRUE(result->backup.filename().string().starts_with("flight_model.cfg.balvestra-2"));
  EXPECT_TRUE(result->backup.filename().string().ends_with(".bak"));

  expected[Relative(file_)] = written_;
  expected[Relative(result->backup)] = original_;
  std::string& newLayout = expected[Relative(package_ / "layout.json")];
  newLayout = samples::Replaced(layout, "\"size\": " + std::to_string(original_.size()),
                                "\"size\": " + std::to_string(written_.size()));
  // The date of the file's entry (the first) is the file's new time.
  newLayout.replace(newLayout.find("133500000000000000"), 18,
                    std::to_string(FileTimeOf(ModifiedNs(file_))));
  expected[Relative(result->layoutBackups[0])] = layout;
  EXPECT_EQ(Files(), expected);
  EXPECT_EQ(fs::status(file_).permissions(), fs::perms(0640));
}

TEST_F(DiskWriteTest, WritesTheRealFileBehindALink) {
  const fs::path real = root_ / "Addons" / "aircraft.cfg";
  TempFolder::WriteBytes(real, samples::kFsx);
  fs::create_directories(folder_);
  fs::create_symlink(real, folder_ / "aircraft.cfg");
  Contents expected = Files();
  const Result<LoadWriteResult> result = ApplyLoad(
      folder_ / "aircraft.cfg", {samples::Planned("station_load.2 = 0.0, 30.0, 0.0, 0.0", 2040)},
      SystemFileSystem());
  ASSERT_TRUE(result.ok()) << WriteMessage(result);
  EXPECT_EQ(result->backup.parent_path(), real.parent_path());
  expected[Relative(real)] =
      samples::Replaced(samples::kFsx, "station_load.2 = 0.0,", "station_load.2 = 2040.0,");
  expected[Relative(result->backup)] = std::string(samples::kFsx);
  EXPECT_EQ(Files(), expected);
}

TEST_F(DiskWriteTest, RefusesAReadOnlyFileEvenForAnAdministrator) {
  PutPackage();
  fs::permissions(file_, fs::perms(0444));
  const Contents before = Files();
  const Result<LoadWriteResult> result = ApplyLoad(file_, samples::kMsfsWrites, SystemFileSystem());
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(WriteMessage(result),
            "\"" + file_.string() +
                "\" is read-only: clear its read-only mark in the file's "
                "properties first if Balvestra is to write into it. Nothing was "
                "written.");
  EXPECT_EQ(Files(), before);
}

TEST_F(DiskWriteTest, LeavesAReadOnlyFolderAsItWas) {
  PutPackage();
  testsupport::AsUnprivilegedUser(root_, [&] {
    fs::permissions(folder_, fs::perms(0555));
    const Contents before = Files();
    const Result<LoadWriteResult> result =
        ApplyLoad(file_, samples::kMsfsWrites, SystemFileSystem());
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(WriteMessage(result),
              "\"" + file_.string() + "\" may be written, but its folder \"" + folder_.string() +
                  "\" does not allow new files: a safe write puts the new content into a "
                  "temporary file beside it and keeps a backup there. Allow new files in the "
                  "folder first if Balvestra is to write into it. Nothing was written.");
    EXPECT_EQ(Files(), before);
    fs::permissions(folder_, fs::perms(0755));
  });
}

TEST_F(DiskWriteTest, NamesTheOwnerOfAFileOfAnotherUser) {
  testsupport::AsUnprivilegedUser(root_, [] {
    const WriteAccess access = SystemFileSystem().CheckWriteAccess("/etc/passwd");
    EXPECT_EQ(access.block, WriteBlock::kOtherOwner);
    EXPECT_EQ(access.owner, "root");
  });
}

TEST_F(DiskWriteTest, KeepsOwnerModeAttributesAndAccessListButNoSetuidInTheBackup) {
  PutPackage();
  // A root run on a user's file: the file stays the user's.
  uid_t user = geteuid();
  gid_t group = getegid();
  if (user == 0) {
    ASSERT_TRUE(testsupport::UnprivilegedIds(user, group));
  }
  ASSERT_EQ(::chown(file_.c_str(), user, group), 0);
  ASSERT_EQ(::chmod(file_.c_str(), 06754), 0);
  const std::string attribute = "a note of the user's";
  ASSERT_EQ(::setxattr(file_.c_str(), "user.balvestra-test", attribute.data(), attribute.size(), 0),
            0)
      << std::strerror(errno);
  // An access list: the owner rw, user "nobody" r, the group r, the mask r, others none.
  const auto entry = [](std::uint16_t tag, std::uint16_t perm, std::uint32_t id) {
    std::string bytes(8, '\0');
    std::memcpy(bytes.data(), &tag, 2);
    std::memcpy(bytes.data() + 2, &perm, 2);
    std::memcpy(bytes.data() + 4, &id, 4);
    return bytes;
  };
  std::string acl(4, '\0');
  const std::uint32_t version = 2;
  std::memcpy(acl.data(), &version, 4);
  acl += entry(0x01, 6, 0xFFFFFFFF) + entry(0x02, 4, 65534) + entry(0x04, 4, 0xFFFFFFFF) +
         entry(0x10, 4, 0xFFFFFFFF) + entry(0x20, 0, 0xFFFFFFFF);
  const bool aclWorks =
      ::setxattr(file_.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) == 0;
  struct stat before {};
  ASSERT_EQ(::stat(file_.c_str(), &before), 0);

  const Result<LoadWriteResult> result = ApplyLoad(file_, samples::kMsfsWrites, SystemFileSystem());
  ASSERT_TRUE(result.ok()) << WriteMessage(result);
  struct stat after {};
  struct stat backup {};
  ASSERT_EQ(::stat(file_.c_str(), &after), 0);
  ASSERT_EQ(::stat(result->backup.c_str(), &backup), 0);
  EXPECT_NE(after.st_ino, before.st_ino) << "a new file took the name";
  EXPECT_EQ(after.st_uid, user);
  EXPECT_EQ(after.st_gid, group);
  EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
  EXPECT_EQ(backup.st_uid, user);
  EXPECT_EQ(backup.st_gid, group);
  EXPECT_EQ(backup.st_mode & 07777, before.st_mode & 01777) << "no setuid or setgid bit";
  const auto value = [](const fs::path& file, const char* name) {
    std::string bytes(256, '\0');
    const ssize_t size = ::getxattr(file.c_str(), name, bytes.data(), bytes.size());
    bytes.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
    return bytes;
  };
  EXPECT_EQ(value(file_, "user.balvestra-test"), attribute);
  if (aclWorks) {
    EXPECT_EQ(value(file_, "system.posix_acl_access"), acl);
  }
  for (const fs::path& layout : result->layoutBackups) {
    struct stat info {};
    ASSERT_EQ(::stat(layout.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, geteuid());
  }
}

TEST_F(DiskWriteTest, RefusesAFileWithMoreThanOneName) {
  PutPackage();
  ASSERT_EQ(::link(file_.c_str(), (root_ / "another name.cfg").c_str()), 0);
  const Contents before = Files();
  const Result<LoadWriteResult> result = ApplyLoad(file_, samples::kMsfsWrites, SystemFileSystem());
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(WriteMessage(result),
            "\"" + file_.string() +
                "\" has 2 names (hard links): a safe write makes a new file, which only this name "
                "would lead to, the other names keeping the old content. Copy the file to a file "
                "of its own first (copy it, delete it and give the copy its name) if Balvestra is "
                "to write into it. Nothing was written.");
  EXPECT_EQ(Files(), before);
}

TEST_F(DiskWriteTest, ALinkedLayoutJsonStaysALink) {
  PutPackage();
  const fs::path real = root_ / "layouts" / "balvestra-twin.json";
  fs::create_directories(real.parent_path());
  fs::rename(package_ / "layout.json", real);
  fs::create_symlink(real, package_ / "layout.json");
  const std::string layout = ReadBytes(real);
  const Result<LoadWriteResult> result = ApplyLoad(file_, samples::kMsfsWrites, SystemFileSystem());
  ASSERT_TRUE(result.ok()) << WriteMessage(result);
  ASSERT_EQ(result->layouts, std::vector<fs::path>{real});
  EXPECT_TRUE(fs::is_symlink(package_ / "layout.json"));
  EXPECT_EQ(fs::read_symlink(package_ / "layout.json"), real);
  EXPECT_NE(ReadBytes(real), layout);
  EXPECT_NE(ReadBytes(real).find("\"size\": " + std::to_string(written_.size())),
            std::string::npos);
}

// The file reached through a link into another package: each package's
// layout.json that lists it is brought up to date.
TEST_F(DiskWriteTest, UpdatesTheLayoutJsonOfTheNamedPackageAndOfTheLinkedOne) {
  PutPackage();
  const fs::path other = root_ / "Library" / "twin-files";
  const fs::path real = other / "SimObjects" / "flight_model.cfg";
  fs::create_directories(real.parent_path());
  fs::rename(file_, real);
  fs::create_symlink(real, file_);
  TempFolder::WriteBytes(
      other / "layout.json",
      samples::Replaced(samples::PackageLayout("SimObjects/flight_model.cfg"),
                        std::to_string(samples::kMsfs.size()), std::to_string(original_.size())));
  const Result<LoadWriteResult> result = ApplyLoad(file_, samples::kMsfsWrites, SystemFileSystem());
  ASSERT_TRUE(result.ok()) << WriteMessage(result);
  EXPECT_EQ(result->layouts,
            (std::vector<fs::path>{package_ / "layout.json", other / "layout.json"}));
  EXPECT_TRUE(fs::is_symlink(file_));
  for (const fs::path& layout : result->layouts) {
    EXPECT_NE(ReadBytes(layout).find("\"size\": " + std::to_string(written_.size())),
              std::string::npos)
        << layout;
  }
}

// Someone else's layout.json in a folder anyone may write to (the temporary
// folder) is no part of the package, whatever it says.
TEST_F(DiskWriteTest, APlantedLayoutJsonChangesNothing) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can plant a file owned by another user";
  PutPackage();
  fs::remove(package_ / "layout.json");
  fs::permissions(root_ / "Community", fs::perms(01777));
  const fs::path planted = root_ / "Community" / "layout.json";
  TempFolder::WriteBytes(planted, "not JSON: a refusal to write would be a denial of service");
  uid_t user = 0;
  gid_t group = 0;
  ASSERT_TRUE(testsupport::UnprivilegedIds(user, group));
  ASSERT_EQ(::chown(planted.c_str(), user, group), 0);
  Contents expected = Files();
  const Result<LoadWriteResult> result = ApplyLoad(file_, samples::kMsfsWrites, SystemFileSystem());
  ASSERT_TRUE(result.ok()) << WriteMessage(result);
  EXPECT_EQ(WriteMessage(result).find("layout.json"), std::string::npos) << WriteMessage(result);
  expected[Relative(file_)] = written_;
  expected[Relative(result->backup)] = original_;
  EXPECT_EQ(Files(), expected);
}

TEST_F(DiskWriteTest, SaysSoOfAnImmutableOrAppendOnlyFile) {
  PutPackage();
  for (const auto& [flag, text] : {std::pair{"+i",
                                             "is marked immutable, so no program may change it: "
                                             "clear the mark first (chattr -i)"},
                                   std::pair{"+a",
                                             "is marked append-only, so no program may change "
                                             "what it holds: clear the mark first (chattr -a)"}}) {
    const std::string command =
        std::string("chattr ") + flag + " '" + file_.string() + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0)
      GTEST_SKIP() << "chattr " << flag << " is not permitted here";
    const Contents before = Files();
    const Result<LoadWriteResult> result =
        ApplyLoad(file_, samples::kMsfsWrites, SystemFileSystem());
    std::system(("chattr -i -a '" + file_.string() + "'").c_str());
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(WriteMessage(result), "\"" + file_.string() + "\" " + text +
                                        " if Balvestra is to write into it. Nothing was written.");
    EXPECT_EQ(Files(), before);
  }
}

TEST_F(DiskWriteTest, NoticesAChangeThatKeptSizeAndTime) {
  PutPackage();
  const Result<AircraftFile> file = ReadAircraftFile(file_, SystemFileSystem());
  ASSERT_TRUE(file) << file.message();
  const Result<PreparedLoad> prepared =
      PrepareLoad(*file, samples::kMsfsWrites, SystemFileSystem());
  ASSERT_TRUE(prepared.ok()) << prepared.message();

  // Another program rewrites the file in place within the clock's resolution.
  const fs::file_time_type time = fs::last_write_time(file_);
  const std::string edited = samples::Replaced(original_, "Aft hold", "Aft HOLD");
  {
    std::fstream out(file_, std::ios::in | std::ios::out | std::ios::binary);
    out.write(edited.data(), static_cast<std::streamsize>(edited.size()));
  }
  fs::last_write_time(file_, time);
  const Contents before = Files();
  const Result<LoadWriteResult> result = WriteLoad(*file, *prepared, SystemFileSystem());
  EXPECT_FALSE(result.ok());
  EXPECT_NE(WriteMessage(result).find("was changed on disk after Balvestra read it"),
            std::string::npos);
  EXPECT_EQ(Files(), before);
}

TEST_F(DiskWriteTest, NeverBlocksOnAPipeAndRefusesAHugeFile) {
  fs::create_directories(folder_);
  ASSERT_EQ(mkfifo(file_.c_str(), 0644), 0);
  const testsupport::Watchdog watchdog(5);
  const Result<AircraftFile> pipe = ReadAircraftFile(file_, SystemFileSystem());
  ASSERT_FALSE(pipe);
  EXPECT_EQ(pipe.message(), "\"" + file_.string() +
                                "\" is not a file but a folder or a device. Choose the aircraft's "
                                "aircraft.cfg or flight_model.cfg.");

  const fs::path huge = folder_ / "aircraft.cfg";
  TempFolder::WriteBytes(huge, "");
  fs::resize_file(huge, kMaxAircraftFileBytes + 1);
  const Result<AircraftFile> large = ReadAircraftFile(huge, SystemFileSystem());
  ASSERT_FALSE(large);
  EXPECT_TRUE(
      large.message().ends_with("is larger than 16 MiB, far larger than an aircraft.cfg or "
                                "flight_model.cfg. Is it the right file?"));
}

// Runs the helper program on the file, with the kill hook set.
int RunKilledWrite(const fs::path& file) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
  environment.emplace_back("BALVESTRA_TEST_KILL_AT=rename");
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string program = BALVESTRA_KILL_HELPER;
  std::string argument = file.string();
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  return status;
}

TEST_F(DiskWriteTest, AProcessKilledBeforeTheRenameLeavesTheFileIntact) {
  PutPackage();
  const Contents before = Files();
  const int status = RunKilledWrite(file_);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the helper was to be killed, status " << status;
  EXPECT_EQ(WTERMSIG(status), SIGKILL);

  // The file and layout.json as they were; beside each its backup and its
  // finished temporary file.
  const fs::path layout = Relative(package_ / "layout.json");
  Contents after = Files();
  EXPECT_EQ(after.at(Relative(file_)), original_);
  EXPECT_EQ(after.at(layout), before.at(layout));
  int temporaries = 0;
  int backups = 0;
  // The note of the write in progress, made just before the first rename.
  const fs::path intent = Relative(folder_ / "flight_model.cfg.balvestra-intent");
  EXPECT_TRUE(after.count(intent));
  int locks = 0;
  for (const auto& [path, bytes] : after) {
    if (before.count(path) || path == intent) continue;
    // The empty lock files the killed run held; the lock itself ended with it.
    if (path.string().ends_with(".balvestra-lock")) {
      ++locks;
      EXPECT_EQ(bytes, "") << path;
      continue;
    }
    const bool ofTheFile = path.parent_path() == Relative(folder_);
    EXPECT_TRUE(ofTheFile || path.parent_path() == Relative(package_)) << path;
    if (IsUnfinishedName(path)) {
      ++temporaries;
      if (ofTheFile) {
        EXPECT_EQ(bytes, written_);
      }
    } else {
      ++backups;
      EXPECT_TRUE(path.string().ends_with(".bak")) << path;
      EXPECT_EQ(bytes, ofTheFile ? original_ : before.at(layout));
    }
  }
  EXPECT_EQ(temporaries, 2);
  EXPECT_EQ(backups, 2);
  EXPECT_EQ(locks, 2);

  // The next write clears it away, and says what became of the cut-off one.
  const Result<LoadWriteResult> result = ApplyLoad(file_, samples::kMsfsWrites, SystemFileSystem());
  ASSERT_TRUE(result.ok()) << WriteMessage(result);
  EXPECT_TRUE(WriteMessage(result).starts_with(
      "An earlier write into \"" + file_.string() +
      "\" was cut off before it changed the file: the file and its package's layout.json are as "
      "they were before it.\nThe load was written into"))
      << WriteMessage(result);
  after = Files();
  EXPECT_EQ(after.at(Relative(file_)), written_);
  EXPECT_FALSE(after.count(intent));
  for (const auto& [path, bytes] : after) {
    EXPECT_FALSE(IsUnfinishedName(path)) << path;
    EXPECT_FALSE(path.string().ends_with(".balvestra-lock")) << path;
  }
}

}  // namespace
}  // namespace balvestra
