#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "core/Result.h"

namespace balvestra::platform {

// A library loaded at run time; unloaded when the last owner lets it go.
class DynamicLibrary {
 public:
  virtual ~DynamicLibrary() = default;
  // The exported function `name`, or nullptr.
  virtual void* Symbol(const char* name) const = 0;
};

// Loads the library file at `path`, which must be absolute: never a bare
// name searched for, nor the current folder. The libraries it depends on
// come from its own folder and the system's (on Windows LoadLibraryExW with
// LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32).
Result<std::shared_ptr<DynamicLibrary>> LoadDynamicLibrary(const std::filesystem::path& path);

// Where SimConnect.dll may be, first to last: the program's own folder, then
// the folders the Microsoft Flight Simulator SDKs, Prepar3D's SDKs and FSX
// install it into (from their environment variables and registry keys, and
// their default folders). Empty where SimConnect does not exist (Linux).
std::vector<std::filesystem::path> SimConnectPlaces(const std::filesystem::path& programFolder);

}  // namespace balvestra::platform
