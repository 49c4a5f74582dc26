#pragma once

#include <cstddef>
#include <filesystem>
#include <utility>

#include "platform/FileAccess.h"
#include "platform/FileSystem.h"

namespace balvestra::platform_detail {

// FileSystem::Read on either system: the bounded read of FileAccess.h, which
// never waits on a pipe or a device, told in the FileSystem's terms.
inline FileRead ReadForFileSystem(const std::filesystem::path& file, std::size_t maxBytes) {
  FileContent content = ReadRegularFile(file, maxBytes);
  FileRead read;
  read.stamp = content.stamp;
  if (!content.problem) {
    read.status = FileStatus::kOk;
    read.bytes = std::move(content.bytes);
    return read;
  }
  read.status = FileStatus::kFailed;
  switch (*content.problem) {
    case FileProblem::Missing:
    case FileProblem::BrokenLink:
      read.status = FileStatus::kNotFound;
      read.error = "no such file or folder";
      break;
    case FileProblem::Folder:
    case FileProblem::NotRegular:
      read.status = FileStatus::kNotRegular;
      read.error = "it is not a regular file";
      break;
    case FileProblem::TooLarge:
      read.status = FileStatus::kTooLarge;
      read.error = "it is too large";
      break;
    case FileProblem::NotPermitted:
      read.error = "permission denied";
      break;
    case FileProblem::LinkLoop:
      read.error = "its links lead in a circle";
      break;
    case FileProblem::ReadFailed:
      read.error = "the system could not read it";
      break;
  }
  return read;
}

}  // namespace balvestra::platform_detail
