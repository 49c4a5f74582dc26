#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "TempFolder.h"

namespace balvestra::testsupport {

// Reads PDF bytes back with poppler's and qpdf's tools (Linux only, where
// scripts/install-deps.sh --test installs them), as a user's reader would.

struct ToolRun {
  int status = -1;  // the exit status; -1 when the tool could not be run
  std::string output;
};

// Runs a command line and collects what it prints on stdout.
inline ToolRun RunTool(const std::string& command) {
  ToolRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  std::size_t read = 0;
  while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, read);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The text of a PDF as `pdftotext -layout` reads it (UTF-8).
inline ToolRun PdfText(const std::string& bytes) {
  TempFolder folder;
  const std::filesystem::path file = folder.Write("sheet.pdf", bytes);
  return RunTool("pdftotext -enc UTF-8 -layout '" + file.string() + "' - 2>&1");
}

// What `qpdf --check` says of a PDF: status 0 for a sound file.
inline ToolRun QpdfCheck(const std::string& bytes) {
  TempFolder folder;
  const std::filesystem::path file = folder.Write("sheet.pdf", bytes);
  return RunTool("qpdf --check '" + file.string() + "' 2>&1");
}

}  // namespace balvestra::testsupport
