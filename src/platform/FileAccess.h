#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/FileSystem.h"

namespace balvestra {

// Why a path cannot be read as a regular file.
enum class FileProblem {
  Missing,       // nothing at that path, or a folder on the way is missing
  BrokenLink,    // a symbolic link whose target does not exist
  Folder,        // a folder of that name
  NotPermitted,  // reading it, or reaching it, is not permitted
  NotRegular,    // a pipe, a device, a socket: reading it could wait for ever
  LinkLoop,      // symbolic links that lead in a circle (or through too many links)
  TooLarge,      // more bytes than the caller reads
  ReadFailed,    // the system failed the open or the read, or they would have to wait
};

// What a path leads to, seen without opening it.
struct RegularFileStatus {
  std::optional<FileProblem> problem;  // nothing: a regular file
  FileStamp stamp;                     // of that regular file
};

// A regular file read whole.
struct FileContent {
  std::optional<FileProblem> problem;  // nothing: `bytes` holds the whole file
  FileStamp stamp;                     // of the file that was opened and read
  std::string bytes;
};

// Looks up what `path` leads to (following symbolic links), cheaply enough to
// run before every lookup: the stamp of a regular file, or what it is instead.
RegularFileStatus StatRegularFile(const std::filesystem::path& path);

// Opens `path` for reading without ever waiting (not for a pipe's writer, a
// device or a lock), checks that what was opened is a regular file, and reads
// it whole when it holds at most `maxBytes` bytes. The file is closed again
// before this returns, also when an allocation throws std::bad_alloc.
FileContent ReadRegularFile(const std::filesystem::path& path, std::uint64_t maxBytes);

}  // namespace balvestra
