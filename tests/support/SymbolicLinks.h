#pragma once

#include <filesystem>
#include <system_error>

namespace balvestra::testsupport {

// Whether symbolic links can be made in `folder`. Windows makes them only with
// a privilege or in developer mode, and Wine not at all: tests about links
// skip themselves there.
inline bool SymbolicLinksWork(const std::filesystem::path& folder) {
  const std::filesystem::path probe = folder / "balvestra-link-probe";
  std::error_code error;
  std::filesystem::create_symlink("target", probe, error);
  if (error) return false;
  std::filesystem::remove(probe, error);
  return true;
}

}  // namespace balvestra::testsupport
