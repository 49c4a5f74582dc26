#include <windows.h>

#include <string>

#include "platform/PathText.h"
#include "platform/ProgramFolder.h"

namespace balvestra::platform {
namespace {

// The executable's full path in the wide form, so a folder such as
// C:\Users\Zoë\Flüge survives whatever the ANSI code page is; empty on failure.
std::wstring ModulePath() {
  // Paths may exceed MAX_PATH; the buffer grows until the whole path fits.
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(buffer.size());
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
    if (length == 0) return {};
    if (length < size) {
      buffer.resize(length);
      return buffer;
    }
    if (buffer.size() >= 32768) return {};
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

std::filesystem::path ProgramFolder(const char* argv0) {
  const std::filesystem::path executable(ModulePath());
  if (executable.has_parent_path()) return executable.parent_path();
  std::filesystem::path folder = PathFromUtf8(argv0 ? argv0 : "").parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace balvestra::platform
