#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <algorithm>

#include "platform/FileAccess.h"
#include "platform/FileAccessShared.h"

namespace balvestra {
namespace {

using platform_detail::ReadAtMost;
using platform_detail::Refused;

// Closes the handle however the read ends.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

// The path's wide form, never the ANSI code page, so that any folder name
// works. Others may go on reading, writing, renaming or deleting the file
// while it is open. FILE_FLAG_BACKUP_SEMANTICS opens a folder too, so that it
// can be told apart from a file that may not be read.
HANDLE Open(const std::filesystem::path& path, DWORD access, DWORD flags) {
  return ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr);
}

// The attributes of the path itself (a link is not followed), 0 when there is nothing.
DWORD AttributesOf(const std::filesystem::path& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes == INVALID_FILE_ATTRIBUTES ? 0 : attributes;
}

// What a failed open of `path` means.
FileProblem ProblemOfError(DWORD error, const std::filesystem::path& path) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      // The link itself is there; what it points to is not.
      return (AttributesOf(path) & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ? FileProblem::BrokenLink
                                                                      : FileProblem::Missing;
    case ERROR_ACCESS_DENIED:
      return (AttributesOf(path) & FILE_ATTRIBUTE_DIRECTORY) != 0 ? FileProblem::Folder
                                                                  : FileProblem::NotPermitted;
    case ERROR_CANT_RESOLVE_FILENAME:
      return FileProblem::LinkLoop;
    default:
      return FileProblem::ReadFailed;
  }
}

std::uint64_t Join(DWORD high, DWORD low) {
  return (static_cast<std::uint64_t>(high) << 32) | static_cast<std::uint64_t>(low);
}

// Times count 100 ns steps since 1601; moved to 1970 first so that
// nanoseconds fit (the stamp is only ever compared).
std::int64_t NanosecondsOf(const FILETIME& time) {
  constexpr std::uint64_t kStepsFrom1601To1970 = 116'444'736'000'000'000ull;
  const std::uint64_t steps = Join(time.dwHighDateTime, time.dwLowDateTime);
  return static_cast<std::int64_t>((steps - kStepsFrom1601To1970) * 100u);
}

// The stamp of an opened handle, or why it is not a regular file.
RegularFileStatus StatusOf(const FileHandle& file) {
  if (::GetFileType(file.get()) != FILE_TYPE_DISK) {
    return Refused<RegularFileStatus>(FileProblem::NotRegular);
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file.get(), &info)) {
    return Refused<RegularFileStatus>(FileProblem::ReadFailed);
  }
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return Refused<RegularFileStatus>(FileProblem::Folder);
  }
  RegularFileStatus status;
  status.stamp = {
      .size = Join(info.nFileSizeHigh, info.nFileSizeLow),
      .modifiedNs = NanosecondsOf(info.ftLastWriteTime),
      .volume = info.dwVolumeSerialNumber,
      .fileId = Join(info.nFileIndexHigh, info.nFileIndexLow),
      .writable = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) == 0,
      .permissions = 0,
      .links = static_cast<std::uint32_t>(info.nNumberOfLinks),
  };
  return status;
}

}  // namespace

RegularFileStatus StatRegularFile(const std::filesystem::path& path) {
  // No access asked for: the handle only reads the file's attributes.
  const FileHandle file(Open(path, 0, 0));
  if (!file.valid()) return Refused<RegularFileStatus>(ProblemOfError(::GetLastError(), path));
  return StatusOf(file);
}

FileContent ReadRegularFile(const std::filesystem::path& path, std::uint64_t maxBytes) {
  const FileHandle file(Open(path, GENERIC_READ, FILE_FLAG_SEQUENTIAL_SCAN));
  if (!file.valid()) return Refused<FileContent>(ProblemOfError(::GetLastError(), path));
  // The path may have changed since it was looked at: what counts is what was opened.
  const RegularFileStatus status = StatusOf(file);
  if (status.problem) return Refused<FileContent>(*status.problem);
  FileContent content;
  content.stamp = status.stamp;
  if (content.stamp.size > maxBytes) return Refused<FileContent>(FileProblem::TooLarge);

  const std::optional<FileProblem> problem = ReadAtMost(
      content.stamp.size, maxBytes, content.bytes, [&file](char* into, std::size_t room) {
        const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(room, 1u << 30));
        DWORD got = 0;
        if (!::ReadFile(file.get(), into, ask, &got, nullptr)) return std::int64_t{-1};
        return static_cast<std::int64_t>(got);
      });
  if (problem) return Refused<FileContent>(*problem);
  return content;
}

}  // namespace balvestra
