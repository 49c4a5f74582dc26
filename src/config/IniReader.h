#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "config/IniFile.h"
#include "platform/FileSystem.h"

namespace balvestra {

// How the configuration file stood at the last lookup.
enum class IniFileState {
  Readable,
  Missing,       // nothing at that path
  BrokenLink,    // a symbolic link to nothing
  Folder,        // a folder of that name
  NotPermitted,  // reading it is not permitted
  NotRegular,    // a pipe, a device, a socket: never read
  LinkLoop,      // symbolic links in a circle
  TooLarge,      // more than kMaxIniFileBytes
  Unreadable,    // the system failed to read it
  OutOfMemory,   // there was not enough memory to read and parse it
};

// A real configuration file holds kilobytes; a larger file is refused unread,
// so that no file can take the program's memory or time.
inline constexpr std::uint64_t kMaxIniFileBytes = 64ull * 1024 * 1024;

// Looks values up in one INI file on disk, read through `files`. Every lookup checks the file
// afresh, so an edit is seen by the next lookup; the parse is reused while
// the file keeps its size, modification time and identity. The file is never
// held open between lookups, and never written; opening and reading it never
// wait (a pipe or a device is refused, not read), and a file beyond
// kMaxIniFileBytes or one that does not fit in memory is refused as well.
class IniReader {
 public:
  IniReader(FileSystem& files, std::filesystem::path file);

  const std::filesystem::path& Path() const { return path_; }
  // The path as text, the fallback of every lookup.
  const std::string& PathText() const { return pathText_; }

  // The value, or nothing when the file, the section or the key is missing.
  std::optional<std::string> Find(std::string_view section, std::string_view key);

  // The platform lookup the program relies on: the value (or `fallback` when
  // it cannot be found) cut to fit a buffer of `bufferSize` characters, that is
  // at most bufferSize - 1 characters, never inside a multi-byte character.
  // An empty result means nothing was copied.
  std::string ValueOrFallback(std::string_view section, std::string_view key,
                              std::string_view fallback, std::size_t bufferSize);

  // While a Batch is open, lookups look at the file once: the first one checks
  // it (and parses it again when it changed), the others reuse what it found.
  // A catalogue operation holds one, so all its values come from one state of
  // the file and it stats the file once rather than once per value.
  class Batch {
   public:
    explicit Batch(IniReader& reader) : reader_(reader) { ++reader_.batchDepth_; }
    ~Batch() {
      if (--reader_.batchDepth_ == 0) reader_.checkedInBatch_ = false;
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    IniReader& reader_;
  };

  // The state seen by the last lookup.
  IniFileState State() const { return state_; }

  // How often the file has been read and parsed; lets tests and benchmarks
  // see the reuse.
  std::size_t ParseCount() const { return parseCount_; }

 private:
  // Stats the file and parses it again when its stamp changed.
  void Refresh();
  // Drops the last parse: lookups find nothing until the file can be read.
  void Forget(IniFileState state);

  FileSystem& files_;
  std::filesystem::path path_;
  std::string pathText_;
  std::optional<FileStamp> stamp_;
  IniFile parsed_;
  IniFileState state_ = IniFileState::Missing;
  std::size_t parseCount_ = 0;
  int batchDepth_ = 0;
  bool checkedInBatch_ = false;
};

}  // namespace balvestra
