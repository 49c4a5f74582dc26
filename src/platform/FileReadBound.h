#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/FileSystem.h"

// What the POSIX and the Windows FileSystem share of their reads.
namespace balvestra::platform_detail {

// A FileRead that only says what is wrong, in the problem's own words.
inline FileRead Refused(FileProblem problem) {
  FileRead read;
  read.problem = problem;
  read.error = ProblemText(problem);
  return read;
}

// Reads an opened file to its end into `bytes`, refusing it as soon as it
// holds more than `maxBytes`. `expectedSize` is what the system says the file
// holds; the file may still hold more (it grew, or the system reports 0 for
// it), so the buffer grows as needed, but never beyond the bound.
// `readSome(into, room)` reads at most `room` bytes and returns how many, 0 at
// the end of the file, or a negative number when the read failed.
template <typename ReadSome>
std::optional<FileProblem> ReadAtMost(std::uint64_t expectedSize, std::uint64_t maxBytes,
                                      std::string& bytes, ReadSome readSome) {
  constexpr std::uint64_t kLeastRoom = 4096;
  const std::uint64_t limit =
      std::min<std::uint64_t>(maxBytes, std::numeric_limits<std::size_t>::max() / 4);
  // One byte beyond the expected size lets the end be seen without growing
  // the buffer; one byte beyond the limit tells a file that is too large.
  const std::uint64_t first =
      std::max(std::min(expectedSize, limit) + 1, std::min(kLeastRoom, limit + 1));
  bytes.resize(static_cast<std::size_t>(first));
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (filled > limit) return FileProblem::TooLarge;
      bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(2 * filled, limit + 1)));
    }
    const std::int64_t got = readSome(bytes.data() + filled, bytes.size() - filled);
    if (got < 0) return FileProblem::ReadFailed;
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  return std::nullopt;
}

// Reads an opened regular file of stamp `stamp` whole, at most `maxBytes`.
template <typename ReadSome>
FileRead ReadOpened(const FileStamp& stamp, std::uint64_t maxBytes, ReadSome readSome) {
  if (stamp.size > maxBytes) return Refused(FileProblem::TooLarge);
  FileRead read;
  read.stamp = stamp;
  if (const std::optional<FileProblem> problem =
          ReadAtMost(stamp.size, maxBytes, read.bytes, readSome)) {
    return Refused(*problem);
  }
  read.problem.reset();
  return read;
}

}  // namespace balvestra::platform_detail
