#pragma once

#include <cstdint>

// Which process this is, and whether another one still runs: a leftover
// file whose name carries the id of a process that has ended is provably
// left over. ProcessPosix.cpp and ProcessWindows.cpp hold the two
// implementations.
namespace balvestra::platform {

std::uint64_t CurrentProcessId();

// False only when no process of that id runs; one that runs but may not be
// looked at counts as running.
bool ProcessRunning(std::uint64_t id);

}  // namespace balvestra::platform
