#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace balvestra::cli::testing {

struct ProcessResult {
  int exitCode = -1;  // -1 when the process did not exit normally or hung
  std::string out;
  std::string err;
};

// Runs the built balvestra-cli with `args`, in `workingFolder` when one is
// given, and collects everything it writes.
ProcessResult RunCli(const std::vector<std::string>& args,
                     const std::filesystem::path& workingFolder = {});

// A fresh folder under the system's temporary folder, removed with everything
// in it when the test ends.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Writes `content` byte for byte into a file of this folder.
  std::filesystem::path Write(const std::string& name, const std::string& content) const;

 private:
  std::filesystem::path path_;
};

// The text lines of an output, without their LF.
std::vector<std::string> Lines(const std::string& text);

}  // namespace balvestra::cli::testing
