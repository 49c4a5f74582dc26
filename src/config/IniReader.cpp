#include "config/IniReader.h"

#include <new>
#include <utility>

#include "core/Utf8.h"

namespace balvestra {
namespace {

IniFileState StateOf(FileProblem problem) {
  switch (problem) {
    case FileProblem::Missing:
      return IniFileState::Missing;
    case FileProblem::BrokenLink:
      return IniFileState::BrokenLink;
    case FileProblem::Folder:
      return IniFileState::Folder;
    case FileProblem::NotPermitted:
      return IniFileState::NotPermitted;
    case FileProblem::NotRegular:
      return IniFileState::NotRegular;
    case FileProblem::LinkLoop:
      return IniFileState::LinkLoop;
    case FileProblem::TooLarge:
      return IniFileState::TooLarge;
    case FileProblem::ReadFailed:
      break;
  }
  return IniFileState::Unreadable;
}

}  // namespace

// The path text is UTF-8 on every system (a path's narrow form on Windows is
// the ANSI code page, which cannot hold every folder name).
IniReader::IniReader(FileSystem& files, std::filesystem::path file)
    : files_(files), path_(std::move(file)), pathText_(balvestra::PathText(path_)) {}

void IniReader::Forget(IniFileState state) {
  state_ = state;
  stamp_.reset();
  parsed_ = IniFile{};
}

void IniReader::Refresh() {
  if (checkedInBatch_) return;
  checkedInBatch_ = batchDepth_ > 0;
  const FileRead status = files_.Stamp(path_);
  if (status.problem) return Forget(StateOf(*status.problem));
  if (status.stamp.size > kMaxIniFileBytes) return Forget(IniFileState::TooLarge);
  if (stamp_ == status.stamp) return;

  // The old parse goes first, so that two never share the memory.
  Forget(IniFileState::Readable);
  try {
    FileRead content = files_.Read(path_, kMaxIniFileBytes);
    if (content.problem) return Forget(StateOf(*content.problem));
    parsed_ = IniFile::ParseOwned(std::move(content.bytes));
    // The stamp is that of the file read, taken before reading it: a change
    // made while reading shows as a different stamp at the next lookup.
    stamp_ = content.stamp;
  } catch (const std::bad_alloc&) {
    return Forget(IniFileState::OutOfMemory);
  }
  ++parseCount_;
}

std::optional<std::string> IniReader::Find(std::string_view section, std::string_view key) {
  Refresh();
  const std::optional<std::string_view> value = parsed_.Find(section, key);
  if (!value) return std::nullopt;
  return std::string(*value);
}

std::string IniReader::ValueOrFallback(std::string_view section, std::string_view key,
                                       std::string_view fallback, std::size_t bufferSize) {
  if (bufferSize == 0) return {};
  Refresh();
  const std::optional<std::string_view> value = parsed_.Find(section, key);
  const std::string_view text = value ? *value : fallback;
  return std::string(FirstCharacters(text, bufferSize - 1));
}

}  // namespace balvestra
