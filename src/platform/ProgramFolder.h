#pragma once

#include <filesystem>

namespace balvestra::platform {

// The folder that holds the running executable, where Configs.ini sits; the
// folder named by `argv0` (or the current folder) when the system cannot say.
std::filesystem::path ProgramFolder(const char* argv0);

}  // namespace balvestra::platform
