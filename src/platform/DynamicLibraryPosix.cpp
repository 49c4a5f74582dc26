#include "platform/DynamicLibrary.h"
#include "platform/PathText.h"

namespace balvestra::platform {

// Balvestra loads no library at run time on Linux: SimConnect, the only one,
// is a Windows library.
Result<std::shared_ptr<DynamicLibrary>> LoadDynamicLibrary(const std::filesystem::path& path) {
  return Fail(PathText(path) + ": libraries are loaded at run time only on Windows");
}

std::vector<std::filesystem::path> SimConnectPlaces(const std::filesystem::path&) { return {}; }

}  // namespace balvestra::platform
