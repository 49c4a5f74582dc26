#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace balvestra::testsupport {

// Files in memory, with any step able to fail on purpose.
class FakeFileSystem final : public FileSystem {
 public:
  enum class Step {
    kRead,
    kStamp,
    kCreate,
    kWrite,
    kSync,
    kClose,
    kReplace,
    kSyncFolder,
    kRemove,
    kAttributes,
    kLock,
    kUnlock,
  };

  struct File {
    std::string bytes;
    FileStamp stamp;
  };

  // Folders that exist; every file's folder must be one of them.
  std::set<std::filesystem::path> folders;
  // Their mode bits where not 0755 (Stamp of a folder: kNotRegular, with them).
  std::map<std::filesystem::path, std::uint32_t> folderModes;
  std::map<std::filesystem::path, File> files;
  LocalTime now{2024, 6, 11, 14, 25, 30};
  // Called before each step, e.g. to change a file behind the program's back.
  std::function<void(Step, const std::filesystem::path&)> beforeStep;
  // Every step taken, in order.
  std::vector<std::pair<Step, std::filesystem::path>> steps;
  // What CheckWriteAccess says of a file; nothing in the way for the others.
  std::map<std::filesystem::path, WriteAccess> blocks;
  // Lock files held now, by this program or (put in by a test) another one.
  std::set<std::filesystem::path> locks;
  std::uint32_t userId = 1000;

  // Makes a file (and its folders) with a fresh stamp.
  void Put(const std::filesystem::path& path, std::string bytes);
  // Changes a file's bytes as another program would: new bytes, and a new
  // time unless `keepStamp` (a change within the clock's resolution).
  void Change(const std::filesystem::path& path, std::string bytes, bool keepStamp = false);
  // The step fails, with `error`, the `occurrence`-th time it is taken for a
  // file whose name contains `nameContains` (for kRead: a file that exists).
  void FailAt(Step step, std::string nameContains, int occurrence = 1,
              std::string error = "the disk is full");
  // Every file and its bytes.
  std::map<std::filesystem::path, std::string> Contents() const;

  FileRead Read(const std::filesystem::path& file, std::uint64_t maxBytes) override;
  FileRead Stamp(const std::filesystem::path& file) override;
  std::filesystem::path Resolve(const std::filesystem::path& file) override { return file; }
  std::unique_ptr<WritableFile> CreateNew(const std::filesystem::path& file,
                                          std::uint32_t permissions, FileStatus& status,
                                          std::string& error) override;
  bool Replace(const std::filesystem::path& from, const std::filesystem::path& to,
               std::string& error) override;
  // Fail as kSync and kReplace do.
  std::error_code FlushToDisk(const std::filesystem::path& file) override;
  std::error_code MoveWithoutReplacing(const std::filesystem::path& from,
                                       const std::filesystem::path& to) override;
  bool SyncFolder(const std::filesystem::path& folder, std::string& error) override;
  bool Remove(const std::filesystem::path& file, std::string& error) override;
  std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder) override;
  LocalTime Now() override { return now; }
  std::unique_ptr<FileLock> Lock(const std::filesystem::path& lockFile,
                                 std::chrono::milliseconds wait, FileStatus& status,
                                 std::string& error) override;
  WriteAccess CheckWriteAccess(const std::filesystem::path& file) override;
  std::uint32_t UserId() override { return userId; }

  // For the fake's own writable files.
  bool Fails(Step step, const std::filesystem::path& file, std::string& error);
  void Touch(File& file);

 private:
  struct Fault {
    Step step;
    std::string nameContains;
    int occurrence;
    std::string error;
    int seen = 0;
  };
  std::vector<Fault> faults_;
  std::int64_t clock_ = 1'700'000'000'000'000'000;
  std::uint64_t nextId_ = 1;
};

}  // namespace balvestra::testsupport
