#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace balvestra::bench {

// One whole run of a program, as the start-up figures count it.
struct ProcessRun {
  double seconds = 0;       // wall time
  long peakRssKb = 0;       // the child's peak resident memory
  int exitCode = -1;        // -1 when it did not exit by itself
  bool idleKilled = false;  // RunUntilIdle ended it once it went quiet
  std::string output;       // stdout and stderr, when captured
};

// Starts `argv` (argv[0] is the path) and waits for it to end.
ProcessRun RunToEnd(const std::vector<std::string>& argv, bool captureOutput = false);

// Starts `argv`, and once the process has used no CPU for `quietMs`, kills it:
// for a program that never quits by itself. `seconds` runs from the start to
// the last moment it was seen using CPU.
ProcessRun RunUntilIdle(const std::vector<std::string>& argv, int quietMs);

}  // namespace balvestra::bench
