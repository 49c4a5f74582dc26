#include <fcntl.h>
#include <linux/fs.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/FileReadBound.h"
#include "platform/FileSystem.h"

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

FileStatus StatusOfError(int error) {
  if (error == ENOENT || error == ENOTDIR) return FileStatus::kNotFound;
  if (error == EEXIST) return FileStatus::kExists;
  return FileStatus::kFailed;
}

FileStamp StampOf(const struct stat& info, const std::filesystem::path& file) {
  constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
  FileStamp stamp;
  stamp.size = static_cast<std::uint64_t>(info.st_size);
  stamp.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * kNanosecondsPerSecond +
                     static_cast<std::int64_t>(info.st_mtim.tv_nsec);
  stamp.volume = static_cast<std::uint64_t>(info.st_dev);
  stamp.fileId = static_cast<std::uint64_t>(info.st_ino);
  stamp.permissions = static_cast<std::uint32_t>(info.st_mode & 07777);
  stamp.links = static_cast<std::uint32_t>(info.st_nlink);
  stamp.owner = static_cast<std::uint32_t>(info.st_uid);
  stamp.group = static_cast<std::uint32_t>(info.st_gid);
  // A file without any write bit counts as read-only even for root: the user
  // marked it so on purpose.
  stamp.writable = (info.st_mode & 0222) != 0 && access(file.c_str(), W_OK) == 0;
  return stamp;
}

bool IsSymbolicLink(const std::filesystem::path& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// What a failed stat or open of `path` means.
FileProblem ProblemOfError(int error, const std::filesystem::path& path) {
  switch (error) {
    case ENOENT:
      // The link itself is there; what it points to is not.
      return IsSymbolicLink(path) ? FileProblem::BrokenLink : FileProblem::Missing;
    case ENOTDIR:
      return FileProblem::Missing;
    case EACCES:
    case EPERM:
      return FileProblem::NotPermitted;
    case ELOOP:
      return FileProblem::LinkLoop;
    case ENXIO:  // a socket, or a device without its driver
    case ENODEV:
      return FileProblem::NotRegular;
    case EFBIG:
    case EOVERFLOW:
      return FileProblem::TooLarge;
    default:
      return FileProblem::ReadFailed;
  }
}

std::optional<FileProblem> ProblemOfType(mode_t mode) {
  if (S_ISREG(mode)) return std::nullopt;
  return S_ISDIR(mode) ? FileProblem::Folder : FileProblem::NotRegular;
}

std::error_code LastError() { return {errno, std::generic_category()}; }

// renameat2 with RENAME_NOREPLACE does the same as a hard link on the file
// systems that have no hard links (FAT and exFAT on USB sticks, some network
// and FUSE file systems).
std::error_code RenameWithoutReplacing(const std::filesystem::path& from,
                                       const std::filesystem::path& to, std::error_code linkError) {
#ifdef RENAME_NOREPLACE
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return {};
  }
  const std::error_code renameError = LastError();
  // EINVAL and ENOSYS: this file system or kernel cannot do it either.
  if (renameError != std::errc::invalid_argument &&
      renameError != std::errc::function_not_supported) {
    return renameError;
  }
#else
  (void)from;
  (void)to;
#endif
  return linkError;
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

// The names of a file's extended attributes (the access control list is one
// of them: system.posix_acl_access); none where the file system has none.
std::vector<std::string> AttributeNames(const std::filesystem::path& file) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    const ssize_t size = listxattr(file.c_str(), nullptr, 0);
    if (size <= 0) return {};
    std::string list(static_cast<std::size_t>(size), '\0');
    const ssize_t got = listxattr(file.c_str(), list.data(), list.size());
    if (got < 0 && errno == ERANGE) continue;  // it grew meanwhile
    if (got < 0) return {};
    list.resize(static_cast<std::size_t>(got));
    std::vector<std::string> names;
    for (std::size_t at = 0; at < list.size();) {
      const std::size_t end = list.find('\0', at);
      names.push_back(list.substr(at, end - at));
      at = end == std::string::npos ? list.size() : end + 1;
    }
    return names;
  }
  return {};
}

// The value of one attribute of a path (`fd` < 0) or of an open file.
bool AttributeValue(const std::filesystem::path& file, int fd, const std::string& name,
                    std::string& value) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    const ssize_t size = fd < 0 ? getxattr(file.c_str(), name.c_str(), nullptr, 0)
                                : fgetxattr(fd, name.c_str(), nullptr, 0);
    if (size < 0) return false;
    value.assign(static_cast<std::size_t>(size), '\0');
    const ssize_t got = fd < 0 ? getxattr(file.c_str(), name.c_str(), value.data(), value.size())
                               : fgetxattr(fd, name.c_str(), value.data(), value.size());
    if (got < 0 && errno == ERANGE) continue;
    if (got < 0) return false;
    value.resize(static_cast<std::size_t>(got));
    return true;
  }
  return false;
}

bool CopyAttributes(const std::filesystem::path& original, int fd, std::string& error) {
  for (const std::string& name : AttributeNames(original)) {
    std::string value;
    if (!AttributeValue(original, -1, name, value)) continue;  // removed meanwhile
    std::string present;
    // The system may have given the new file the same already (an SELinux label).
    if (AttributeValue({}, fd, name, present) && present == value) continue;
    if (fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0) {
      error = "its extended attribute " + name + " cannot be kept (" + Reason(errno) + ")";
      return false;
    }
  }
  return true;
}

std::string UserName(uid_t user) {
  std::vector<char> buffer(16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  if (getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_name != nullptr) {
    return found->pw_name;
  }
  return "user " + std::to_string(user);
}

// Removes the lock file while still holding the lock, then lets go: a
// program waiting on the removed file sees that it is no longer the one at
// the name and tries again.
class PosixFileLock final : public FileLock {
 public:
  PosixFileLock(int fd, std::filesystem::path file) : fd_(fd), file_(std::move(file)) {}
  ~PosixFileLock() override {
    unlink(file_.c_str());
    close(fd_);
  }
  PosixFileLock(const PosixFileLock&) = delete;
  PosixFileLock& operator=(const PosixFileLock&) = delete;

 private:
  int fd_;
  std::filesystem::path file_;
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

  bool TakeAttributesOf(const std::filesystem::path& original, bool forBackup,
                        std::string& error) override {
    struct stat from {};
    struct stat made {};
    if (stat(original.c_str(), &from) != 0 || fstat(fd_, &made) != 0) {
      error = Reason(errno);
      return false;
    }
    // A run as root on a user's file leaves the file the user's.
    if ((made.st_uid != from.st_uid || made.st_gid != from.st_gid) &&
        fchown(fd_, from.st_uid, from.st_gid) != 0) {
      error = "its owner " + UserName(from.st_uid) + " and group cannot be kept (" + Reason(errno) +
              ")";
      return false;
    }
    if (!CopyAttributes(original, fd_, error)) return false;
    // After the owner (a new owner clears setuid) and the access control
    // list (whose mask is the group's bits).
    mode_t mode = from.st_mode & 07777;
    if (forBackup) mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
    if (fchmod(fd_, mode) != 0) {
      error = Reason(errno);
      return false;
    }
    return true;
  }

 private:
  int fd_;
};

class PosixFileSystem final : public FileSystem {
 public:
  FileRead Read(const std::filesystem::path& file, std::uint64_t maxBytes) override {
    using platform_detail::Refused;
    // O_NONBLOCK: opening a pipe does not wait for a writer, nor a file another
    // program holds a lease on; O_NOCTTY: a terminal does not become ours.
    const Descriptor fd(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
      const int error = errno;
      return Refused(ProblemOfError(error, file));
    }
    // The path may have changed since it was looked at: what counts is what was opened.
    struct stat info {};
    if (fstat(fd.get(), &info) != 0) return Refused(FileProblem::ReadFailed);
    if (const std::optional<FileProblem> problem = ProblemOfType(info.st_mode)) {
      return Refused(*problem);
    }
    return platform_detail::ReadOpened(StampOf(info, file), maxBytes,
                                       [&fd](char* into, std::size_t room) {
                                         for (;;) {
                                           const ssize_t got = ::read(fd.get(), into, room);
                                           if (got >= 0 || errno != EINTR)
                                             return static_cast<std::int64_t>(got);
                                         }
                                       });
  }

  FileRead Stamp(const std::filesystem::path& file) override {
    FileRead look;
    struct stat info {};
    if (stat(file.c_str(), &info) != 0) {
      const int error = errno;
      look.error = Reason(error);
      look.problem = ProblemOfError(error, file);
      return look;
    }
    look.stamp = StampOf(info, file);
    look.problem = ProblemOfType(info.st_mode);
    if (look.problem) look.error = ProblemText(*look.problem);
    return look;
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
    // O_EXCL: a link planted at the name is not followed, the name is taken.
    Descriptor fd(
        open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode));
    if (fd.get() < 0) {
      status = StatusOfError(errno);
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

  std::error_code FlushToDisk(const std::filesystem::path& file) override {
    const Descriptor fd(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return LastError();
    if (fsync(fd.get()) != 0) return LastError();
    return {};
  }

  std::error_code MoveWithoutReplacing(const std::filesystem::path& from,
                                       const std::filesystem::path& to) override {
    // link() fails with EEXIST whatever sits at `to`; removing the old name
    // then completes the move.
    if (link(from.c_str(), to.c_str()) == 0) {
      (void)unlink(from.c_str());
      SyncFolderOf(to);
      return {};
    }
    const std::error_code linkError = LastError();
    if (linkError == std::errc::file_exists) return linkError;
    const std::error_code error = RenameWithoutReplacing(from, to, linkError);
    if (!error) SyncFolderOf(to);
    return error;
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

  std::unique_ptr<FileLock> Lock(const std::filesystem::path& lockFile,
                                 std::chrono::milliseconds wait, FileStatus& status,
                                 std::string& error) override {
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
      // O_NONBLOCK: a pipe planted at the name does not hold the program up.
      Descriptor fd(open(lockFile.c_str(),
                         O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                         0644));
      if (fd.get() < 0) {
        status = StatusOfError(errno);
        error = Reason(errno);
        return nullptr;
      }
      struct stat held {};
      if (fstat(fd.get(), &held) != 0 || !S_ISREG(held.st_mode)) {
        status = FileStatus::kNotRegular;
        error = "it is not a regular file";
        return nullptr;
      }
      if (flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
        // The holder before may have removed the file meanwhile: only the
        // lock on the file at the name counts.
        struct stat now {};
        if (stat(lockFile.c_str(), &now) == 0 && now.st_dev == held.st_dev &&
            now.st_ino == held.st_ino) {
          status = FileStatus::kOk;
          return std::make_unique<PosixFileLock>(fd.release(), lockFile);
        }
        continue;
      }
      if (errno != EWOULDBLOCK && errno != EINTR) {
        status = FileStatus::kFailed;
        error = Reason(errno);
        return nullptr;
      }
      if (std::chrono::steady_clock::now() >= until) {
        status = FileStatus::kBusy;
        error = "another program holds it";
        return nullptr;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  WriteAccess CheckWriteAccess(const std::filesystem::path& file) override {
    struct stat info {};
    if (stat(file.c_str(), &info) != 0) return {};
    struct statvfs volume {};
    if (statvfs(file.c_str(), &volume) == 0 && (volume.f_flag & ST_RDONLY) != 0) {
      return {WriteBlock::kReadOnlyDrive, {}};
    }
    const Descriptor fd(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    int flags = 0;
    if (fd.get() >= 0 && ioctl(fd.get(), FS_IOC_GETFLAGS, &flags) == 0) {
      if ((flags & FS_IMMUTABLE_FL) != 0) return {WriteBlock::kImmutable, {}};
      if ((flags & FS_APPEND_FL) != 0) return {WriteBlock::kAppendOnly, {}};
    }
    if ((info.st_mode & 0222) == 0) return {WriteBlock::kReadOnlyFile, {}};
    const uid_t user = geteuid();
    if (user != 0 && info.st_uid != user) return {WriteBlock::kOtherOwner, UserName(info.st_uid)};
    if (access(file.c_str(), W_OK) != 0) return {WriteBlock::kReadOnlyFile, {}};
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    if (access(folder.c_str(), W_OK | X_OK) != 0) return {WriteBlock::kFolderClosed, {}};
    return {};
  }

  std::uint32_t UserId() override { return static_cast<std::uint32_t>(geteuid()); }

 private:
  // The new name only lasts a crash once the folder itself is on the disk.
  // Some file systems refuse fsync on a folder; the file is in place all the
  // same, so that is no failure of the move.
  void SyncFolderOf(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    std::string ignored;
    (void)SyncFolder(folder, ignored);
  }
};

}  // namespace

FileSystem& SystemFileSystem() {
  static PosixFileSystem system;
  return system;
}

}  // namespace balvestra
