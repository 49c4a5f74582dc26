#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CliProcess.h"

#ifndef BALVESTRA_GOLDEN_FOLDER
#error "BALVESTRA_GOLDEN_FOLDER must name tests/cli/golden"
#endif

namespace balvestra::cli {
namespace {

using testsupport::ProcessResult;
using testsupport::RunCli;

// Outputs recorded by tests/cli/golden/record.sh: the program must keep
// printing them byte for byte, whatever changes inside it.
struct RecordedCall {
  std::string name;
  std::vector<std::string> args;
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::vector<RecordedCall> RecordedCalls() {
  std::vector<RecordedCall> calls;
  std::istringstream lines(ReadFile(std::filesystem::path(BALVESTRA_GOLDEN_FOLDER) / "cases.txt"));
  const std::string separator = " | ";
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.front() == '#') continue;
    std::vector<std::string> fields;
    for (std::size_t at = 0;;) {
      const std::size_t next = line.find(separator, at);
      fields.push_back(line.substr(at, next - at));
      if (next == std::string::npos) break;
      at = next + separator.size();
    }
    calls.push_back({fields.front(), {fields.begin() + 1, fields.end()}});
  }
  return calls;
}

// Messages name the configuration file by its full path, which depends on
// where the checkout is: it is recorded as <golden>.
std::string WithFolderMarked(std::string text, const std::string& folder) {
  for (std::size_t at = text.find(folder); at != std::string::npos;
       at = text.find(folder, at + 8)) {
    text.replace(at, folder.size(), "<golden>");
  }
  return text;
}

// The first line where two outputs part, to keep a failure readable.
std::string FirstDifference(const std::string& actual, const std::string& recorded) {
  std::istringstream a(actual);
  std::istringstream r(recorded);
  std::string lineA;
  std::string lineR;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreR = static_cast<bool>(std::getline(r, lineR));
    if (!moreA && !moreR) return "the line ends differ";
    if (!moreA || !moreR || lineA != lineR) {
      return "line " + std::to_string(line) + ": printed \"" + (moreA ? lineA : "(nothing)") +
             "\", recorded \"" + (moreR ? lineR : "(nothing)") + "\"";
    }
  }
}

TEST(CliGoldenTest, EveryRecordedCallPrintsTheSameBytes) {
  const std::filesystem::path folder = BALVESTRA_GOLDEN_FOLDER;
  const std::vector<RecordedCall> calls = RecordedCalls();
  ASSERT_FALSE(calls.empty());
  for (const RecordedCall& call : calls) {
    SCOPED_TRACE(call.name);
    // A call that names its own file reads that one.
    std::vector<std::string> args;
    if (call.args.empty() || call.args.front() != "--config") args = {"--config", "Configs.ini"};
    args.insert(args.end(), call.args.begin(), call.args.end());
    const ProcessResult result = RunCli(args, folder);
    for (const auto& [printed, stream] :
         {std::pair{&result.out, ".out"}, std::pair{&result.err, ".err"}}) {
      const std::string actual = WithFolderMarked(*printed, folder.string());
      const std::string recorded = ReadFile(folder / (call.name + stream));
      EXPECT_TRUE(actual == recorded) << stream << ", " << FirstDifference(actual, recorded);
    }
    EXPECT_EQ(std::to_string(result.exitCode) + "\n", ReadFile(folder / (call.name + ".status")));
  }
}

}  // namespace
}  // namespace balvestra::cli
