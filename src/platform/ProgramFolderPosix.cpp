#include <system_error>

#include "platform/PathText.h"
#include "platform/ProgramFolder.h"

namespace balvestra::platform {

std::filesystem::path ProgramFolder(const char* argv0) {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error && executable.has_parent_path()) return executable.parent_path();
  std::filesystem::path folder = PathFromUtf8(argv0 ? argv0 : "").parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace balvestra::platform
