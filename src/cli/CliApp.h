#pragma once

#include <filesystem>
#include <ostream>

namespace balvestra::cli {

// Configs.ini in the folder of the running executable (as the system names it),
// or in the folder of argv[0] where the system cannot say.
std::filesystem::path DefaultConfigFile(const char* argv0);

// The whole program: parses the command line, lists the aircraft or builds and
// formats a load. Writes to `out` only when it succeeds, and all of it at once;
// messages and usage errors go to `err`, and so does the clock seed of a csv
// load. Returns the exit status.
int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace balvestra::cli
