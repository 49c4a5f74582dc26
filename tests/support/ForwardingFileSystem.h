#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/FileSystem.h"

namespace balvestra::testsupport {

// Hands every step to another file system (most often the real one), so
// that a test replaces only the steps it watches or fails.
class ForwardingFileSystem : public FileSystem {
 public:
  explicit ForwardingFileSystem(FileSystem& to) : to_(to) {}

  FileRead Read(const std::filesystem::path& file, std::uint64_t maxBytes) override {
    return to_.Read(file, maxBytes);
  }
  FileRead Stamp(const std::filesystem::path& file) override { return to_.Stamp(file); }
  std::filesystem::path Resolve(const std::filesystem::path& file) override {
    return to_.Resolve(file);
  }
  std::unique_ptr<WritableFile> CreateNew(const std::filesystem::path& file,
                                          std::uint32_t permissions, FileStatus& status,
                                          std::string& error) override {
    return to_.CreateNew(file, permissions, status, error);
  }
  bool Replace(const std::filesystem::path& from, const std::filesystem::path& to,
               std::string& error) override {
    return to_.Replace(from, to, error);
  }
  std::error_code FlushToDisk(const std::filesystem::path& file) override {
    return to_.FlushToDisk(file);
  }
  std::error_code MoveWithoutReplacing(const std::filesystem::path& from,
                                       const std::filesystem::path& to) override {
    return to_.MoveWithoutReplacing(from, to);
  }
  bool SyncFolder(const std::filesystem::path& folder, std::string& error) override {
    return to_.SyncFolder(folder, error);
  }
  bool Remove(const std::filesystem::path& file, std::string& error) override {
    return to_.Remove(file, error);
  }
  std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder) override {
    return to_.ListFolder(folder);
  }
  LocalTime Now() override { return to_.Now(); }
  std::unique_ptr<FileLock> Lock(const std::filesystem::path& lockFile,
                                 std::chrono::milliseconds wait, FileStatus& status,
                                 std::string& error) override {
    return to_.Lock(lockFile, wait, status, error);
  }
  WriteAccess CheckWriteAccess(const std::filesystem::path& file) override {
    return to_.CheckWriteAccess(file);
  }
  std::uint32_t UserId() override { return to_.UserId(); }

 private:
  FileSystem& to_;
};

}  // namespace balvestra::testsupport
