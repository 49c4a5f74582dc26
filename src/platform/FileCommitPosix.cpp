#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FileCommit.h"

namespace balvestra::platform {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code SyncDescriptorOf(const std::filesystem::path& path, int flags) {
  const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC);
  if (descriptor < 0) return LastError();
  std::error_code error;
  if (::fsync(descriptor) != 0) error = LastError();
  ::close(descriptor);
  return error;
}

// The new name only lasts a crash once the folder itself is on the disk. Some
// file systems refuse fsync on a folder; the file is in place all the same,
// so that is no failure of the move.
void SyncFolderOf(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  (void)SyncDescriptorOf(folder, O_RDONLY | O_DIRECTORY);
}

// renameat2 with RENAME_NOREPLACE does the same as a hard link on the file
// systems that have no hard links (FAT and exFAT on USB sticks, some network
// and FUSE file systems).
std::error_code RenameWithoutReplacing(const std::filesystem::path& from,
                                       const std::filesystem::path& to, std::error_code linkError) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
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

}  // namespace

std::error_code FlushToDisk(const std::filesystem::path& file) {
  return SyncDescriptorOf(file, O_RDONLY);
}

std::error_code MoveWithoutReplacing(const std::filesystem::path& from,
                                     const std::filesystem::path& to) {
  // link() fails with EEXIST whatever sits at `to`; removing the old name
  // then completes the move.
  if (::link(from.c_str(), to.c_str()) == 0) {
    (void)::unlink(from.c_str());
    SyncFolderOf(to);
    return {};
  }
  const std::error_code linkError = LastError();
  if (linkError == std::errc::file_exists) return linkError;
  const std::error_code error = RenameWithoutReplacing(from, to, linkError);
  if (!error) SyncFolderOf(to);
  return error;
}

}  // namespace balvestra::platform
