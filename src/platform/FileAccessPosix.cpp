#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FileAccess.h"
#include "platform/FileAccessShared.h"

namespace balvestra {
namespace {

using platform_detail::ReadAtMost;
using platform_detail::Refused;

// Closes the descriptor however the read ends.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { ::close(fd_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

FileStamp StampOf(const struct stat& info, const std::filesystem::path& path) {
  return {
      .size = static_cast<std::uint64_t>(info.st_size),
      .modifiedNs =
          static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
      .volume = static_cast<std::uint64_t>(info.st_dev),
      .fileId = static_cast<std::uint64_t>(info.st_ino),
      // A file without any write bit counts as read-only even for root: the
      // user marked it so on purpose.
      .writable = (info.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0,
      .permissions = static_cast<std::uint32_t>(info.st_mode & 07777),
      .links = static_cast<std::uint32_t>(info.st_nlink),
      .owner = static_cast<std::uint32_t>(info.st_uid),
      .group = static_cast<std::uint32_t>(info.st_gid),
  };
}

bool IsSymbolicLink(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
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

}  // namespace

RegularFileStatus StatRegularFile(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0)
    return Refused<RegularFileStatus>(ProblemOfError(errno, path));
  RegularFileStatus status;
  status.problem = ProblemOfType(info.st_mode);
  status.stamp = StampOf(info, path);
  return status;
}

FileContent ReadRegularFile(const std::filesystem::path& path, std::uint64_t maxBytes) {
  // O_NONBLOCK: opening a pipe does not wait for a writer, nor a file another
  // program holds a lease on; O_NOCTTY: a terminal does not become ours.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Refused<FileContent>(ProblemOfError(errno, path));
  const Descriptor file(fd);

  // The path may have changed since it was looked at: what counts is what was opened.
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return Refused<FileContent>(FileProblem::ReadFailed);
  if (const std::optional<FileProblem> problem = ProblemOfType(info.st_mode)) {
    return Refused<FileContent>(*problem);
  }
  FileContent content;
  content.stamp = StampOf(info, path);
  if (content.stamp.size > maxBytes) return Refused<FileContent>(FileProblem::TooLarge);

  const std::optional<FileProblem> problem = ReadAtMost(
      content.stamp.size, maxBytes, content.bytes, [&file](char* into, std::size_t room) {
        for (;;) {
          const ssize_t got = ::read(file.get(), into, room);
          if (got >= 0 || errno != EINTR) return static_cast<std::int64_t>(got);
        }
      });
  if (problem) return Refused<FileContent>(*problem);
  return content;
}

}  // namespace balvestra
