#include <windows.h>

#include "platform/FileCommit.h"

namespace balvestra::platform {
namespace {

std::error_code LastError() {
  const DWORD code = ::GetLastError();
  if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS) {
    return std::make_error_code(std::errc::file_exists);
  }
  return {static_cast<int>(code), std::system_category()};
}

}  // namespace

std::error_code FlushToDisk(const std::filesystem::path& file) {
  // FlushFileBuffers needs a handle with write access.
  const HANDLE handle =
      ::CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return LastError();
  std::error_code error;
  if (!::FlushFileBuffers(handle)) error = LastError();
  ::CloseHandle(handle);
  return error;
}

std::error_code MoveWithoutReplacing(const std::filesystem::path& from,
                                     const std::filesystem::path& to) {
  // Without MOVEFILE_REPLACE_EXISTING the move fails when `to` exists;
  // MOVEFILE_WRITE_THROUGH returns only once the new name is on the disk.
  if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return {};
  return LastError();
}

}  // namespace balvestra::platform
