#pragma once

#include <filesystem>
#include <system_error>

// The two calls that make writing a new file safe and that std::filesystem
// does not offer: pushing a file to the disk, and a rename that never replaces
// what is already there. FileCommitPosix.cpp and FileCommitWindows.cpp hold
// the two implementations; CMake builds the one for the system.
namespace balvestra::platform {

// Makes the bytes of a written and closed `file` durable: they are on the disk
// when the call returns, so a crash after a later rename cannot leave that
// name on an empty or half-written file.
std::error_code FlushToDisk(const std::filesystem::path& file);

// Gives the file `from` the name `to` (in the same folder) only while nothing
// has that name, not even a broken link: then the call fails with
// std::errc::file_exists and leaves both names as they were. The check and
// the rename are one step, so a file that appears in between is not replaced.
std::error_code MoveWithoutReplacing(const std::filesystem::path& from,
                                     const std::filesystem::path& to);

}  // namespace balvestra::platform
