#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace balvestra::testsupport {

struct ProcessResult {
  int exitCode = -1;  // -1 when the process did not exit normally or hung
  std::string out;
  std::string err;
};

// Runs the built balvestra-cli with `args`, in `workingFolder` when one is
// given, and collects everything it writes.
ProcessResult RunCli(const std::vector<std::string>& args,
                     const std::filesystem::path& workingFolder = {});

// The text lines of an output, without their LF.
std::vector<std::string> Lines(const std::string& text);

}  // namespace balvestra::testsupport
