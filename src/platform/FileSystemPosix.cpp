#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <system_error>
#include <utility>

#include "platform/FileSystem.h"
#include "platform/FileSystemRead.h"

namespace balvestra {
namespace {

std::string Reason(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "permission denied";
    case ENOSPC:
    case EDQUOT:
      return "the disk is full";
    case EROFS:
      return "the drive is read-only";
    case ENOENT:
    case ENOTDIR:
      return "no such file or folder";
    case EISDIR:
      return "it is a folder";
    case ETXTBSY:
    case EBUSY:
      return "it is in use";
    default:
      return std::error_code(error, std::generic_category()).message();
  }
}

FileStatus StatusOf(int error) {
  if (error == ENOENT || error == ENOTDIR) return FileStatus::kNotFound;
  if (error == EEXIST) return FileStatus::kExists;
  return FileStatus::kFailed;
}

FileStamp StampOf(const struct stat& info, const std::filesystem::path& file) {
  FileStamp stamp;
  stamp.size = static_cast<std::uint64_t>(info.st_size);
  stamp.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 +
                     static_cast<std::int64_t>(info.st_mtim.tv_nsec);
  stamp.volume = static_cast<std::uint64_t>(info.st_dev);
  stamp.fileId = static_cast<std::uint64_t>(info.st_ino);
  stamp.permissions = static_cast<std::uint32_t>(info.st_mode & 07777);
  // A file without any write bit counts as read-only even for root: the user
  // marked it so on purpose.
  stamp.writable = (info.st_mode & 0222) != 0 && access(file.c_str(), W_OK) == 0;
  return stamp;
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

class PosixWritableFile final : public WritableFile {
 public:
  explicit PosixWritableFile(int fd) : fd_(fd) {}
  ~PosixWritableFile() override {
    if (fd_ >= 0) close(fd_);
  }

  bool Write(std::string_view bytes, std::string& error) override {
    while (!bytes.empty()) {
      const ssize_t written = write(fd_, bytes.data(), bytes.size());
      if (written < 0) {
        if (errno == EINTR) continue;
        error = Reason(errno);
        return false;
      }
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }

  bool Sync(std::string& error) override {
    if (fsync(fd_) == 0) return true;
    error = Reason(errno);
    return false;
  }

  bool Close(std::string& error) override {
    const int result = close(std::exchange(fd_, -1));
    if (result == 0) return true;
    error = Reason(errno);
    return false;
  }

 private:
  int fd_;
};

class PosixFileSystem final : public FileSystem {
 public:
  FileRead Read(const std::filesystem::path& file, std::size_t maxBytes) override {
    return platform_detail::ReadForFileSystem(file, maxBytes);
  }

  FileStatus Stamp(const std::filesystem::path& file, FileStamp& stamp,
                   std::string& error) override {
    struct stat info {};
    if (stat(file.c_str(), &info) != 0) {
      error = Reason(errno);
      return StatusOf(errno);
    }
    stamp = StampOf(info, file);
    if (!S_ISREG(info.st_mode)) {
      error = "it is not a regular file";
      return FileStatus::kNotRegular;
    }
    return FileStatus::kOk;
  }

  std::filesystem::path Resolve(const std::filesystem::path& file) override {
    std::error_code ignored;
    std::filesystem::path resolved = std::filesystem::canonical(file, ignored);
    return resolved.empty() ? file : resolved;
  }

  std::unique_ptr<WritableFile> CreateNew(const std::filesystem::path& file,
                                          std::uint32_t permissions, FileStatus& status,
                                          std::string& error) override {
    const mode_t mode = permissions != 0 ? static_cast<mode_t>(permissions) : 0666;
    Descriptor fd(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode));
    if (fd.get() < 0) {
      status = StatusOf(errno);
      error = status == FileStatus::kExists ? "the name is taken" : Reason(errno);
      return nullptr;
    }
    // open() applies the umask; the copy of a user's file keeps its own bits.
    if (permissions != 0 && fchmod(fd.get(), static_cast<mode_t>(permissions)) != 0) {
      status = FileStatus::kFailed;
      error = Reason(errno);
      unlink(file.c_str());
      return nullptr;
    }
    status = FileStatus::kOk;
    return std::make_unique<PosixWritableFile>(fd.release());
  }

  bool Replace(const std::filesystem::path& from, const std::filesystem::path& to,
               std::string& error) override {
    if (rename(from.c_str(), to.c_str()) == 0) return true;
    error = Reason(errno);
    return false;
  }

  bool SyncFolder(const std::filesystem::path& folder, std::string& error) override {
    Descriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) {
      error = Reason(errno);
      return false;
    }
    // Some file systems cannot sync a folder and say so with EINVAL.
    if (fsync(fd.get()) == 0 || errno == EINVAL) return true;
    error = Reason(errno);
    return false;
  }

  bool Remove(const std::filesystem::path& file, std::string& error) override {
    if (unlink(file.c_str()) == 0 || errno == ENOENT) return true;
    error = Reason(errno);
    return false;
  }

  std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder) override {
    std::vector<std::filesystem::path> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
      names.push_back(entry->path().filename());
    }
    return names;
  }

  LocalTime Now() override {
    const std::time_t now = std::time(nullptr);
    struct tm local {};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
  }
};

}  // namespace

FileSystem& SystemFileSystem() {
  static PosixFileSystem system;
  return system;
}

}  // namespace balvestra
