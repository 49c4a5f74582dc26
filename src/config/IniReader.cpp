#include "config/IniReader.h"

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <utility>

#include "config/IniText.h"

namespace balvestra {
namespace {

// Reads the whole file and closes it again; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::uintmax_t expectedSize) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string content;
  content.reserve(expectedSize);
  char chunk[64 * 1024];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    content.append(chunk, static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) return std::nullopt;
  return content;
}

}  // namespace

IniReader::IniReader(std::filesystem::path file)
    : path_(std::move(file)), pathText_(path_.string()) {}

void IniReader::Forget(IniFileState state) {
  state_ = state;
  stamp_.reset();
  parsed_ = IniFile{};
}

void IniReader::Refresh() {
  if (checkedInBatch_) return;
  checkedInBatch_ = batchDepth_ > 0;
#ifdef _WIN32
  // Temporary stand-in for Windows until the file-access seam replaces stat:
  // size and write time, no file identity.
  std::error_code error;
  const std::filesystem::file_type type = std::filesystem::status(path_, error).type();
  if (type == std::filesystem::file_type::not_found) {
    Forget(IniFileState::Missing);
    return;
  }
  if (type != std::filesystem::file_type::regular) {
    Forget(IniFileState::Unreadable);
    return;
  }
  const Stamp stamp{
      .size = std::filesystem::file_size(path_, error),
      .modifiedNs = std::filesystem::last_write_time(path_, error).time_since_epoch().count(),
  };
  if (error) {
    Forget(IniFileState::Unreadable);
    return;
  }
#else
  struct stat info {};
  if (::stat(path_.c_str(), &info) != 0) {
    const bool missing = errno == ENOENT || errno == ENOTDIR;
    Forget(missing ? IniFileState::Missing : IniFileState::Unreadable);
    return;
  }
  // Only a regular file is read: a folder has no content, and a pipe or a
  // device could block or never end.
  if (!S_ISREG(info.st_mode)) {
    Forget(IniFileState::Unreadable);
    return;
  }
  const Stamp stamp{
      .size = static_cast<std::uintmax_t>(info.st_size),
      .modifiedNs =
          static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
      .device = static_cast<std::uint64_t>(info.st_dev),
      .inode = static_cast<std::uint64_t>(info.st_ino),
  };
#endif
  if (stamp_ == stamp) return;

  std::optional<std::string> content = ReadWholeFile(path_, stamp.size);
  if (!content) {
    Forget(IniFileState::Unreadable);
    return;
  }
  // The stamp was taken before reading: a change made while reading shows as
  // a different stamp at the next lookup, which reads the file again.
  parsed_ = IniFile::ParseOwned(std::move(*content));
  stamp_ = stamp;
  state_ = IniFileState::Readable;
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
