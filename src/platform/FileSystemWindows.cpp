#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/FileReadBound.h"
#include "platform/FileSystem.h"
#include "platform/WideText.h"

namespace balvestra {
namespace {

std::string Reason(DWORD error) {
  switch (error) {
    case ERROR_ACCESS_DENIED:
      return "permission denied";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return "the disk is full";
    case ERROR_WRITE_PROTECT:
      return "the drive is read-only";
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return "no such file or folder";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return "another program has it open";
    default:
      break;
  }
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string reason =
      length > 0 ? platform::Utf8FromWide(std::wstring_view(text, length)) : std::string();
  if (text != nullptr) LocalFree(text);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                             reason.back() == ' ' || reason.back() == '.')) {
    reason.pop_back();
  }
  return reason.empty() ? "system error " + std::to_string(error) : reason;
}

FileStatus StatusOfError(DWORD error) {
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return FileStatus::kNotFound;
  if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) return FileStatus::kExists;
  return FileStatus::kFailed;
}

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (valid()) CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
  HANDLE release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }

 private:
  HANDLE handle_;
};

std::uint64_t Join(DWORD high, DWORD low) {
  return (static_cast<std::uint64_t>(high) << 32) | static_cast<std::uint64_t>(low);
}

FileStamp StampOf(const BY_HANDLE_FILE_INFORMATION& info) {
  FileStamp stamp;
  stamp.size = Join(info.nFileSizeHigh, info.nFileSizeLow);
  // Moved to 1970 first so that nanoseconds fit (the stamp is only ever compared).
  const auto written = static_cast<std::int64_t>(
      Join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime));
  stamp.modifiedNs = (written - kUnixEpochInFileTime) * 100;
  stamp.volume = info.dwVolumeSerialNumber;
  stamp.fileId = Join(info.nFileIndexHigh, info.nFileIndexLow);
  stamp.writable = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) == 0;
  stamp.permissions = 0;
  stamp.links = static_cast<std::uint32_t>(info.nNumberOfLinks);
  return stamp;
}

// The path's wide form, never the ANSI code page, so that any folder name
// works. Others may go on reading, writing, renaming or deleting the file
// while it is open. FILE_FLAG_BACKUP_SEMANTICS opens a folder too, so that it
// can be told apart from a file that may not be read.
HANDLE OpenToLook(const std::filesystem::path& path, DWORD access, DWORD flags) {
  return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr);
}

// The attributes of the path itself (a link is not followed), 0 when there is nothing.
DWORD AttributesOf(const std::filesystem::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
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

// The stamp of an opened handle, or why it is not a regular file.
FileRead LookAt(HANDLE handle) {
  using platform_detail::Refused;
  if (GetFileType(handle) != FILE_TYPE_DISK) return Refused(FileProblem::NotRegular);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle, &info)) return Refused(FileProblem::ReadFailed);
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return Refused(FileProblem::Folder);
  FileRead look;
  look.problem.reset();
  look.stamp = StampOf(info);
  return look;
}

std::error_code CommitError() {
  const DWORD code = GetLastError();
  if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS) {
    return std::make_error_code(std::errc::file_exists);
  }
  return {static_cast<int>(code), std::system_category()};
}

class WindowsWritableFile final : public WritableFile {
 public:
  explicit WindowsWritableFile(HANDLE handle) : handle_(handle) {}
  ~WindowsWritableFile() override {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }

  bool Write(std::string_view bytes, std::string& error) override {
    while (!bytes.empty()) {
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
      DWORD written = 0;
      if (!WriteFile(handle_, bytes.data(), chunk, &written, nullptr)) {
        error = Reason(GetLastError());
        return false;
      }
      bytes.remove_prefix(written);
    }
    return true;
  }

  bool Sync(std::string& error) override {
    if (FlushFileBuffers(handle_)) return true;
    error = Reason(GetLastError());
    return false;
  }

  bool Close(std::string& error) override {
    if (CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE))) return true;
    error = Reason(GetLastError());
    return false;
  }

  // Replace's ReplaceFileW gives the new file the replaced one's access
  // control list and attributes.
  bool TakeAttributesOf(const std::filesystem::path&, bool, std::string&) override { return true; }

 private:
  HANDLE handle_;
};

// The lock file is deleted when the last handle on it closes.
class WindowsFileLock final : public FileLock {
 public:
  explicit WindowsFileLock(HANDLE handle) : handle_(handle) {}
  ~WindowsFileLock() override { CloseHandle(handle_); }
  WindowsFileLock(const WindowsFileLock&) = delete;
  WindowsFileLock& operator=(const WindowsFileLock&) = delete;

 private:
  HANDLE handle_;
};

class WindowsFileSystem final : public FileSystem {
 public:
  FileRead Read(const std::filesystem::path& file, std::uint64_t maxBytes) override {
    using platform_detail::Refused;
    const Handle handle(OpenToLook(file, GENERIC_READ, FILE_FLAG_SEQUENTIAL_SCAN));
    if (!handle.valid()) return Refused(ProblemOfError(GetLastError(), file));
    // The path may have changed since it was looked at: what counts is what was opened.
    const FileRead look = LookAt(handle.get());
    if (look.problem) return look;
    return platform_detail::ReadOpened(
        look.stamp, maxBytes, [&handle](char* into, std::size_t room) {
          const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(room, 1u << 30));
          DWORD got = 0;
          if (!ReadFile(handle.get(), into, ask, &got, nullptr)) return std::int64_t{-1};
          return static_cast<std::int64_t>(got);
        });
  }

  FileRead Stamp(const std::filesystem::path& file) override {
    // No access asked for: the handle only reads the file's attributes.
    const Handle handle(OpenToLook(file, 0, 0));
    if (handle.valid()) return LookAt(handle.get());
    const DWORD code = GetLastError();
    FileRead look = platform_detail::Refused(ProblemOfError(code, file));
    if (look.status() != FileStatus::kNotRegular) look.error = Reason(code);
    return look;
  }

  std::filesystem::path Resolve(const std::filesystem::path& file) override {
    std::error_code ignored;
    std::filesystem::path resolved = std::filesystem::canonical(file, ignored);
    return resolved.empty() ? file : resolved;
  }

  std::unique_ptr<WritableFile> CreateNew(const std::filesystem::path& file, std::uint32_t,
                                          FileStatus& status, std::string& error) override {
    Handle handle(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid()) {
      const DWORD code = GetLastError();
      status = StatusOfError(code);
      error = status == FileStatus::kExists ? "the name is taken" : Reason(code);
      return nullptr;
    }
    status = FileStatus::kOk;
    return std::make_unique<WindowsWritableFile>(handle.release());
  }

  bool Replace(const std::filesystem::path& from, const std::filesystem::path& to,
               std::string& error) override {
    // ReplaceFileW keeps the replaced file's access control list; without a
    // backup name a failure leaves it as it was, and the plain move is tried.
    if (ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                     nullptr)) {
      Handle written(CreateFileW(to.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
      if (written.valid()) FlushFileBuffers(written.get());
      return true;
    }
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return true;
    }
    error = Reason(GetLastError());
    return false;
  }

  std::error_code FlushToDisk(const std::filesystem::path& file) override {
    // FlushFileBuffers needs a handle with write access.
    const Handle handle(CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid()) return CommitError();
    if (!FlushFileBuffers(handle.get())) return CommitError();
    return {};
  }

  std::error_code MoveWithoutReplacing(const std::filesystem::path& from,
                                       const std::filesystem::path& to) override {
    // Without MOVEFILE_REPLACE_EXISTING the move fails when `to` exists;
    // MOVEFILE_WRITE_THROUGH returns only once the new name is on the disk.
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return {};
    return CommitError();
  }

  // MOVEFILE_WRITE_THROUGH already waits for the rename to be on the disk.
  bool SyncFolder(const std::filesystem::path&, std::string&) override { return true; }

  bool Remove(const std::filesystem::path& file, std::string& error) override {
    if (DeleteFileW(file.c_str())) return true;
    const DWORD code = GetLastError();
    if (code == ERROR_FILE_NOT_FOUND) return true;
    error = Reason(code);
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
    SYSTEMTIME local{};
    GetLocalTime(&local);
    return {local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond};
  }

  std::unique_ptr<FileLock> Lock(const std::filesystem::path& lockFile,
                                 std::chrono::milliseconds wait, FileStatus& status,
                                 std::string& error) override {
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
      // A link planted at the name is neither followed nor, on close, deleted.
      const DWORD attributes = GetFileAttributesW(lockFile.c_str());
      if (attributes != INVALID_FILE_ATTRIBUTES &&
          (attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
        status = FileStatus::kNotRegular;
        error = "it is not a regular file";
        return nullptr;
      }
      Handle handle(CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE,
                                nullptr));
      DWORD code = handle.valid() ? 0 : GetLastError();
      if (handle.valid()) {
        OVERLAPPED whole{};
        if (LockFileEx(handle.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                       MAXDWORD, MAXDWORD, &whole)) {
          status = FileStatus::kOk;
          return std::make_unique<WindowsFileLock>(handle.release());
        }
        code = GetLastError();
      }
      // A lock file that is being deleted cannot be opened for a moment.
      const bool held = code == ERROR_LOCK_VIOLATION || code == ERROR_SHARING_VIOLATION ||
                        code == ERROR_ACCESS_DENIED || code == ERROR_IO_PENDING;
      if (!held) {
        status = StatusOfError(code);
        error = Reason(code);
        return nullptr;
      }
      if (std::chrono::steady_clock::now() >= until) {
        status = code == ERROR_ACCESS_DENIED ? FileStatus::kFailed : FileStatus::kBusy;
        error = code == ERROR_ACCESS_DENIED ? Reason(code) : "another program holds it";
        return nullptr;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  WriteAccess CheckWriteAccess(const std::filesystem::path& file) override {
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
      return {WriteBlock::kReadOnlyFile, {}};
    }
    return {};
  }

  std::uint32_t UserId() override { return 0; }
};

}  // namespace

FileSystem& SystemFileSystem() {
  static WindowsFileSystem system;
  return system;
}

}  // namespace balvestra
