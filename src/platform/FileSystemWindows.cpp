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

#include "platform/FileSystem.h"
#include "platform/FileSystemRead.h"

namespace balvestra {
namespace {

// 100-nanosecond steps from 1601-01-01 (FILETIME) to 1970-01-01.
constexpr std::int64_t kUnixEpochInFileTime = 116444736000000000;

std::string Utf8(const wchar_t* text, int length) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  if (size > 0) WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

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
  std::string reason = length > 0 ? Utf8(text, static_cast<int>(length)) : std::string();
  if (text != nullptr) LocalFree(text);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                             reason.back() == ' ' || reason.back() == '.')) {
    reason.pop_back();
  }
  return reason.empty() ? "system error " + std::to_string(error) : reason;
}

FileStatus StatusOf(DWORD error) {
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

bool StampOf(HANDLE handle, FileStamp& stamp, DWORD& error) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle, &info)) {
    error = GetLastError();
    return false;
  }
  stamp.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  const std::int64_t written = static_cast<std::int64_t>(
      (static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) |
      info.ftLastWriteTime.dwLowDateTime);
  stamp.modifiedNs = (written - kUnixEpochInFileTime) * 100;
  stamp.volume = info.dwVolumeSerialNumber;
  stamp.fileId = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  stamp.writable = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) == 0;
  stamp.permissions = 0;
  stamp.links = static_cast<std::uint32_t>(info.nNumberOfLinks);
  return true;
}

HANDLE OpenForReading(const std::filesystem::path& file) {
  return CreateFileW(file.c_str(), GENERIC_READ,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool IsFolder(const std::filesystem::path& file) {
  const DWORD attributes = GetFileAttributesW(file.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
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
  FileRead Read(const std::filesystem::path& file, std::size_t maxBytes) override {
    return platform_detail::ReadForFileSystem(file, maxBytes);
  }

  FileStatus Stamp(const std::filesystem::path& file, FileStamp& stamp,
                   std::string& error) override {
    if (IsFolder(file)) {
      error = "it is not a regular file";
      return FileStatus::kNotRegular;
    }
    Handle handle(OpenForReading(file));
    DWORD code = 0;
    if (!handle.valid()) code = GetLastError();
    if (handle.valid() && StampOf(handle.get(), stamp, code)) return FileStatus::kOk;
    error = Reason(code);
    return StatusOf(code);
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
      status = StatusOf(code);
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
        status = StatusOf(code);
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
